#!/usr/bin/env bash
# Makes the wine prefix the Windows tests share, once a run.
set -eu
prefix="$1"
rm -rf "$prefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1
# Its server and desktop knew no display; the tests start their own.
wineserver -w
echo "wine prefix ready in $prefix"
