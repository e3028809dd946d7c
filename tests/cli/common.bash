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

# A command that must be refused: exit 2, nothing on stdout, and a message on stderr in
# the program's form ("fremoa: …").
expect_refused() {
  local what=$1
  shift
  "$FREMOA" "$@" >out.txt 2>err.txt
  local rc=$?
  [ $rc -eq 2 ] || fail "$what: exit $rc, want 2"
  [ -s err.txt ] || fail "$what: no message on stderr"
  [ -s out.txt ] && fail "$what: something on stdout: $(head -c 200 out.txt)"
  grep -q "^fremoa: " err.txt || fail "$what: message not in the program's form: $(cat err.txt)"
}
