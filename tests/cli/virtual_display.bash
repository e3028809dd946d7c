# Shared by the window tests, sourced once FREMOA and SOURCE_DIR are set: a virtual X
# display of their own (the server picks a free number) and a fresh folder holding data/
# to start the program from. The program, the display and the folder go at exit. When
# Xvfb does not start, the test is skipped.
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
export XDG_CONFIG_HOME="$work/config"  # the remembered folder stays out of the user's settings

cp -r "$SOURCE_DIR/data" "$work/data"
cd "$work" || exit 1

caption="$(printf 'フレモア\xe3\x80\x80varβ')"  # with its full-width space

# Starts the program on the display, its output in $work/out.log.
start_program() {
  "$FREMOA" >"$work/out.log" 2>&1 &
  app_pid=$!
}
