#!/usr/bin/env bash
# On a virtual X display, as a user works: the portal example opened through ファイル › 開く,
# 間口 changed and the field left with Tab, and — without a button — the sheet pane shows the
# new width and the picture has changed. With 自動計算 off neither happens until 計算C is
# pressed. The pane is read as another program pasting from it would: clicked, Ctrl+A,
# Ctrl+C, and the clipboard read by fremoa_clipboard_probe (which shows too that only plain
# text is offered); the picture is compared in screenshots. FREMOA_WINDOW_SHOT=folder keeps
# the screenshots there. Skipped when a tool is missing (fails under CI).
# Usage: window_live_sheet.sh <fremoa> <source-dir>
set -u
FREMOA="$1"
SOURCE_DIR="$2"

TOOLS="xdotool import convert compare"
source "$(dirname "${BASH_SOURCE[0]}")/virtual_display.bash"
probe="${FREMOA_CLIPBOARD_PROBE:-}"
[ -x "$probe" ] || cannot_run "the clipboard probe (fremoa_clipboard_probe) is not built"

fail() {
  echo "FAIL: $1"
  [ -f "$work/out.log" ] && cat "$work/out.log"
  exit 1
}

cp "$SOURCE_DIR/examples/portal.rfd" "$work/portal.rfd"
start_program
win=""
for _ in $(seq 1 300); do
  win="$(xdotool search --name "$caption" 2>/dev/null | head -n 1)"
  [ -n "$win" ] && break
  sleep 0.05
done
[ -n "$win" ] || fail "no window titled '$caption' within 15 s"

shots="${FREMOA_WINDOW_SHOT:-}"
shot() {  # shot NAME: the window now, in $work/NAME.png (and the shots folder)
  import -window "$win" "$work/$1.png" 2>/dev/null || return 1
  [ -n "$shots" ] && cp "$work/$1.png" "$shots/live_sheet_$1.png"
  return 0
}

# The window's parts are found from the client area's top, below the menu bar: the picture
# (pure white) starts 8 px below it. Places are then given in the client area's pixels, as
# the window lays them out at its first size (687 x 622).
top=""
for _ in $(seq 1 40); do
  sleep 0.25
  shot start || continue
  top="$(convert "$work/start.png" -crop 1x120+200+0 +repage txt:- |
         awk -F'[,: ]+' 'NR > 1 && $0 ~ /#FFFFFF/ { print $2; exit }')"
  [ -n "$top" ] && break
done
[ -n "$top" ] || fail "the picture is not found in the window"
client_y=$(( top - 8 ))
click() {  # click X Y: a click at the place (X, Y) of the client area
  xdotool mousemove --window "$win" "$1" $(( $2 + client_y )) click 1
  sleep 0.3
}
# The window made the active one again: without a window manager the toolkit takes the
# window for inactive after a dialog (and sends no focus changes, so no field is left),
# until the keyboard's focus leaves it and comes back.
root="$(xdotool search --maxdepth 0 --name '' 2>/dev/null | head -n 1)"
activate() {
  [ -n "$root" ] && xdotool windowfocus --sync "$root" 2>/dev/null
  sleep 0.3
  xdotool windowfocus --sync "$win" 2>/dev/null
  sleep 0.3
}
frame_page() { click 125 324; }  # the tab ラーメン構造
basic_page() { click 40 324; }   # the tab 基本設定

# What the sheet pane shows, as pasted from it.
read_pane() {
  local out
  activate
  click 548 150
  xdotool key ctrl+a
  sleep 0.2
  xdotool key ctrl+c
  sleep 0.4
  out="$("$probe" 2>/dev/null)" || return 1
  if printf '%s\n' "$out" | sed '/^--$/q' | grep -qiE 'html|rich|opendocument'; then
    echo "RICH: $(printf '%s\n' "$out" | sed '/^--$/q' | tr '\n' ' ')"
    return 0
  fi
  printf '%s\n' "$out" | sed '1,/^--$/d'
}
# The picture: 400 x 300 at the client area's (8, 8).
picture() { convert "$work/$1.png" -crop 400x300+8+$(( 8 + client_y )) +repage "$work/$1_picture.png"; }
differs() {  # differs A B: the pictures of the shots differ in more than 200 pixels
  local n
  n="$(compare -metric AE "$work/$1_picture.png" "$work/$2_picture.png" null: 2>&1 | cut -d' ' -f1)"
  [ "${n%.*}" -gt 200 ]
}
set_width() {  # set_width CM: 間口 typed and left with Tab
  activate
  frame_page
  click 246 443
  xdotool key ctrl+a
  xdotool type --delay 30 "$1"
  xdotool key Tab
  sleep 1
}

# ファイル › 開く (Alt+F, O), the file's path typed into the dialog.
xdotool windowfocus --sync "$win" 2>/dev/null
opened=""
for _ in $(seq 1 10); do
  xdotool key alt+f
  sleep 0.3
  xdotool key o
  sleep 0.7
  dialog="$(xdotool search --name '^開く$' 2>/dev/null | head -n 1)"
  if [ -n "$dialog" ]; then
    xdotool type --delay 20 "$work/portal.rfd"
    xdotool key Return
    opened=1
    break
  fi
  xdotool key Escape Escape
done
[ -n "$opened" ] || fail "ファイル › 開く did not show its dialog"
sheet=""
for _ in $(seq 1 20); do
  sleep 0.5
  sheet="$(read_pane)" && printf '%s\n' "$sheet" | grep -q '6 m×3.5 m' && break
done
case "$sheet" in RICH:*) fail "the pane put rich text on the clipboard: ${sheet#RICH: }" ;; esac
printf '%s\n' "$sheet" | grep -q '6 m×3.5 m' || fail "the opened example's sheet is not shown: $(printf '%s' "$sheet" | head -c 300)"
printf '%s\n' "$sheet" | grep -qP '\t' || fail "the pane's tables are not copied as tab-separated cells"
shot opened && picture opened

# 自動計算 on (the default): the new width, without a button.
set_width 1000
shot wider && picture wider
sheet="$(read_pane)"
printf '%s\n' "$sheet" | grep -q '10 m×3.5 m' || fail "after 間口 1000 and Tab the pane does not show 10 m: $(printf '%s' "$sheet" | head -c 300)"
differs opened wider || fail "after 間口 1000 and Tab the picture did not change"

# 自動計算 off: nothing is calculated until the button.
basic_page
click 33 466  # 自動計算
shot off
set_width 800
shot narrower && picture narrower
sheet="$(read_pane)"
printf '%s\n' "$sheet" | grep -q '8 m×3.5 m' && fail "with 自動計算 off the pane shows 8 m without a button"
printf '%s\n' "$sheet" | grep -q '10 m×3.5 m' || fail "with 自動計算 off the pane no longer shows the last sheet"
basic_page
click 85 396  # 荷重描画及び計算C
shot calculated && picture calculated
sheet="$(read_pane)"
printf '%s\n' "$sheet" | grep -q '8 m×3.5 m' || fail "計算C did not show 8 m"
differs narrower calculated || fail "with 自動計算 off the picture already showed the calculation before 計算C"
kill -0 "$app_pid" 2>/dev/null || fail "the program ended"
echo "ok: the pane and the picture followed 間口 without a button, and waited for 計算C with 自動計算 off"
exit 0
