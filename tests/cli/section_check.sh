#!/bin/bash
# The section check through the real executable: the portal and the 20-load gable
# examples carry their grades and lengths, their sheets end with the check's block and
# its one summary line, the results carry "checks", and the picture is drawn.
# Usage: bash section_check.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
export QT_QPA_PLATFORM=offscreen

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

for name in portal gable20; do
  design="$SRC/examples/$name.rfd"
  iconv -f CP932 -t UTF-8 "$design" | tr -d '\r' >design.txt || fail "$name: not code page 932"
  grep -q '^FremoaExtension,1$' design.txt || fail "$name: no extension block"
  grep -Eq '^grade,beam,[A-Z0-9]+$' design.txt || fail "$name: no beam grade"
  grep -Eq '^grade,column,[A-Z0-9]+$' design.txt || fail "$name: no column grade"
  grep -Eq '^(lb|lkx|lky),[a-z_]+,[0-9.]+$' design.txt || fail "$name: no length"

  "$FREMOA" report "$design" >report.txt 2>err.txt || fail "$name: report exit $?, $(cat err.txt)"
  tr -d '\r' <report.txt | sed -e :a -e '/^\n*$/{$d;N;ba' -e '}' >report.lf
  grep -qx '▼断面検定' report.lf || fail "$name: no check block"
  tail -n 1 report.lf | grep -Eq '^断面検定: (すべて OK（最大検定比 [0-9]+\.[0-9]{2} |NG（)' ||
    fail "$name: the sheet does not end with the summary: $(tail -n 1 report.lf)"
  [ "$(grep -c '^断面検定: ' report.lf)" -eq 1 ] || fail "$name: not one summary line"
  "$FREMOA" report --encoding cp932 "$design" >report932.txt 2>err.txt || fail "$name: cp932 report exit $?"

  "$FREMOA" results "$design" >results.json 2>err.txt || fail "$name: results exit $?, $(cat err.txt)"
  python3 - "$name" <<'PY' || fail "$name: checks in the results"
import json, sys
doc = json.load(open("results.json", encoding="utf-8"))
checks = doc["checks"]
members = [m["name"] for m in doc["members"]]
assert list(checks) == members, (list(checks), members)
for name, c in checks.items():
    assert c["grade"] and c["F"] in (235, 295, 325), c
    assert c["ratio"]["kind"] in ("compression_bending", "tension_bending", "shear"), c
    assert c["ratio"]["combination"], c
    assert all(w["part"] in ("flange", "web", "wall") for w in c["width_thickness"]), c
PY

  "$FREMOA" draw "$design" out.png 2>err.txt || fail "$name: draw exit $?, $(cat err.txt)"
  [ "$(head -c 4 out.png | tail -c 3)" = "PNG" ] || fail "$name: draw wrote no PNG"
done

[ $failures -eq 0 ] || exit 1
echo "section check: all passed"
