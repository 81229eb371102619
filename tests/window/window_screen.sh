#!/usr/bin/env bash
# Runs a window test program on an Xvfb screen of the given size (WIDTHxHEIGHT),
# with openbox managing the windows, as a desktop does.
set -u
size="$1"; shift
exec xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
  openbox >/dev/null 2>&1 & wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.05
  done
  "$@"; status=$?
  kill "$wm" 2>/dev/null
  exit "$status"' window-screen "$@"
