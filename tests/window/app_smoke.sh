#!/usr/bin/env bash
# The real program, in the environment a user's shell gives it (no SDL driver
# named): it runs in a window under Xvfb, with one warning line of ours when
# the machine has no sound, and ends with status 0 when asked to close; with
# no display, or one that cannot be reached, it says so in one sentence and
# exits 1.
set -u
app="$1"
fail() { echo "FAIL: $*"; exit 1; }
unset SDL_VIDEODRIVER SDL_AUDIODRIVER

out=$(mktemp)
xvfb-run -a "$app" 2>"$out" &
runner=$!
sleep 1.5
pid=$(pgrep -n -f "^$app\$") || fail "the program did not start"
kill -TERM "$pid"   # SDL turns this into a close request
wait "$runner"; status=$?
[ "$status" -eq 0 ] || fail "exit status $status after a close request"
if [ ! -e /dev/snd ]; then
  grep -q "^tamatsuki: no audio device" "$out" || fail "no warning about the missing audio device: $(cat "$out")"
  [ "$(wc -l <"$out")" -eq 1 ] || fail "expected one warning line, got: $(cat "$out")"
fi

# No display at all, an X display nobody serves, a Wayland socket that is not there.
for display in unset :4093 dead-wayland; do
  if [ "$display" = unset ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY timeout 10 "$app" 2>"$out"; status=$?
  elif [ "$display" = dead-wayland ]; then
    env -u DISPLAY WAYLAND_DISPLAY=wayland-dead timeout 10 "$app" 2>"$out"; status=$?
  else
    env -u WAYLAND_DISPLAY DISPLAY="$display" timeout 10 "$app" 2>"$out"; status=$?
  fi
  [ "$status" -eq 1 ] || fail "exit status $status with DISPLAY $display"
  grep -q "no display" "$out" || fail "no clear message with DISPLAY $display: $(cat "$out")"
  [ "$(wc -l <"$out")" -eq 1 ] || fail "expected one line with DISPLAY $display, got: $(cat "$out")"
done
rm -f "$out"
echo "app smoke test passed"
