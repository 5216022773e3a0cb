#!/bin/sh
# Runs a Windows program under Wine, in the prefix that WINEPREFIX names.
# The Wine server and Wine's services outlive the program. Started by it, they would keep its
# output open, and a caller that reads that output to its end (ctest) would wait for them. So
# they start here first, apart from the program's output, and stay 10 s after the last program
# has ended, for the next one.
# Wine's desktop belongs to the X display it started on, or to none: a program for another
# display waits for that session to end and starts its own.
session_display=$WINEPREFIX/.session-display
start_session() {
    wineserver -p10 </dev/null >/dev/null 2>&1 || return 1
    printf '%s\n' "${DISPLAY-}" >"$session_display"
    wine wineboot </dev/null >/dev/null 2>&1
}
if ! start_session && [ "$(cat "$session_display" 2>/dev/null)" != "${DISPLAY-}" ]; then
    wineserver -w
    start_session
fi
exec wine "$@"
