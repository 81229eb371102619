#!/usr/bin/env bash
# The window's speech under Xvfb, on a session bus of its own (app_speech.py).
set -u
exec xvfb-run -a -s "-screen 0 1600x1000x24" dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/app_speech.py" "$1"
