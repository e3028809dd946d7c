#!/usr/bin/env bash
# Without a display the window is refused with a message. On a virtual X display: it appears with its caption within 3 seconds,
# from a folder that holds data/, and closes cleanly. Skipped when Xvfb or xdotool is
# missing.  Usage: window_headless.sh <fremoa> <source-dir>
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

if ! command -v Xvfb >/dev/null 2>&1 || ! command -v xdotool >/dev/null 2>&1; then
  echo "skipped: Xvfb or xdotool is not installed"
  exit 0
fi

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
echo "ok: '$name' appeared after $(( ($(date +%s%N) - start) / 1000000 )) ms"
exit 0
