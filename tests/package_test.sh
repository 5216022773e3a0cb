#!/usr/bin/env bash
# Makes the Debian package and checks what an installing machine reads from it: its version,
# the libraries found for it, the fonts it recommends, and the files it puts in place.
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(echo "$out"/*.deb)
[ -f "$deb" ] || fail "no package was made"
[ "$(dpkg-deb -f "$deb" Version)" = "0.0.5.1" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "does not depend on $library: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *fonts-liberation2* ]] || fail "does not recommend the fonts"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/zorvik ./usr/share/applications/org.zorvik.Zorvik.desktop \
    ./usr/share/metainfo/org.zorvik.Zorvik.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/org.zorvik.Zorvik.png; do
    grep -q " $file\$" <<<"$contents" || fail "does not hold $file"
done
echo "The package $(basename "$deb") is complete."
