#!/bin/bash
# fremoa report / csv / draw through the real executable, on the portal design file of
# the tests: the report as the calculation buttons give it, its comma-text export, the
# pictures, and bad input (exit 2 with a message, never a crash).
# Usage: bash design_commands.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
DESIGN="$SRC/tests/portal/fixtures/portal_600x300.rfd"
export QT_QPA_PLATFORM=offscreen

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# ---- report ------------------------------------------------------------------------
"$FREMOA" report "$DESIGN" >report.txt 2>err.txt || fail "report: exit $?, $(cat err.txt)"
tr -d '\r' <report.txt >report.lf
grep -qx '▼建物の大きさ' report.lf || fail "report: no heading"
grep -qx '6,m×3,m' report.lf || fail "report: size line"
grep -A1 -x '▼Ｖa＝P･b/l \[kN\]' report.lf | grep -qx '5' || fail "report: Va of the beam load"
grep -A1 -x '▼Ｍp＝(Ｐ･a･b/(2l))･(4k+3)/(2k+3) \[kN･m\]' report.lf | grep -qx '9.375' ||
  fail "report: moment under the load"
grep -q '荷重名：風荷重 >>左柱の等分布荷重' report.lf || fail "report: second load"
grep -qx '▼梁（右）のモーメント一覧(pt/5cm)' report.lf || fail "report: beam moment list"
[ "$(grep -c $'\r$' report.txt)" -eq "$(wc -l <report.txt)" ] || fail "report: lines not CR LF"

"$FREMOA" report --expressions "$DESIGN" >expr.txt 2>err.txt || fail "report --expressions: exit $?"
grep -qx $'=10\\*3/6\r' expr.txt || fail "report --expressions: no =10*3/6 line"
# Same report, only the expression lines differ.
[ "$(wc -l <expr.txt)" -eq "$(wc -l <report.txt)" ] || fail "report --expressions: line count differs"
diff_lines=$(diff report.txt expr.txt | grep -c '^>')
[ "$diff_lines" -eq "$(grep -c '^=' expr.txt)" ] || fail "report --expressions: other lines differ"

"$FREMOA" report --encoding cp932 "$DESIGN" >report.sjis 2>err.txt || fail "report cp932: exit $?"
iconv -f CP932 -t UTF-8 report.sjis >report.back 2>/dev/null || fail "report cp932: not code page 932"
cmp -s report.back report.txt || fail "report cp932: differs from the UTF-8 report"

# A design of no loads but the members' weight is calculated as the window calculates it:
# its moment lists are the self-weight's, the ones the sheet's largest moments are of.
python3 - "$SRC/examples/portal.rfd" weight-only.rfd <<'PY'
import sys
lines = open(sys.argv[1], encoding="cp932", newline="").read().split("\r\n")
count = next(i for i, l in enumerate(lines) if l.startswith("LoadObject,")) - 1  # the load count's line
keep = lines[:count] + ["0", "FremoaExtension,1", "self_weight,1", ""]
open(sys.argv[2], "w", encoding="cp932", newline="").write("\r\n".join(keep))
PY
"$FREMOA" report weight-only.rfd >weight.txt 2>err.txt || fail "self-weight alone: exit $?, $(cat err.txt)"
python3 - weight.txt <<'PY' || fail "self-weight alone: the largest moment is not the list's"
import sys
lines = open(sys.argv[1], encoding="utf-8").read().replace("\r", "").split("\n")
values = [float(v) for v in lines[lines.index("▼梁（右）のモーメント一覧(pt/5cm)") + 1].split(",")]
largest = float(lines[lines.index("▼梁（右）の最大モーメント") + 1].split()[0])
knee = float(next(l for l in lines if l.startswith("左の隅 (梁の左端),")).split(",")[1].split()[0])
extreme = max(values, key=abs)
# The lists, their largest moment and the analysis's knee are of the same loads.
if abs(extreme) < 0.01 or abs(largest - extreme) > 0.001 or abs(values[0] - knee) > 0.001:
    print("list extreme", extreme, "largest", largest, "list at the knee", values[0], "knee", knee); sys.exit(1)
PY

# ---- csv ---------------------------------------------------------------------------
"$FREMOA" csv "$DESIGN" out.csv 2>err.txt || fail "csv: exit $?, $(cat err.txt)"
iconv -f CP932 -t UTF-8 out.csv >csv.back 2>/dev/null || fail "csv: not code page 932"
cmp -s csv.back report.txt || fail "csv: not the report line for line with CR LF"
"$FREMOA" csv --expressions "$DESIGN" expr.csv 2>err.txt || fail "csv --expressions: exit $?"
iconv -f CP932 -t UTF-8 expr.csv | cmp -s - expr.txt || fail "csv --expressions: not the expression report"

# ---- draw --------------------------------------------------------------------------
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'; }
"$FREMOA" draw "$DESIGN" moments.png 2>err.txt || fail "draw: exit $?, $(cat err.txt)"
[ "$(head -c 8 moments.png | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "draw: not a PNG"
[ "$(png_size moments.png)" = "800x600" ] || fail "draw: size $(png_size moments.png)"
"$FREMOA" draw --load 1 "$DESIGN" load.png 2>err.txt || fail "draw --load 1: exit $?, $(cat err.txt)"
[ "$(png_size load.png)" = "800x600" ] || fail "draw --load: size"
cmp -s moments.png load.png && fail "draw --load: same picture as the moment diagram"

# ---- bad input ---------------------------------------------------------------------
expect_refused "missing file" report "$WORK/no-such.rfd"
printf 'hello\r\n' >not-design.rfd
expect_refused "not a design file" report not-design.rfd
# A section line the design file reader refuses.
sed '6s/.*/0,none/' "$DESIGN" >bad-section.rfd
expect_refused "refused file" csv bad-section.rfd x.csv
[ -e x.csv ] && fail "refused file: csv written anyway"
# A column without Ix: the stiffness ratio divides by zero.
sed '7s/^\(1,[^,]*,[^,]*,[^,]*,\)[^,]*/\10/' "$DESIGN" >no-ix.rfd
grep -q '^1,TEST-1000,9,7.07,0,' no-ix.rfd || fail "fixture edit for Ix = 0 did not apply"
expect_refused "column without Ix" report no-ix.rfd
expect_refused "load index out of range" draw --load 2 "$DESIGN" x.png
expect_refused "negative load index" draw --load -1 "$DESIGN" x.png
expect_refused "load index not a number" draw --load x "$DESIGN" x.png
[ -e x.png ] && fail "bad load index: picture written anyway"
expect_refused "unknown option" report --values "$DESIGN"
expect_refused "unknown encoding" report --encoding latin1 "$DESIGN"
expect_refused "no file" report
expect_refused "csv without output" csv "$DESIGN"
# A load name with "@" breaks the report's markers: said, not an empty report.
sed 's/^LoadObject,P1,/LoadObject,P@1,/' "$DESIGN" >at-name.rfd
expect_refused "load name with @" report at-name.rfd
# An output that cannot be written.
expect_refused "unwritable csv" csv "$DESIGN" "$WORK/no/such/dir/out.csv"
expect_refused "unwritable png" draw "$DESIGN" "$WORK/no/such/dir/out.png"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "design commands: all passed"
