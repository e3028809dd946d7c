#!/usr/bin/env bash
# Without a display the window is refused with a message. On a virtual X display: it appears with its caption within 3 seconds,
# from a folder that holds data/, and closes through its menu's 終了 with exit 0. Skipped
# when Xvfb or xdotool is missing (fails under CI).
# Usage: window_headless.sh <fremoa> <source-dir>
set -u
FREMOA="$1"
SOURCE_DIR="$2"

# With no display at all the program says so instead of stopping in the toolkit.
out="$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$FREMOA" 2>&1)"
rc=$?
if [ "$rc" -ne 2 ] || ! printf '%s' "$out" | grep -q 'DISPLAY'; then
  echo "FAIL: without a display: exit $rc, output: $out"
  exit 1
fi

TOOLS="xdotool"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.bash"
start_program

start=$(date +%s%N)
found=""
while [ $(( ($(date +%s%N) - start) / 1000000 )) -lt 3000 ]; do
  if xdotool search --name "$caption" >/dev/null 2>&1; then found=1; break; fi
  sleep 0.05
done
if [ -z "$found" ]; then
  echo "FAIL: no window titled '$caption' within 3 s"
  cat "$work/out.log"
  exit 1
fi
name="$(xdotool search --name "$caption" getwindowname | head -n 1)"
if [ "$name" != "$caption" ]; then
  echo "FAIL: the window is titled '$name'"
  exit 1
fi
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL: the program ended"
  exit 1
fi
appeared=$(( ($(date +%s%N) - start) / 1000000 ))

# 終了 from the file menu (Alt+F, then X): an untouched design closes without a question,
# and the program ends by itself with exit 0, not by a signal. On a slow machine the menu
# may not be open yet when X is pressed: then it is closed and opened again.
win="$(xdotool search --name "$caption" | head -n 1)"
for attempt in $(seq 1 10); do
  xdotool windowfocus --sync "$win" 2>/dev/null
  [ "$attempt" -gt 1 ] && xdotool key Escape Escape
  xdotool key alt+f
  sleep 0.3
  xdotool key x
  for _ in $(seq 1 10); do
    kill -0 "$app_pid" 2>/dev/null || break 2
    sleep 0.1
  done
done
if kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL: the window did not close on 終了"
  cat "$work/out.log"
  exit 1
fi
wait "$app_pid"
rc=$?
app_pid=""
if [ "$rc" -ne 0 ]; then
  echo "FAIL: the program ended with exit $rc on 終了"
  cat "$work/out.log"
  exit 1
fi
echo "ok: '$name' appeared after $appeared ms and closed with exit 0"
exit 0
