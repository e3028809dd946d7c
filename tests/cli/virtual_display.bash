# Shared by the window tests, sourced once FREMOA and SOURCE_DIR are set (and TOOLS, the
# commands the test needs besides Xvfb): a virtual X display of their own and a fresh
# folder holding data/ to start the program from. The program, the display and the folder
# go at exit. When a tool is missing or Xvfb does not start, the test reports itself as
# skipped (exit 77), and fails instead under CI (CI=true), where the display must work.

# cannot_run REASON: the test could not run at all.
cannot_run() {
  if [ "${CI:-}" = "true" ]; then
    echo "FAIL: $1 (under CI the window tests must run)"
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}
for tool in Xvfb ${TOOLS:-}; do
  command -v "$tool" >/dev/null 2>&1 || cannot_run "$tool is not installed"
done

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

# A display number of its own: the server is started on a number chosen here, and a
# number another server holds (its lock file names that server) is given up for the next.
# Letting the server choose (-displayfd) is not safe when two start at once: both can be
# handed the same number, and the one that loses takes the socket away as it quits.
start_xvfb() {
  local n tries
  for tries in $(seq 1 20); do
    n=$(( 100 + (RANDOM % 800) ))
    Xvfb ":$n" -screen 0 1600x1000x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 1 50); do
      sleep 0.1
      kill -0 "$xvfb_pid" 2>/dev/null || break
      if [ -S "/tmp/.X11-unix/X$n" ] && [ "$(tr -d ' \n' < "/tmp/.X$n-lock" 2>/dev/null)" = "$xvfb_pid" ]; then
        export DISPLAY=":$n"
        return 0
      fi
    done
    kill "$xvfb_pid" 2>/dev/null
    wait "$xvfb_pid" 2>/dev/null
    xvfb_pid=""
  done
  return 1
}
start_xvfb || cannot_run "Xvfb did not start"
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
