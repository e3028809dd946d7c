#!/usr/bin/env bash
# On a virtual X display: the window can be made larger, and the picture grows with it.
# The picture's size is read from screenshots: the white area at the top left of the
# window, above the pages. Skipped when xdotool or ImageMagick is missing (fails under CI).
# Usage: window_resize.sh <fremoa> <source-dir>
set -u
FREMOA="$1"
SOURCE_DIR="$2"

TOOLS="xdotool import convert"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.bash"
start_program

win=""
# How soon the window appears is window_headless.sh's business; here a slow (sanitized,
# busy) machine may take its time.
for _ in $(seq 1 300); do
  win="$(xdotool search --name "$caption" 2>/dev/null | head -n 1)"
  [ -n "$win" ] && break
  sleep 0.05
done
if [ -z "$win" ]; then
  echo "FAIL: no window titled '$caption' within 15 s"
  cat "$work/out.log"
  exit 1
fi

# picture_size FILE: width and height of the white area left of the report pane and
# above the pages (below the menu bar).
picture_size() {
  local shot="$1"
  local w h
  read -r w h < <(convert "$shot" -format '%w %h' info:)
  local cw=$(( w * 59 / 100 )) ch=$(( h - 330 - 30 ))
  convert "$shot" -crop "${cw}x${ch}+0+30" +repage -fill black -fuzz 2% +opaque white \
    -trim -format '%w %h' info:
}

# The picture once it is drawn at the default size (up to 5 s), then once it has grown
# after the resize (up to 10 s).
w1=0 h1=0
for _ in $(seq 1 20); do
  sleep 0.25
  import -window "$win" "$work/before.png" 2>/dev/null || continue
  read -r w1 h1 < <(picture_size "$work/before.png")
  [ "$w1" -ge 380 ] && [ "$h1" -ge 280 ] && break
done
xdotool windowmove "$win" 0 0
xdotool windowsize "$win" 1100 850
w2=0 h2=0
for _ in $(seq 1 40); do
  sleep 0.25
  import -window "$win" "$work/after.png" 2>/dev/null || continue
  read -r w2 h2 < <(picture_size "$work/after.png")
  [ "$w2" -gt $(( w1 + 100 )) ] && [ "$h2" -gt $(( h1 + 100 )) ] && break
done
if ! kill -0 "$app_pid" 2>/dev/null; then
  echo "FAIL: the program ended"
  exit 1
fi
if [ "$w1" -lt 380 ] || [ "$h1" -lt 280 ]; then
  echo "FAIL: the picture at the default size measures ${w1}x${h1}"
  exit 1
fi
if [ "$w2" -le $(( w1 + 100 )) ] || [ "$h2" -le $(( h1 + 100 )) ]; then
  echo "FAIL: the picture did not grow with the window: ${w1}x${h1} -> ${w2}x${h2}"
  exit 1
fi
echo "ok: the picture grew from ${w1}x${h1} to ${w2}x${h2}"
exit 0
