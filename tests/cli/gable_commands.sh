#!/bin/bash
# fremoa report, csv and draw on a gable design file (tests/gable/fixtures/gable.rfd, a
# 12 m frame with six loads written by the gable tests through SaveToFile).
# Usage: bash gable_commands.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
FIXTURE=$SRC/tests/gable/fixtures/gable.rfd
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# ---- report -----------------------------------------------------------------------
report=$("$FREMOA" report "$FIXTURE" 2>"$WORK/err")
rc=$?
[ $rc -eq 0 ] || fail "report: exit $rc: $(cat "$WORK/err")"
expect_in_report() {
  local want=$1
  grep -qxF -- "$want" <<<"${report//$'\r'/}" || fail "report: no line '$want'"
}
# The frame constant: k = (Ib/Ic)*(h/s) with the eave height over the rafter's true length.
expect_in_report "k=(Ib/Ic)*(h/s)"
expect_in_report "1.112"
expect_in_report "6.18,m"
# One block per load, titled by its case.
expect_in_report "荷重名：固定荷重 >>梁の等分布荷重"
expect_in_report "荷重名：積雪(右) >>梁の等分布荷重"
expect_in_report "荷重名：ホイスト >>梁の集中荷重"
expect_in_report "荷重名：風(左柱) >>左柱の等分布荷重"
expect_in_report "荷重名：風(左屋根) >>左屋根面の等分布荷重"
expect_in_report "荷重名：クレーン水平 >>右柱の集中荷重"
expect_in_report "Mc=Ha(h+f)+Va･l/2+w･h(h/2+f) [kN･m]"
expect_in_report "Md=P(h-a)+He･h [kN･m]"
# The four moment blocks of a gable frame, the left rafter's included.
for heading in "▼梁（右）の最大モーメント" "▼左梁の最大モーメント" "▼右柱の最大モーメント" \
  "▼左柱の最大モーメント" "▼左梁のモーメント一覧(pt/5cm)"; do
  expect_in_report "$heading"
done

expressions=$("$FREMOA" report --expressions "$FIXTURE" 2>&1) || fail "report --expressions failed: $expressions"
grep -qF "=7209.26/4715.63*(450/618.4658)" <<<"$expressions" || fail "report --expressions: no k line"

# ---- csv: the report's text in code page 932 ------------------------------------------
"$FREMOA" report --encoding cp932 "$FIXTURE" >"$WORK/report.txt" || fail "report --encoding cp932 failed"
if "$FREMOA" csv "$FIXTURE" "$WORK/out.csv" 2>"$WORK/err"; then
  cmp -s "$WORK/report.txt" "$WORK/out.csv" || fail "csv: differs from the report in code page 932"
  [ -n "$(iconv -f CP932 -t UTF-8 "$WORK/out.csv" | grep -F '荷重名：ホイスト')" ] || fail "csv: not code page 932 text"
else
  fail "csv: $(cat "$WORK/err")"
fi

# ---- draw: 800 x 600 PNG of the moment diagram and of one load ------------------------
png_size() {  # width and height from the IHDR chunk
  od -An -tu1 -j16 -N8 "$1" | awk '{print $1*16777216+$2*65536+$3*256+$4 "x" $5*16777216+$6*65536+$7*256+$8}'
}
for args in "" "--load 2" "--load 5"; do
  rm -f "$WORK/out.png"
  # shellcheck disable=SC2086
  if "$FREMOA" draw $args "$FIXTURE" "$WORK/out.png" 2>"$WORK/err"; then
    [ "$(od -An -tx1 -N8 "$WORK/out.png" | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "draw $args: not a PNG"
    [ "$(png_size "$WORK/out.png")" = "800x600" ] || fail "draw $args: size $(png_size "$WORK/out.png")"
  else
    fail "draw $args: $(cat "$WORK/err")"
  fi
done
err=$("$FREMOA" draw --load 6 "$FIXTURE" "$WORK/none.png" 2>&1)
[ $? -eq 2 ] && [ ! -e "$WORK/none.png" ] && [[ "$err" == *"荷重番号 6"* ]] ||
  fail "draw --load 6: want exit 2, no file and a message; got '$err'"

# ---- a column section with Ix 0: refused when the file is opened, naming the line --------
iconv -f CP932 -t UTF-8 "$FIXTURE" | sed '7s/,4715\.63,/,0,/' | iconv -f UTF-8 -t CP932 >"$WORK/zero.rfd"
out=$("$FREMOA" report "$WORK/zero.rfd" 2>"$WORK/err")
rc=$?
[ $rc -eq 2 ] && [ -z "$out" ] && grep -qF "fremoa: $WORK/zero.rfd: 7 行目を読めません: " "$WORK/err" ||
  fail "report with Ix 0: want exit 2, no report and the message naming line 7; got exit $rc, '$(cat "$WORK/err")'"

if [ $failures -ne 0 ]; then
  echo "$failures gable command case(s) failed" >&2
  exit 1
fi
echo "gable commands: all cases passed"
