#!/usr/bin/env bash
# The Windows program under wine on a 1366 x 768 screen of its own, managed by
# openbox as a desktop is.
# usage: e2e.sh TAMATSUKI_EXE WINE_PREFIX
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/../window/window_screen.sh" 1366x768 python3 "$here/e2e.py" "$@"
