#!/usr/bin/env bash
# Makes the Debian package and checks what an installing machine reads from it: its version,
# the libraries found for it, the fonts and the Wayland plugin it recommends, and the files it
# puts in place; that its changelog and its metainfo name the same release; and that Debian's
# lintian finds neither an error nor a warning in it.
#   package_test.sh BUILD-DIR VERSION APP-ID EXECUTABLE BUILD-TYPE
set -euo pipefail
build=$1 version=$2 app_id=$3 executable=$4 build_type=$5
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$out" >/dev/null)
deb=$(echo "$out"/*.deb)
[ -f "$deb" ] || fail "no package was made"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libjpeg62-turbo qt6-qpa-plugins; do
    [[ $depends == *"$library"* ]] || fail "does not depend on $library: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ $recommends == *fonts-liberation2* ]] || fail "does not recommend the fonts"
[[ $recommends == *qt6-wayland* ]] || fail "does not recommend Qt's Wayland plugin: $recommends"
contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/$executable ./usr/share/applications/$app_id.desktop \
    ./usr/share/metainfo/$app_id.metainfo.xml \
    ./usr/share/icons/hicolor/48x48/apps/$app_id.png \
    ./usr/share/man/man1/$executable.1.gz \
    ./usr/share/doc/$executable/copyright ./usr/share/doc/$executable/changelog.gz; do
    grep -q " $file\$" <<<"$contents" || fail "does not hold $file"
done

# The changelog's newest entry is this version, dated as the metainfo's newest release.
dpkg-deb -x "$deb" "$out/root"
changelog=$out/changelog
zcat "$out/root/usr/share/doc/$executable/changelog.gz" >"$changelog"
[ "$(dpkg-parsechangelog -l "$changelog" -S Version)" = "$version" ] ||
    fail "the changelog's newest entry is $(dpkg-parsechangelog -l "$changelog" -S Version)"
changed=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
release=$(grep -o '<release [^>]*>' "$out/root/usr/share/metainfo/$app_id.metainfo.xml" | head -1)
[[ $release == *" version=\"$version\" date=\"$changed\""* ]] ||
    fail "the changelog dates $version $changed, the metainfo says $release"

# Informational tags that stay, each for its reason; any other tag fails.
declare -A accepted=(
    [binary-has-unneeded-section]="CPack strips the program with strip alone, which keeps the
        compiler's version string, a few dozen bytes, in the .comment section."
)
if [ "$build_type" = Debug ]; then
    accepted[hardening-no-fortify-functions]="An unoptimised build, as the sanitizers' is, cannot
        fortify its C library calls: the checks need the optimiser. The package is shipped
        from an optimised build."
fi
report=$(lintian --pedantic --display-info --display-experimental --fail-on none "$deb" 2>&1)
unexplained=
while read -r kind _ tag _; do
    case $kind in
    E: | W:) unexplained+=$'\n'"$kind $tag" ;;
    I: | P: | X:) [ -n "${accepted[$tag]+set}" ] || unexplained+=$'\n'"$kind $tag (no reason given)" ;;
    esac
done <<<"$report"
[ -z "$unexplained" ] || fail "lintian:$unexplained"$'\n'"$report"
echo "The package $(basename "$deb") is complete and lintian-clean."
