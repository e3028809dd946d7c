#!/usr/bin/env bash
# Makes the pictures of manual/ from the program itself.
#
#   tools/make_manual_pictures.sh BUILD_DIR [--screenshots]
#
# BUILD_DIR holds fremoa and fremoa_examples. The diagrams and load pictures are drawn
# with `fremoa draw` (the 800 x 600 picture of the window), cut to the frame and
# enlarged twice. With --screenshots the window is also started on a virtual display
# (Xvfb, display $FREMOA_SHOT_DISPLAY or :95), the portal example is opened and
# calculated, each of the four pages is photographed, and a refused entry in red (needs
# Xvfb, xdotool and ImageMagick's import). The clicks go to fixed places of the window's
# layout.
set -euo pipefail
cd "$(dirname "$0")/.."
build="$(cd "$1" && pwd)"
shots="${2:-}"
out=manual
work="$(mktemp -d)"
cleanup() {
  [ -n "${fpid:-}" ] && kill "$fpid" 2>/dev/null || true
  [ -n "${xpid:-}" ] && kill "$xpid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM=offscreen

"$build/fremoa_examples" --figures data "$work" >/dev/null

# picture NAME DESIGN [LOAD]: the frame region of the drawing, enlarged twice.
picture() {
  local name="$1" design="$2"
  shift 2
  if [ $# -gt 0 ]; then
    "$build/fremoa" draw --load "$1" "$design" "$work/full.png"
  else
    "$build/fremoa" draw "$design" "$work/full.png"
  fi
  convert "$work/full.png" -crop 360x180+220+415 +repage -filter point -resize 200% \
    -strip "PNG8:$out/$name.png"
}

picture portal_example examples/portal.rfd
picture gable_example examples/gable.rfd
picture portal_load_beam "$work/figures_portal_loads.rfd" 0
picture portal_load_right_column "$work/figures_portal_loads.rfd" 1
picture portal_load_left_column_uniform "$work/figures_portal_loads.rfd" 2
picture gable_load_beam "$work/figures_gable_loads.rfd" 0
picture gable_load_right_column "$work/figures_gable_loads.rfd" 1
picture gable_load_right_column_uniform "$work/figures_gable_loads.rfd" 2
picture gable_load_roof_side "$work/figures_gable_loads.rfd" 3
picture portal_moment_beam_uniform "$work/figures_portal_3.rfd"
picture portal_moment_right_column "$work/figures_portal_4.rfd"
picture gable_moment_beam_uniform "$work/figures_gable_4.rfd"
picture gable_moment_right_column "$work/figures_gable_5.rfd"

if [ "$shots" = "--screenshots" ]; then
  display="${FREMOA_SHOT_DISPLAY:-:95}"
  Xvfb "$display" -screen 0 1400x850x24 -nolisten tcp >/dev/null 2>&1 &
  xpid=$!
  sleep 2
  export DISPLAY="$display"
  DISPLAY="$display" QT_QPA_PLATFORM=xcb "$build/fremoa" >/dev/null 2>&1 &
  fpid=$!
  sleep 4
  win="$(xdotool search --name "フレモア　varβ" | head -n 1)"
  click() { xdotool mousemove --window "$win" "$1" "$2" click 1; sleep 1; }
  shot() { import -window "$win" "$work/shot.png"; convert "$work/shot.png" -strip -colors 64 "PNG8:$out/$1.png"; }

  click 519 439                       # ロード
  click 329 433                       # the file name field of the open dialog
  xdotool type --delay 20 "$PWD/examples/portal.rfd"
  xdotool key Return
  sleep 2
  xdotool key Escape
  click 86 415                        # 荷重描画及び計算C
  click 623 439                       # 拡大①
  shot window_basic
  click 124 343                       # ラーメン構造
  shot window_frame
  click 217 343                       # 梁と柱の部材
  click 611 421                       # 絞り込み
  xdotool type --delay 20 "250"
  sleep 1
  shot window_members
  xdotool key ctrl+a BackSpace
  click 287 343                       # 荷重
  click 500 410                       # the fourth load of the list
  shot window_loads
  click 124 343                       # ラーメン構造
  click 246 461                       # 間口
  xdotool key ctrl+a
  xdotool type --delay 20 "12a"
  xdotool key Tab
  sleep 1
  shot window_refused
  click 246 461
  xdotool key Escape
fi
ls -l "$out"/*.png
