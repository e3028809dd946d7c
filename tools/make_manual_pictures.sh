#!/usr/bin/env bash
# Makes the pictures of manual/ from the program itself.
#
#   tools/make_manual_pictures.sh BUILD_DIR [--screenshots]
#
# BUILD_DIR holds fremoa and fremoa_examples. The diagrams and load pictures are drawn
# with `fremoa draw` (the 800 x 600 picture of the window); each group of pictures is cut
# to one box around what its drawings show (frame, diagram, values, heading and dimension
# lines) with a small margin, and enlarged twice, so the pictures of a group show their
# frames at one scale. The pages of the printed sheet come from `fremoa pdf` (pdftoppm).
# With --screenshots the window is also started on a virtual display
# (Xvfb, display $FREMOA_SHOT_DISPLAY or :95), the portal example is opened and
# calculated, each of the four pages is photographed, and a refused entry in red (needs
# Xvfb, xdotool and ImageMagick's import). The clicks go to fixed places of the window's
# layout. At the end the size of every picture is listed: the width and height of the
# <img> tags in manual/index.html are those sizes.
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

# draw NAME DESIGN [OPTION...]: the whole 800 x 600 drawing, into $work/NAME.png.
draw() {
  local name="$1" design="$2"
  shift 2
  "$build/fremoa" draw "$@" "$design" "$work/$name.png"
}

# drawn FILE: "W H X Y", the box of what FILE shows on its white paper. The ground line
# runs across the whole picture and is left out (its rows are those drawn at x = 0).
drawn() {
  local erase=() y
  for y in $(convert "$1" -crop 1x+0+0 +repage -depth 8 txt:- |
               awk -F'[,:]' 'NR > 1 && !/#FFFFFF/ { print $2 }'); do
    erase+=(-draw "rectangle 0,$y 10000,$y")
  done
  convert "$1" +antialias -fill white "${erase[@]}" -format '%@\n' info: | tr 'x+' '  '
}

# cut NAME...: cuts the drawings NAME of a group to the one box that holds what each of
# them shows, with a margin of 12 pixels, and enlarges them twice into manual/NAME.png.
cut() {
  local x0=800 y0=600 x1=0 y1=0 w h x y n margin=12
  for n; do
    read -r w h x y < <(drawn "$work/$n.png")
    x0=$(( x < x0 ? x : x0 ))
    y0=$(( y < y0 ? y : y0 ))
    x1=$(( x + w > x1 ? x + w : x1 ))
    y1=$(( y + h > y1 ? y + h : y1 ))
  done
  x0=$(( x0 > margin ? x0 - margin : 0 ))
  y0=$(( y0 > margin ? y0 - margin : 0 ))
  x1=$(( x1 + margin < 800 ? x1 + margin : 800 ))
  y1=$(( y1 + margin < 600 ? y1 + margin : 600 ))
  for n; do
    convert "$work/$n.png" -crop "$((x1 - x0))x$((y1 - y0))+$x0+$y0" +repage -filter point -resize 200% \
      -strip "PNG8:$out/$n.png"
  done
}

# The examples: the moment diagram of each, and the N, Q and deflection pictures of the portal.
draw portal_example examples/portal.rfd
draw portal_diagram_n examples/portal.rfd --diagram N
draw portal_diagram_q examples/portal.rfd --diagram Q
draw portal_deform examples/portal.rfd --diagram deform
cut portal_example portal_diagram_n portal_diagram_q portal_deform
draw gable_example examples/gable.rfd
cut gable_example

# One load each, drawn in red on its frame.
draw portal_load_beam "$work/figures_portal_loads.rfd" --load 0
draw portal_load_right_column "$work/figures_portal_loads.rfd" --load 1
draw portal_load_left_column_uniform "$work/figures_portal_loads.rfd" --load 2
draw gable_load_beam "$work/figures_gable_loads.rfd" --load 0
draw gable_load_right_column "$work/figures_gable_loads.rfd" --load 1
draw gable_load_right_column_uniform "$work/figures_gable_loads.rfd" --load 2
draw gable_load_roof_side "$work/figures_gable_loads.rfd" --load 3
cut portal_load_beam portal_load_right_column portal_load_left_column_uniform gable_load_beam \
  gable_load_right_column gable_load_right_column_uniform gable_load_roof_side

# The sign of the moment, at the fixed scale.
draw portal_moment_beam_uniform "$work/figures_portal_3.rfd" --scale fixed
draw portal_moment_right_column "$work/figures_portal_4.rfd" --scale fixed
draw gable_moment_beam_uniform "$work/figures_gable_4.rfd" --scale fixed
draw gable_moment_right_column "$work/figures_gable_5.rfd" --scale fixed
cut portal_moment_beam_uniform portal_moment_right_column gable_moment_beam_uniform \
  gable_moment_right_column

# The first two pages of the printed sheet of the portal example, at 60 dpi.
"$build/fremoa" pdf examples/portal.rfd "$work/sheet.pdf"
for page in 1 2; do
  pdftoppm -r 60 -f "$page" -l "$page" -singlefile -png "$work/sheet.pdf" "$work/sheet"
  convert "$work/sheet.png" -strip "PNG8:$out/sheet_portal_p$page.png"
done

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
identify -format '%f %wx%h\n' "$out"/*.png
