#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, and stops the server after it.
#   with-x-server.sh SCREEN [XVFB-OPTION...] -- COMMAND [ARGUMENT...]
# SCREEN is as Xvfb's -screen takes it (1024x768x24). The server takes a free display number
# itself (-displayfd), so that runs side by side never pick the same one, as xvfb-run -a can when
# two look for a free number at once.
set -euo pipefail
screen=$1
shift
options=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
    options+=("$1")
    shift
done
[ "${1:-}" = -- ] || { echo "usage: $0 SCREEN [XVFB-OPTION...] -- COMMAND..." >&2; exit 2; }
shift

ready=$(mktemp -d)
trap 'rm -rf "$ready"' EXIT
mkfifo "$ready/display"
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "${options[@]}" 3>"$ready/display" \
    2>"$ready/log" &
server=$!
# The number comes once the server takes connections; nothing, if it stops first.
if ! read -r -t 60 number <"$ready/display"; then
    echo "$0: the X server did not start:" >&2
    cat "$ready/log" >&2
    kill "$server" 2>/dev/null || true
    exit 1
fi
status=0
# The server's process tells it from one that had its number before (see run-in-wine.sh).
DISPLAY=:$number ZORVIK_X_SERVER=$server "$@" || status=$?
kill "$server" 2>/dev/null || true
wait "$server" 2>/dev/null || true
exit "$status"
