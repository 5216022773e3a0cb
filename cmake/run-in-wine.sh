#!/bin/sh
# Runs a Windows program under Wine, in the prefix that WINEPREFIX names.
# The Wine server and Wine's services outlive the program. Started by it, they would keep its
# output open, and a caller that reads that output to its end (ctest) would wait for them. So
# they start here first, apart from the program's output, and stay 30 s after the last program
# has ended.
if wineserver -p30 </dev/null >/dev/null 2>&1; then
    wine wineboot </dev/null >/dev/null 2>&1
fi
exec wine "$@"
