# Shared by the command-line tests, sourced once FREMOA (and SRC) are set: each test runs
# in a fresh temporary folder ($WORK, removed at exit) and counts its failures.
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
