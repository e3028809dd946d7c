#!/bin/bash
# Input that once crashed the program, ran without bound or slipped through: every case
# is refused in the program's form, naming the file and the line, or gives sound output
# in good time.
# Usage: bash input_refusals.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
PORTAL="$SRC/examples/portal.rfd"
GABLE="$SRC/examples/gable.rfd"
export QT_QPA_PLATFORM=offscreen
export LC_ALL=C  # the edits below are on code page 932 bytes

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# Runs a command that must end within ten seconds; its exit code is left in $rc.
run10() {
  timeout 10 "$FREMOA" "$@" >out.txt 2>err.txt
  rc=$?
  [ $rc -eq 124 ] && fail "$*: still running after 10 s"
}

# ---- refusals of content: "fremoa: <file>: <line> 行目を読めません: <cause>" -----------
# Each case: a name, the design, a sed script for it and lines appended to it (both with
# printf's escapes), the line refused and the part of the cause that must be there.
cases=(
  "A 1e-30|$PORTAL|6s/,46.78,/,1e-30,/||6|梁の鋼材「H-300×150×6.5×9」の断面積 A「1e-30」は小さ過ぎます"
  "Zx 1e-30|$PORTAL|6s/,480.62,/,1e-30,/||6|断面係数 Zx「1e-30」は小さ過ぎます"
  "ix 1e-30|$PORTAL|6s/,12.41,/,1e-30,/||6|断面二次半径 ix「1e-30」"
  "iy 1e-30|$PORTAL|6s/,3.29,/,1e-30,/||6|断面二次半径 iy「1e-30」"
  "H 1e-30|$PORTAL|6s/,300,150,/,1e-30,150,/||6|寸法 H「1e-30」"
  "B 1e-30|$PORTAL|6s/,150,6.5,/,1e-30,6.5,/||6|寸法 B「1e-30」"
  "t1 1e-30|$PORTAL|6s/,6.5,9,/,1e-30,9,/||6|寸法 t1「1e-30」"
  "t2 1e-30|$PORTAL|6s/,9,13/,1e-30,13/||6|寸法 t2「1e-30」"
  "Ix 1e30|$PORTAL|6s/,7209.26,/,1e30,/||6|断面二次モーメント Ix「1e+30」は大き過ぎます"
  "W 1e30|$PORTAL|7s/,49.87,/,1e30,/||7|柱の鋼材「H-200×200×8×12」の単位重量 W「1e+30」は大き過ぎます"
  "Ix printed as 0|$PORTAL|6s/,7209.26,/,0.004,/||6|断面二次モーメント Ix「0.004」は小さ過ぎます（小数点以下 2 桁で 0 になります）"
  "negative W|$PORTAL|6s/,36.72,/,-36.72,/|self_weight,1|6|単位重量 W「-36.72」は正の数ではありません"
  "section name with ESC|$PORTAL|6s/H-300/H\x1b]0;x\x07/||6|鋼材名に制御文字は使えません: 「H\\x1B]0;x\\x07"
  "short section row|$PORTAL|6s/,9,13\r\$/\r/||6|鋼材の行の値が足りません（13 個。種類 3 の鋼材は 15 個です）"
  "bad number|$PORTAL|5s/.*/abc\r/||5|'abc' は正しい整数値ではありません。"
  "load beyond 100 kN|$PORTAL|19s/,6000,6000,/,6000000,6000000,/||19|大きさ 6000000 が -100000 から 100000 の範囲にありません"
  "lkx 1e20|$PORTAL|/^lb,beam/d|lkx,left_column,1e20|30|長さ「1e20」が 0.01〜100000 cm の範囲にありません"
  "lb 1e12 on a rafter|$GABLE||FremoaExtension,1\r\nlb,right_rafter,1e12|23|長さ「1e12」が 0.01〜100000 cm の範囲にありません"
  "lb 0.0001|$PORTAL|/^lb,beam/d|lb,beam,0.0001|30|長さ「0.0001」"
  "lb 0.000001|$PORTAL|/^lb,beam/d|lb,beam,0.000001|30|長さ「0.000001」"
  "lb 1e308|$PORTAL|/^lb,beam/d|lb,beam,1e308|30|長さ「1e308」"
  "long member name|$PORTAL|/^lb,beam/d|lb,$(printf 'm%.0s' {1..100}),300|30|部材「$(printf 'm%.0s' {1..60})…」はありません"
  # The building's figures, each just outside its range, and the spacing snow and wind need.
  "spacing 9.9|$PORTAL||spacing,9.9|31|骨組の間隔「9.9」が 10〜5000 cm の範囲にありません"
  "spacing 5001|$PORTAL||spacing,5001|31|骨組の間隔「5001」が 10〜5000 cm の範囲にありません"
  "snow depth 0.5|$PORTAL||spacing,600\r\nsnow,0.5,20|32|垂直積雪量「0.5」が 1〜1000 cm の範囲にありません"
  "snow depth 1001|$PORTAL||spacing,600\r\nsnow,1001,20|32|垂直積雪量「1001」が 1〜1000 cm の範囲にありません"
  "snow unit 19|$PORTAL||spacing,600\r\nsnow,30,19|32|積雪の単位荷重「19」が 20〜50 N/m2/cm の範囲にありません"
  "snow unit 51|$PORTAL||spacing,600\r\nsnow,30,51|32|積雪の単位荷重「51」が 20〜50 N/m2/cm の範囲にありません"
  "snow guards 2|$PORTAL||spacing,600\r\nsnow,30,20,2|32|雪止め「2」は 1 (雪止めあり) か 0 です"
  "wind 29|$PORTAL||spacing,600\r\nwind,29,3|32|基準風速 V0「29」が 30〜46 m/s の範囲にありません"
  "wind 47|$PORTAL||spacing,600\r\nwind,47,3|32|基準風速 V0「47」が 30〜46 m/s の範囲にありません"
  "roughness 0|$PORTAL||spacing,600\r\nwind,34,0|32|地表面粗度区分「0」が 1〜4 の範囲にありません"
  "roughness 5|$PORTAL||spacing,600\r\nwind,34,5|32|地表面粗度区分「5」が 1〜4 の範囲にありません"
  "Z 0.6|$PORTAL||seismic,0.6,0.2,2|31|地震地域係数 Z「0.6」が 0.7〜1 の範囲にありません"
  "Z 1.1|$PORTAL||seismic,1.1,0.2,2|31|地震地域係数 Z「1.1」が 0.7〜1 の範囲にありません"
  "C0 0.1|$PORTAL||seismic,1,0.1,2|31|標準せん断力係数 C0「0.1」が 0.2〜1 の範囲にありません"
  "C0 1.1|$PORTAL||seismic,1,1.1,2|31|標準せん断力係数 C0「1.1」が 0.2〜1 の範囲にありません"
  "soil 0|$PORTAL||seismic,1,0.2,0|31|地盤種別「0」が 1〜3 の範囲にありません"
  "soil 4|$PORTAL||seismic,1,0.2,4|31|地盤種別「4」が 1〜3 の範囲にありません"
  "snow without spacing|$PORTAL||snow,30,20|31|積雪の荷重の算定には骨組の間隔が要ります"
  "spacing twice|$PORTAL||spacing,600\r\nspacing,600|32|骨組の間隔の行が 2 度あります"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name design script extra line cause <<<"$c"
  sed "$(printf "$script")" "$design" >case.rfd
  [ -n "$extra" ] && printf "$extra\r\n" >>case.rfd
  for command in report csv draw pdf results; do
    args=(case.rfd)
    case $command in
      csv) args+=(made.csv) ;;
      draw) args+=(made.png) ;;
      pdf) args+=(made.pdf) ;;
    esac
    rm -f made.*
    run10 "$command" "${args[@]}"
    [ $rc -eq 2 ] || fail "$name, $command: exit $rc, want 2: $(head -c 300 err.txt)"
    [ -s out.txt ] && fail "$name, $command: something on stdout"
    ls made.* .made.* >/dev/null 2>&1 && fail "$name, $command: an output was written"
    grep -qF "fremoa: case.rfd: $line 行目を読めません: " err.txt ||
      fail "$name, $command: not the file and line $line: $(head -c 300 err.txt)"
    grep -qF -- "$cause" err.txt || fail "$name, $command: cause without '$cause': $(head -c 300 err.txt)"
    grep -q $'\x1b' err.txt && fail "$name, $command: a control byte reached the message"
  done
done

# ---- calculations at the ends of the ranges: sound output or a refusal, in good time -----
# Restraints every 0.01 cm on every member: a check of tens of thousands of segments.
sed '/^lb,beam/d' "$PORTAL" >dense.rfd
printf 'lb,beam,0.01\r\nlb,left_column,0.01\r\nlb,right_column,0.01\r\n' >>dense.rfd
run10 report dense.rfd
[ $rc -eq 0 ] || fail "restraints every 0.01 cm: exit $rc: $(head -c 300 err.txt)"
grep -q '0.01 \[cm\] (指定値)、区間数 60000' out.txt || fail "restraints every 0.01 cm: no 60000 segments"

# Values in range whose ratios go beyond every meaning: the check refuses, never a sheet.
sed '6s/,46.78,36.72,7209.26,507.53,12.41,3.29,480.62,/,0.01,1000000000,0.01,0.01,0.01,0.01,0.01,/' \
  "$PORTAL" >heavy.rfd
printf 'self_weight,1\r\n' >>heavy.rfd
for command in report results; do
  run10 "$command" heavy.rfd
  [ $rc -eq 2 ] || fail "ratio beyond meaning, $command: exit $rc"
  grep -qF "fremoa: 断面検定の検定比を計算できません（1000000000000 を超えます）" err.txt ||
    fail "ratio beyond meaning, $command: $(head -c 300 err.txt)"
done

# ---- quoted input is cut and escaped ----------------------------------------------------
run10 draw --combination "$(printf 'x%.0s' {1..100000})" "$PORTAL" out.png
[ $rc -eq 2 ] || fail "long combination: exit $rc"
grep -qF "荷重の組合せ「$(printf 'x%.0s' {1..60})…」はありません" err.txt || fail "long combination: $(head -c 300 err.txt)"
[ "$(wc -c <err.txt)" -lt 1000 ] || fail "long combination: $(wc -c <err.txt) bytes of message"
run10 draw --combination $'\x1b]0;x\x07' "$PORTAL" out.png
grep -q $'\x1b' err.txt && fail "combination with ESC: passed through raw"
run10 report --encoding "$(printf 'e%.0s' {1..1000})" "$PORTAL"
[ "$(wc -c <err.txt)" -lt 400 ] || fail "long encoding: $(wc -c <err.txt) bytes of message"

# ---- a socket as the design: a Japanese cause -----------------------------------------
if python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' sock.rfd 2>/dev/null; then
  run10 report sock.rfd
  [ $rc -eq 2 ] || fail "socket: exit $rc"
  grep -qF "fremoa: 「sock.rfd」は通常のファイルではありません。" err.txt || fail "socket: $(cat err.txt)"
else
  fail "socket: could not make one"
fi

# ---- operands side by side are no number ----------------------------------------------
for expr in '2(3)' '(2)(3)' '(2)3' '2sqrt4'; do
  run10 eval "$expr"
  [ $rc -eq 2 ] || fail "eval $expr: exit $rc, printed $(cat out.txt)"
  grep -qF "の間に演算子がありません。" err.txt || fail "eval $expr: $(cat err.txt)"
done
run10 eval '2*(3)+(4)^2-sqrt(9)'
[ $rc -eq 0 ] && [ "$(cat out.txt)" = 19 ] || fail "eval with operators: exit $rc, $(cat out.txt)"

# ---- names that would start a spreadsheet formula are text in the comma text ----------
sed "$(printf '19s/^LoadObject,[^,]*,/LoadObject,=HYPERLINK("http:\\/\\/x";"y"),/;20s/^LoadObject,[^,]*,/LoadObject,+SUM(1),/;21s/^LoadObject,/LoadObject,-/')" \
  "$PORTAL" >names.rfd
for option in "" --expressions; do
  run10 csv $option names.rfd names.csv
  [ $rc -eq 0 ] || fail "formula names $option: exit $rc: $(cat err.txt)"
  iconv -f CP932 -t UTF-8 names.csv | tr -d '\r' >names.txt
  grep -q "^'=HYPERLINK(\"http://x\";\"y\"),等分布荷重," names.txt || fail "formula names $option: load list cell"
  grep -q "^'+SUM(1),集中荷重," names.txt || fail "formula names $option: second load"
  grep -q "^'-風圧力（左から）,等分布荷重," names.txt || fail "formula names $option: third load"
  grep -Eq '(^|,)(=HYPERLINK|\+SUM|-風)' names.txt && fail "formula names $option: a name as a formula"
done
# The expression sheet's own formula cells stay formulas.
grep -qx '=6\*6/2' names.txt || fail "formula names: the sheet's own formula cells changed"

# ---- every example and every fixture meant to open still opens -----------------------
for design in "$SRC"/examples/*.rfd "$SRC"/tests/*/fixtures/*.rfd; do
  run10 report "$design"
  [ $rc -eq 0 ] || fail "$design: exit $rc: $(head -c 300 err.txt)"
done

[ $failures -eq 0 ] || exit 1
