#!/usr/bin/env bash
# The real program: it runs in a window under Xvfb and ends with status 0 when
# asked to close; without a display it says so in one sentence and exits 1.
set -u
app="$1"
fail() { echo "FAIL: $*"; exit 1; }

out=$(mktemp)
SDL_AUDIODRIVER=none-such xvfb-run -a "$app" 2>"$out" &
runner=$!
sleep 1.5
pid=$(pgrep -n -f "^$app\$") || fail "the program did not start"
kill -TERM "$pid"   # SDL turns this into a close request
wait "$runner"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after a close request"
grep -q "audio" "$out" || fail "no warning about the missing audio device: $(cat "$out")"
[ "$(wc -l <"$out")" -eq 1 ] || fail "expected one warning line, got: $(cat "$out")"

env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$app" 2>"$out"; status=$?
[ "$status" -eq 1 ] || fail "exit status $status without a display"
grep -q "display" "$out" || fail "no clear message without a display: $(cat "$out")"
[ "$(wc -l <"$out")" -eq 1 ] || fail "expected one line, got: $(cat "$out")"
rm -f "$out"
echo "app smoke test passed"
