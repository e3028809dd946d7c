#!/bin/bash
# The shipped example designs: each opens, calculates and gives its full report (values
# and expressions), its comma text and its moment diagram through the real executable.
# Usage: bash examples.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
export QT_QPA_PLATFORM=offscreen

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# example FILE SIZE-LINE LOADS MOMENT-HEADINGS...
example() {
  local name=$1 size=$2 loads=$3
  shift 3
  local design="$SRC/examples/$name"
  [ -f "$design" ] || { fail "$name: missing"; return; }

  "$FREMOA" report "$design" >report.txt 2>err.txt || fail "$name: report exit $?, $(cat err.txt)"
  tr -d '\r' <report.txt >report.lf
  grep -qx '▼建物の大きさ' report.lf || fail "$name: no size heading"
  grep -qx "$size" report.lf || fail "$name: size line is not $size"
  [ "$(grep -c '^荷重名：' report.lf)" -eq "$loads" ] || fail "$name: not $loads load blocks"
  local heading
  for heading in "$@"; do
    # The largest moment, with its sign, follows its heading; it is not zero for a calculated design.
    grep -A1 -x "$heading" report.lf | tail -n 1 | grep -Eq '^-?[0-9.]+ \[kN･m\]$' ||
      fail "$name: no largest moment under $heading"
    grep -A1 -x "$heading" report.lf | tail -n 1 | grep -q '^0 ' && fail "$name: zero under $heading"
  done
  # No evaluation failed: the evaluator's failure values never appear as results.
  grep -Eqx -- '-(1|9999999|100000000)' report.lf && fail "$name: a failure value in the report"

  "$FREMOA" report --expressions "$design" >expr.txt 2>err.txt || fail "$name: expressions exit $?"
  grep -q '^=' expr.txt || fail "$name: no expression lines in the E report"

  # The comma text is the report pane's text in code page 932.
  "$FREMOA" report --encoding cp932 "$design" >report932.txt 2>err.txt || fail "$name: cp932 report exit $?"
  "$FREMOA" csv "$design" out.csv 2>err.txt || fail "$name: csv exit $?, $(cat err.txt)"
  cmp -s out.csv report932.txt || fail "$name: csv differs from the report"

  "$FREMOA" draw "$design" out.png 2>err.txt || fail "$name: draw exit $?, $(cat err.txt)"
  [ "$(head -c 4 out.png | tail -c 3)" = "PNG" ] || fail "$name: draw wrote no PNG"
}

example portal.rfd '6,m×3.5,m' 4 '▼梁（右）の最大モーメント' '▼右柱の最大モーメント' '▼左柱の最大モーメント'
example gable.rfd '10,m×4,m' 3 '▼梁（右）の最大モーメント' '▼左梁の最大モーメント' \
  '▼右柱の最大モーメント' '▼左柱の最大モーメント'

[ $failures -eq 0 ] || exit 1
echo "examples: all passed"
