#!/bin/bash
# report / csv / draw open a design file the way the window does: a file the frame does
# not hold as written is fitted, with one notice line on stderr and exit 0; a file with a
# load code the frame does not know or a section without a positive Ix is refused with
# exit 2 and a message naming the line.
# Usage: bash open_fitting.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
PORTAL=$SRC/tests/portal/fixtures
GABLE=$SRC/tests/gable/fixtures
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# A fitted file: exit 0, the output, and exactly one notice line naming the change.
expect_fitted() {
  local what=$1 notice=$2
  shift 2
  "$FREMOA" "$@" >out.txt 2>err.txt
  local rc=$?
  [ $rc -eq 0 ] || fail "$what: exit $rc: $(cat err.txt)"
  [ "$(wc -l <err.txt)" -eq 1 ] || fail "$what: want one line on stderr, got: $(cat err.txt)"
  grep -qxF "fremoa: 設計書の値を骨組に合わせました: $notice" err.txt ||
    fail "$what: notice: $(cat err.txt)"
}

expect_fitted "portal beam load beyond the span" "荷重「集中」の位置 1100～1100→600～600 cm" \
  report "$PORTAL/beam_load_beyond_span.rfd"
tr -d '\r' <out.txt >report.lf
grep -A1 -xF '▼Ｖa＝P･b/l [kN]' report.lf | tail -1 | grep -qx '0' || fail "portal: Va of the fitted load"
expect_fitted "same file, csv" "荷重「集中」の位置 1100～1100→600～600 cm" \
  csv "$PORTAL/beam_load_beyond_span.rfd" out.csv
[ -s out.csv ] || fail "csv: nothing written"
expect_fitted "same file, draw" "荷重「集中」の位置 1100～1100→600～600 cm" \
  draw "$PORTAL/beam_load_beyond_span.rfd" out.png
[ -s out.png ] || fail "draw: nothing written"

expect_fitted "gable column point load at the base" "荷重「水平」の位置 0～0→1～0 cm" \
  report "$GABLE/column_load_at_base.rfd"
grep -q '荷重名：水平 >>左柱の集中荷重' out.txt || fail "gable at the base: no load block"
expect_fitted "gable beam load on 100-200" "荷重「積雪」の位置 100～200→0～500 cm" \
  report "$GABLE/beam_load_100_200.rfd"
expect_fitted "gable column point load above the eave" "荷重「水平」の位置 350～350→300～350 cm" \
  report --expressions "$GABLE/column_load_above_eave.rfd"

# A file the frame holds as written: no notice at all.
"$FREMOA" report "$GABLE/whole_roof.rfd" >out.txt 2>err.txt || fail "whole roof: exit $?"
[ -s err.txt ] && fail "whole roof: unexpected stderr: $(cat err.txt)"

# Refusals: exit 2, the message names the file and the line, nothing on stdout.
expect_refused() {
  local what=$1 file=$2 line=$3
  shift 3
  "$FREMOA" "$@" >out.txt 2>err.txt
  local rc=$?
  [ $rc -eq 2 ] || fail "$what: exit $rc, want 2"
  grep -qF "fremoa: $file: $line 行目を読めません: " err.txt || fail "$what: message: $(cat err.txt)"
  [ -s out.txt ] && fail "$what: something on stdout"
}
expect_refused "unknown load kind" "$PORTAL/refused/unknown_load_kind.rfd" 20 \
  report "$PORTAL/refused/unknown_load_kind.rfd"
expect_refused "unknown member" "$PORTAL/refused/unknown_member.rfd" 19 \
  csv "$PORTAL/refused/unknown_member.rfd" out2.csv
[ -e out2.csv ] && fail "unknown member: csv written"
expect_refused "negative Ix" "$PORTAL/refused/negative_ix.rfd" 7 draw "$PORTAL/refused/negative_ix.rfd" out2.png

[ $failures -eq 0 ] || exit 1
