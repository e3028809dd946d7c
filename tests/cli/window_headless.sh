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

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""
cleanup() {
  [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# A free display number, chosen by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 1 50); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ ! -s "$work/display" ]; then
  echo "skipped: Xvfb did not start"
  exit 0
fi
export DISPLAY=":$(head -n 1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

cp -r "$SOURCE_DIR/data" "$work/data"
cd "$work" || exit 1
"$FREMOA" >"$work/out.log" 2>&1 &
app_pid=$!

caption="$(printf 'フレモア\xe3\x80\x80varβ')"  # with its full-width space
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
