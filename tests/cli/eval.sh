#!/bin/bash
# fremoa eval through the real executable: values, failure values, errors and arguments.
# Usage: bash eval.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# expression|printed value
while IFS='|' read -r expr want; do
  [ -z "$expr" ] && continue
  got=$("$FREMOA" eval "$expr" 2>&1)
  rc=$?
  if [ $rc -ne 0 ] || [ "$got" != "$want" ]; then
    fail "eval '$expr': want '$want' (exit 0), got '$got' (exit $rc)"
  fi
done <<'EOF'
1+2|3
=1+2|3
3+2*2|7
3-2*2|-1
2-3-4|-5
8/2/2|2
2^3^2|64
-2^2|4
3-2^2|-1
(-3)^2|9
2^-1|0.5
2^0.5|2
SQRT(16)+1|5
(1+2)*(3-5)|-6
1/3*3|0.9999999
1/3|0.3333333
2*(3|-100000000
2)|-1
2*|-1
5-|-9999999
+5|5
--2.5*3|7.5
3-2*-2|7
-(2+3)|-5
--2.5|2.5
3*(-10)^2|300
1-(-2)^2|-3
10*2.5/(4*10^2)*(6*3*7.5*10+1*(3*10^2-4*2.5^2))/40.6|2.5015395
EOF

# Errors: exit 2 and a message on stderr, nothing on stdout.
expect_error() {
  local what=$1 needle=$2
  shift 2
  local out err rc
  err=$("$FREMOA" eval "$@" 2>&1 >/dev/null)
  rc=$?
  out=$("$FREMOA" eval "$@" 2>/dev/null)
  if [ $rc -ne 2 ] || [ -n "$out" ] || [[ "$err" != *"$needle"* ]]; then
    fail "$what: want exit 2, no output and a message with '$needle'; got exit $rc, out '$out', err '$err'"
  fi
}
expect_error "1/0" "0 による除算" "1/0"
expect_error "sqrt(-4)" "無効な浮動小数点演算" "sqrt(-4)"
expect_error "2*x" "正しい浮動小数点数ではありません" "2*x"
expect_error "no expression" "計算式を指定してください" 
expect_error "only --" "計算式を指定してください" --
expect_error "two arguments" "1 つの引数" 1 + 2

# "--" ends the options; after it even "--help" is an expression.
got=$("$FREMOA" eval -- --2.5*3 2>&1) || fail "eval -- --2.5*3 failed: $got"
[ "$got" = "7.5" ] || fail "eval -- --2.5*3: want 7.5, got '$got'"
got=$("$FREMOA" eval -- -7 2>&1) || fail "eval -- -7 failed: $got"
[ "$got" = "-7" ] || fail "eval -- -7: want -7, got '$got'"
got=$("$FREMOA" eval --help 2>&1) || fail "eval --help failed"
[[ "$got" == *"fremoa eval EXPR"* ]] || fail "eval --help: no usage in '$got'"

if [ $failures -ne 0 ]; then
  echo "$failures eval case(s) failed" >&2
  exit 1
fi
echo "eval: all cases passed"
