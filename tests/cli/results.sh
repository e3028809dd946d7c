#!/bin/bash
# fremoa results through the real executable: JSON on stdout for both examples (its form
# is checked in detail by the analysis tests), and bad input refused with exit 2.
# Usage: bash results.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
DESIGN="$SRC/tests/portal/fixtures/portal_600x300.rfd"

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

for example in portal gable gable20; do
  "$FREMOA" results "$SRC/examples/$example.rfd" >"$example.json" 2>err.txt ||
    fail "results $example: exit $?, $(cat err.txt)"
  [ -s err.txt ] && fail "results $example: messages on stderr: $(cat err.txt)"
  kind=portal
  [ "$example" = portal ] || kind=gable
  head -c 20 "$example.json" | grep -q "^{\"frame\":\"$kind\"" || fail "results $example: $(head -c 60 "$example.json")"
  iconv -f UTF-8 -t UTF-8 "$example.json" >/dev/null 2>&1 || fail "results $example: not UTF-8"
  grep -q '"name":"全荷重"' "$example.json" || fail "results $example: no 全荷重 result"
  python3 -m json.tool "$example.json" >/dev/null 2>&1 || fail "results $example: not JSON"
done

# The portal example's loads have cases (G, W, K): 全荷重, then one entry per combination
# and direction, each with its factors and direction.
for entry in \
  '"name":"長期","factors":{"G":1,"P":1},"mirrored":false' \
  '"name":"短期 暴風時 左から","factors":{"G":1,"P":1,"W":1},"mirrored":false' \
  '"name":"短期 暴風時 右から","factors":{"G":1,"P":1,"W":1},"mirrored":true' \
  '"name":"短期 地震時 左から","factors":{"G":1,"P":1,"K":1},"mirrored":false' \
  '"name":"短期 地震時 右から","factors":{"G":1,"P":1,"K":1},"mirrored":true'; do
  grep -qF "$entry" portal.json || fail "results portal: no entry $entry"
done
[ "$(grep -o '"name":"[^"]*","\(factors\|reactions\)' portal.json | cut -d'"' -f4 | tr '\n' '|')" = \
  "全荷重|長期|短期 暴風時 左から|短期 暴風時 右から|短期 地震時 左から|短期 地震時 右から|" ] ||
  fail "results portal: entries $(grep -o '"name":"[^"]*","\(factors\|reactions\)' portal.json)"
grep -q '"heavy_snow":false,"results"' portal.json || fail "results portal: no heavy_snow"
grep -q '"conventions":{"M":"[^"]*","N":"[^"]*","Q":"[^"]*","ux":"[^"]*","uy":"[^"]*","reactions":"[^"]*"}' portal.json ||
  fail "results portal: no conventions"
grep -q '"case":"W","pattern":1}' portal.json || fail "results portal: no case and pattern on the loads"
# A design without cases: every load's case is null, and 全荷重 is the only entry.
grep -q '"case":null' gable.json || fail "results gable: loads without case"
[ "$(grep -o '"reactions":{' gable.json | wc -l)" -eq 1 ] || fail "results gable: more than 全荷重"

"$FREMOA" results "$DESIGN" >fixture.json 2>err.txt || fail "results fixture: exit $?"
grep -q '"loads":\[{"name":"P1","kind":0,"member":0,"size_N":10000,"start_cm":300,"end_cm":300,' fixture.json ||
  fail "results fixture: first load: $(grep -o '"loads":.\{0,120\}' fixture.json)"

expect_refused "missing file" results "$WORK/no-such.rfd"
printf 'hello\r\n' >not-design.rfd
expect_refused "not a design file" results not-design.rfd
expect_refused "no file" results
expect_refused "two files" results "$DESIGN" "$DESIGN"
expect_refused "unknown option" results --pretty "$DESIGN"
sed '7s/^\(1,[^,]*,[^,]*,[^,]*,\)[^,]*/\10/' "$DESIGN" >no-ix.rfd
expect_refused "column without Ix" results no-ix.rfd
# The design is opened as report opens it: a beam load beyond the span is fitted to the
# span, and the notice says so.
sed 's/^LoadObject,P1,0,10000,10000,300,300,0,/LoadObject,P1,0,10000,10000,900,900,0,/' "$DESIGN" >beyond.rfd
grep -q '900,900' beyond.rfd || fail "fixture edit for the load beyond the span did not apply"
"$FREMOA" results beyond.rfd >beyond.json 2>err.txt || fail "load beyond the span: exit $?"
grep -q '"start_cm":600,"end_cm":600' beyond.json || fail "load beyond the span: not fitted to the span"
grep -q '^fremoa: .*P1.*900～900→600～600' err.txt || fail "load beyond the span: notice $(cat err.txt)"

if [ $failures -ne 0 ]; then
  echo "$failures failure(s)" >&2
  exit 1
fi
echo "results: all checks passed"
