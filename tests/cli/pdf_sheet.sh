#!/bin/bash
# fremoa pdf on the three examples: A4 pages, every value of every moment list on paper,
# the header and "n / N" on every page, no word in the 15 mm margins, no blank page, the
# font embedded; fremoa draw --scale; and bad input refused with a message.
# Usage: bash pdf_sheet.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
export QT_QPA_PLATFORM=offscreen

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

for name in portal gable gable20; do
  design="$SRC/examples/$name.rfd"
  "$FREMOA" pdf "$design" "$name.pdf" 2>err.txt || { fail "$name: pdf exit $?: $(cat err.txt)"; continue; }
  "$FREMOA" report "$design" >"$name.report" || fail "$name: report"
  case $name in portal) words="門型ラーメン柱脚ピン" ;; *) words="山形ラーメン柱脚ピン" ;; esac

  pages=$(pdfinfo "$name.pdf" | awk '/^Pages:/ {print $2}')
  pdfinfo "$name.pdf" | grep -Eq '^Page size: +595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts \(A4\)' ||
    fail "$name: not A4 portrait: $(pdfinfo "$name.pdf" | grep 'Page size')"
  pdffonts "$name.pdf" | grep -Eq 'IPAGothic.* yes +(yes|no) +(yes|no) +[0-9]+ +[0-9]+ *$' ||
    fail "$name: IPA Gothic not embedded: $(pdffonts "$name.pdf")"
  [ "${pages:-0}" -ge 2 ] || fail "$name: $pages pages"

  # Every page: the header (file, frame type, a date), its own "n / N", and something
  # besides them (no blank page).
  for ((p = 1; p <= pages; p++)); do
    pdftotext -layout -f $p -l $p "$name.pdf" page.txt
    grep -q "$name.rfd" page.txt || fail "$name p$p: no file name"
    grep -q "$words" page.txt || fail "$name p$p: no frame type"
    grep -Eq '[0-9]{4}年[0-9]{1,2}月[0-9]{1,2}日' page.txt || fail "$name p$p: no date"
    grep -Eq "^ *$p / $pages *$" page.txt || fail "$name p$p: no footer '$p / $pages'"
    body=$(grep -v -e "$name.rfd" -e "^ *$p / $pages *$" page.txt | tr -d ' \f\n')
    [ -n "$body" ] || fail "$name p$p: blank page"
  done

  # Page 1 shows the moment diagram of the combination that holds the largest ratio of
  # the check (全荷重 for a design without cases), named in its heading.
  "$FREMOA" results "$design" >results.json 2>err.txt || fail "$name: results: $(cat err.txt)"
  governing=$(python3 - <<'PY'
import json
checks = json.load(open("results.json", encoding="utf-8"))["checks"].values()
ratios = [c["ratio"] for c in checks if "ratio" in c]
print(max(ratios, key=lambda r: r["value"])["combination"] if ratios else "全荷重")
PY
)
  pdftotext -layout -f 1 -l 1 "$name.pdf" page1.txt
  grep -qF "▼モーメント図（$governing）" page1.txt || fail "$name p1: no heading for $governing: $(grep 'モーメント図' page1.txt)"

  # Every list value, as often as the lists have it, in table rows led by their place.
  pdftotext -layout "$name.pdf" all.txt
  python3 - "$name.report" all.txt <<'PY' || fail "$name: moment lists incomplete"
import collections, re, sys
report = open(sys.argv[1], encoding="utf-8").read().replace("\r", "").split("\n")
sheet = open(sys.argv[2], encoding="utf-8").read()
want = collections.Counter()
lists = 0
for i, line in enumerate(report):
    if line.startswith("▼") and "のモーメント一覧(pt/5cm)" in line:
        lists += 1
        values = report[i + 1].split(",")
        want.update(values)
        rows = (len(values) + 9) // 10
        last = "%.2f" % ((rows - 1) * 0.5)
        if not re.search(r"^\s*%s\s" % re.escape(last), sheet, re.M):
            print("no row at", last, "for", line); sys.exit(1)
have = collections.Counter(sheet.split())
missing = {v: n - have[v] for v, n in want.items() if have[v] < n}
if lists == 0 or missing:
    print("lists", lists, "missing", dict(list(missing.items())[:10])); sys.exit(1)
PY

  # The tables are set as tables: every number of ▼荷重の組合せ and ▼設計用の値 stands
  # whole on one line, and a table that runs over a page starts the next with its head.
  python3 - "$name.report" "$name.pdf" <<'PY' || fail "$name: tables not set whole"
import collections, re, subprocess, sys
report = open(sys.argv[1], encoding="utf-8").read().replace("\r", "").split("\n")
pages = subprocess.run(["pdftotext", "-layout", sys.argv[2], "-"], capture_output=True, text=True).stdout.split("\f")
number = re.compile(r"^-?\d+(\.\d+)?$")
want = collections.Counter()
block = None
for line in report:
    if line.startswith("▼"):
        block = line if line in ("▼荷重の組合せ", "▼設計用の値") else None
        continue
    if block and line:
        want.update(c for c in line.split(",") if number.match(c))
have = collections.Counter(w for page in pages for line in page.split("\n") for w in line.split())
missing = {v: n - have[v] for v, n in want.items() if have[v] < n}
if missing:
    print("numbers not whole on a line:", dict(list(missing.items())[:10])); sys.exit(1)
# A page that begins inside a table begins with the table's head: its first line is never a
# row (a combination, a moment list's place, a member's forces or design values).
row = re.compile(r"^\s*(長期|短期|\d+\.\d\d\s+-?\d|(左柱|右柱|梁|左梁|右梁)\s+([A-E]|長期|短期)\s)")
for p, page in enumerate(pages[1:], start=2):
    body = [l for l in page.split("\n")[1:] if l.strip()]
    if body and row.match(body[0]):
        print("page", p, "starts with a row and no head:", body[0]); sys.exit(1)
PY

  # No word in the margins: 15 mm is 42.52 pt of the 595.28 x 841.89 pt page.
  pdftotext -bbox "$name.pdf" bbox.html
  out=$(grep -o '<word xMin="[^"]*" yMin="[^"]*" xMax="[^"]*" yMax="[^"]*">[^<]*' bbox.html |
    sed -E 's/<word xMin="([^"]*)" yMin="([^"]*)" xMax="([^"]*)" yMax="([^"]*)">(.*)/\1 \2 \3 \4 \5/' |
    awk '$1 < 42.52 || $2 < 42.52 || $3 > 595.28 - 42.52 || $4 > 841.89 - 42.52' | head -3)
  [ -z "$out" ] || fail "$name: words in the margin: $out"
done

# The portal's sheet: the diagram's values are words of page 1.
pdftotext -layout -f 1 -l 1 portal.pdf p1.txt
grep -q '曲げモーメント' p1.txt || fail "portal p1: no moment diagram"

# A decimal comma in the user's locale changes nothing on paper.
if locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  LC_ALL=de_DE.UTF-8 "$FREMOA" pdf "$SRC/examples/portal.rfd" comma.pdf || fail "pdf under a decimal-comma locale"
  pdftotext -layout portal.pdf point.txt
  pdftotext -layout comma.pdf comma.txt
  cmp -s point.txt comma.txt || fail "pdf: a decimal-comma locale changes the sheet: $(diff point.txt comma.txt | head -4)"
fi

# --expressions gives a sheet too.
"$FREMOA" pdf --expressions "$SRC/examples/portal.rfd" expr.pdf || fail "pdf --expressions"
[ -s expr.pdf ] || fail "pdf --expressions: no file"

# ---- draw --scale ------------------------------------------------------------------
"$FREMOA" draw "$SRC/examples/portal.rfd" auto.png || fail "draw auto"
"$FREMOA" draw --scale fixed "$SRC/examples/portal.rfd" fixed.png || fail "draw --scale fixed"
"$FREMOA" draw --scale auto "$SRC/examples/portal.rfd" auto2.png || fail "draw --scale auto"
cmp -s auto.png auto2.png || fail "draw: auto is not the default"
cmp -s auto.png fixed.png && fail "draw: fixed and auto are the same picture"

# ---- draw --combination ------------------------------------------------------------
"$FREMOA" draw --combination "短期 暴風時 右から" "$SRC/examples/portal.rfd" right.png || fail "draw --combination"
"$FREMOA" draw --combination "短期 暴風時 左から" "$SRC/examples/portal.rfd" left.png || fail "draw --combination left"
"$FREMOA" draw --combination "全荷重" "$SRC/examples/portal.rfd" all.png || fail "draw --combination 全荷重"
cmp -s all.png auto.png || fail "draw: 全荷重 is not the plain diagram"
cmp -s left.png right.png && fail "draw: both wind directions give the same picture"
cmp -s left.png auto.png && fail "draw: a combination gives the picture of all loads"

# ---- bad input ---------------------------------------------------------------------
expect_refused "pdf without output" pdf "$SRC/examples/portal.rfd"
expect_refused "pdf unknown option" pdf --landscape "$SRC/examples/portal.rfd" x.pdf
expect_refused "pdf missing file" pdf nothere.rfd x.pdf
[ -e x.pdf ] && fail "pdf: a refused command left a file"
expect_refused "draw bad scale" draw --scale big "$SRC/examples/portal.rfd" y.png
expect_refused "draw scale without value" draw "$SRC/examples/portal.rfd" y.png --scale
grep -q 'auto' err.txt || fail "draw --scale: message does not name the choices"
expect_refused "draw unknown combination" draw --combination "短期 積雪時" "$SRC/examples/portal.rfd" y.png
grep -q '「長期」、「短期 暴風時 左から」' err.txt || fail "draw --combination: message does not list the names: $(cat err.txt)"
[ -e y.png ] && fail "draw: a refused combination left a file"
expect_refused "draw combination without name" draw "$SRC/examples/portal.rfd" y.png --combination
expect_refused "draw load and combination" draw --load 0 --combination 長期 "$SRC/examples/portal.rfd" y.png

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "pdf_sheet: ok"
