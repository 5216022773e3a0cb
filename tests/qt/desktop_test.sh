#!/usr/bin/env bash
# Installs the built program into a temporary root and checks it as a desktop would: the
# entry and the metainfo validate, the icon is there in every size, and the window that the
# installed program opens carries the class that the entry names and the application icon;
# and the program's manual page is in place. Runs on an X server (with-x-server.sh).
#   desktop_test.sh BUILD-DIR VERSION
set -euo pipefail
build=$1 version=$2
root=$(mktemp -d)
program=
trap '[ -n "$program" ] && kill "$program" 2>/dev/null; rm -rf "$root"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

DESTDIR=$root cmake --install "$build" --prefix /usr >/dev/null
entry=$(echo "$root"/usr/share/applications/*.desktop)
id=$(basename "$entry" .desktop)
[ -f "$root/usr/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo named $id"

out=$(desktop-file-validate "$entry" 2>&1) || fail "desktop entry: $out"
[ -z "$out" ] || fail "desktop entry: $out"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" >/dev/null ||
    fail "metainfo: $(appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml")"
grep -q "^Icon=$id$" "$entry" || fail "the entry's icon is not named $id"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "metainfo lacks the release $version"
for size in 16 32 48 64 128 256; do
    [ -f "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" ] || fail "no $size-pixel icon"
done

exec_name=$(sed -n 's/^Exec=//p' "$entry")
[ -f "$root/usr/share/man/man1/$exec_name.1.gz" ] || fail "no manual page for $exec_name"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
QT_QPA_PLATFORM=xcb "$root/usr/bin/$exec_name" 2>/dev/null &
program=$!
window=
deadline=$((SECONDS + 20))
until window=$(xwininfo -root -tree | awk '/"Зорвик"/ { print $1; exit }') && [ -n "$window" ]; do
    [ $SECONDS -lt $deadline ] || fail "the installed program opened no window within 20 s"
    sleep 0.1
done
class=$(xprop -id "$window" WM_CLASS)
[ "$class" = "WM_CLASS(STRING) = \"$wm_class\", \"$wm_class\"" ] ||
    fail "window class $class, the entry says $wm_class"
icons=$(xprop -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[ "$icons" = "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) " ] || fail "window icons: $icons"
echo "The installed program sits on the desktop as $id."
