#!/bin/sh
# Runs the window tests on the X server that with-x-server.sh gives, in a Wine desktop of their
# own: the windows then live inside one X window, where Wine draws their frames itself, as
# Windows does, and keeps the focus to itself, with no window manager to wait for.
# Usage: run_window_tests.sh TESTS_EXE RUNNER..., the runner being the build's Wine emulator.
# ZORVIK_DESKTOP_SIZE ("1600x900") is the desktop's size, 1024x768 unless set; each size is a
# desktop of its own.
# ZORVIK_DESKTOP_COLOUR ("R G B"), when set, is made the system's desktop colour first;
# ZORVIK_SANS_SERIF_FACE, when set, is the face the system gives for "MS Sans Serif".
set -e
trap 'status=$?; [ "$status" -eq 0 ] || echo "$0: the Wine desktop could not be set up (exit code $status)" >&2' EXIT
tests=$1
shift
size=${ZORVIK_DESKTOP_SIZE:-1024x768}
"$@" reg add "HKCU\\Software\\Wine\\AppDefaults\\$(basename "$tests")\\Explorer" \
    /v Desktop /d "WindowTests$size" /f >/dev/null
"$@" reg add "HKCU\\Software\\Wine\\Explorer\\Desktops" /v "WindowTests$size" /d "$size" /f \
    >/dev/null
if [ -n "${ZORVIK_DESKTOP_COLOUR-}" ]; then
    "$@" reg add "HKCU\\Control Panel\\Colors" /v Background /d "$ZORVIK_DESKTOP_COLOUR" /f \
        >/dev/null
fi
substitutes="HKLM\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes"
if [ -n "${ZORVIK_SANS_SERIF_FACE-}" ]; then
    "$@" reg add "$substitutes" /v "MS Sans Serif" /d "$ZORVIK_SANS_SERIF_FACE" /f >/dev/null
else
    "$@" reg delete "$substitutes" /v "MS Sans Serif" /f >/dev/null 2>&1 || true
fi
exec "$@" "$tests"
