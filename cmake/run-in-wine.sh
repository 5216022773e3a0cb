#!/bin/sh
# Runs a Windows program under Wine, in the prefix that WINEPREFIX names.
# The Wine server and Wine's services outlive the program. Started by it, they would keep its
# output open, and a caller that reads that output to its end (ctest) would wait for them. So
# they start here first, apart from the program's output, and stay 10 s after the last program
# has ended, for the next one.
# Wine's desktop belongs to the X server it started on, or to none: a program for another server
# waits for that session to end and starts its own. A server is known by its display and, on
# the tests' own servers (ZORVIK_X_SERVER, its process), by that process too: a server that
# took the number of one that has stopped is another server, and the session left from the one
# that stopped has lost its desktop with it, so it ends at once.
session_file=$WINEPREFIX/.session-display
here="${DISPLAY-} ${ZORVIK_X_SERVER-}"
start_session() {
    wineserver -p10 </dev/null >/dev/null 2>&1 || return 1
    printf '%s\n' "$here" >"$session_file"
    wine wineboot </dev/null >/dev/null 2>&1
}
if ! start_session; then
    there=$(cat "$session_file" 2>/dev/null || true)
    if [ "$there" != "$here" ]; then
        case $there in *" "*) there_server=${there#* } ;; *) there_server= ;; esac
        if [ -n "$there_server" ] && ! kill -0 "$there_server" 2>/dev/null; then
            wineserver -k
        fi
        wineserver -w
        # A server that has just ended can still hold its socket a moment; the next one starts
        # once it lets go.
        tries=0
        until start_session; do
            tries=$((tries + 1))
            if [ "$tries" -ge 50 ]; then
                echo "$0: no Wine session could be started in $WINEPREFIX" >&2
                break
            fi
            sleep 0.2
        done
    fi
fi
exec wine "$@"
