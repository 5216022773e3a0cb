#!/usr/bin/env bash
# The Windows program under Wine, seen from outside as a user sees it, on an X server with a
# window manager: its main window "Зорвик" shows; the File menu's Exit item, chosen by
# keyboard, and the close box each end it with exit code 0; at 192 dots per inch its client
# area is twice as wide as at 96.
# Usage, on an X server of its own (tests/with-x-server.sh):
#   outside_test.sh ZORVIK_EXE WINE_PREFIX
# The prefix is this test's alone: the test changes its density and ends its Wine server.
set -euo pipefail
exe=$1
export WINEPREFIX=$2 WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=

fail() { echo "FAILED: $*" >&2; exit 1; }

# Runs the command that follows until it succeeds, for at most $1 seconds.
wait_for() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.1
    done
}

wm=
program=
cleanup() {
    if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
    wineserver -k 2>/dev/null || true
    if [ -n "$wm" ]; then kill "$wm" 2>/dev/null || true; fi
}
trap cleanup EXIT

# Under a window manager, the X window Wine makes holds the menu bar and the client area;
# the caption and the borders are the manager's.
openbox --sm-disable >/dev/null 2>&1 &
wm=$!
wait_for 30 wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

# Wine reads the density when its server starts, so the server ends after the change.
density() {
    timeout 60 wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f \
        >/dev/null
    timeout 60 wineserver -w
}

window=
main_window_shows() {
    window=$(xdotool search --onlyvisible --name '^Зорвик$' 2>/dev/null | head -1)
    [ -n "$window" ]
}
start() {
    timeout 60 wine "$exe" &
    program=$!
    wait_for 60 main_window_shows || fail "no window titled Зорвик"
}
# Waits for the program to end, at most as long as `timeout` lets it run.
ended_with_0() {
    local code=0
    wait "$program" || code=$?
    program=
    [ "$code" -eq 0 ] || fail "$1: exit code $code"
}
width() { xdotool getwindowgeometry --shell "$window" | sed -n 's/^WIDTH=//p'; }

density 96
start
narrow=$(width)
# F10 selects the menu bar's first menu, File; Enter opens it; once it shows, Enter chooses its
# first item. The open menu is one more window of the program's.
program_windows() {
    { xdotool search --onlyvisible --class "$(basename "$exe")" || true; } | wc -l
}
menu_shows() { [ "$(program_windows)" -gt "$before" ]; }
timeout 30 xdotool windowactivate --sync "$window" 2>/dev/null
before=$(program_windows)
xdotool key F10 Return
wait_for 30 menu_shows || fail "F10 and Enter did not open the File menu"
xdotool key Return
ended_with_0 "the File menu's Exit item"

start
wmctrl -i -c "$window"
ended_with_0 "the close box"

density 192
start
wide=$(width)
wmctrl -i -c "$window"
ended_with_0 "the close box at 192 dots per inch"

[ "$narrow" -eq 393 ] || fail "at 96 dots per inch the client area is $narrow wide, not 393"
[ "$wide" -eq $((2 * narrow)) ] ||
    fail "at 192 dots per inch the client area is $wide wide, not twice $narrow"
echo "The program ended with 0 from its menu and its close box; $narrow and $wide wide."
