#!/bin/bash
# The file rules through the real executable: odd files as the design file are refused
# at once with a message naming them, an output that is the input is refused, and the
# outputs go through links and keep their permissions.
# Usage: bash files.sh <path-of-fremoa> <source-dir>
set -u
FREMOA=${1:?path of fremoa}
SRC=${2:?source folder}
DESIGN="$SRC/tests/portal/fixtures/portal_600x300.rfd"
export QT_QPA_PLATFORM=offscreen

source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# A command that must end within ten seconds with exit 2 and a message on stderr
# containing the given text.
expect_refused() {
  local what=$1 text=$2
  shift 2
  timeout 10 "$FREMOA" "$@" >out.txt 2>err.txt
  local rc=$?
  [ $rc -eq 124 ] && { fail "$what: still running after 10 s"; return; }
  [ $rc -eq 2 ] || fail "$what: exit $rc, want 2"
  grep -qF -- "$text" err.txt || fail "$what: message without '$text': $(head -c 300 err.txt)"
}

# ---- reads -------------------------------------------------------------------------
mkfifo pipe.rfd
expect_refused "FIFO" "「pipe.rfd」は通常のファイルではありません。" report pipe.rfd
expect_refused "device" "「/dev/zero」は通常のファイルではありません。" report /dev/zero
mkdir folder.rfd
expect_refused "folder" "「folder.rfd」はフォルダーです。" report folder.rfd
truncate -s 2G sparse.rfd
expect_refused "2 GB file" "ファイル「sparse.rfd」は大き過ぎます（1 MB まで）。" report sparse.rfd
{ cat "$DESIGN"; printf 'garbage\r\n'; } >trailing.rfd
expect_refused "content after the loads" "最後の荷重の行の後に余分な内容があります: 「garbage」" report trailing.rfd
{ cat "$DESIGN"; printf '\r\n'; } >blank.rfd
"$FREMOA" report blank.rfd >/dev/null 2>err.txt || fail "a blank line after the loads: $(cat err.txt)"

# A long bad line is quoted by its beginning only.
{ head -n 1 "$DESIGN"; head -c 500000 /dev/zero | tr '\0' '7'; printf 'x\r\n'; tail -n +3 "$DESIGN"; } >long.rfd
expect_refused "long bad line" "fremoa: long.rfd: 2 行目を読めません: '" report long.rfd
[ "$(wc -c <err.txt)" -lt 400 ] || fail "long bad line: $(wc -c <err.txt) bytes of message"

# An escape sequence in a load name never reaches the terminal.
sed $'s/^LoadObject,[^,]*,/LoadObject,\x1b[2J,/' "$DESIGN" >escape.rfd
expect_refused "escape in a load name" "荷重名に制御文字は使えません" report escape.rfd
grep -q $'\x1b' err.txt && fail "escape in a load name: passed through raw"

# ---- outputs -----------------------------------------------------------------------
cp "$DESIGN" design.rfd
expect_refused "csv over its input" "は読み込むファイルそのものです" csv design.rfd design.rfd
expect_refused "draw over its input" "は読み込むファイルそのものです" draw design.rfd ./design.rfd
ln -s design.rfd alias.csv
expect_refused "csv over its input by a link" "は読み込むファイルそのものです" csv design.rfd alias.csv
cmp -s design.rfd "$DESIGN" || fail "the design file was changed"

# A link as the output is written through; an old private file stays private.
mkdir real
: >real/out.csv
chmod 600 real/out.csv
ln -s real/out.csv link.csv
"$FREMOA" csv design.rfd link.csv 2>err.txt || fail "csv through a link: $(cat err.txt)"
[ -L link.csv ] || fail "csv through a link: the link was replaced"
[ -s real/out.csv ] || fail "csv through a link: nothing written"
[ "$(stat -c %a real/out.csv)" = 600 ] || fail "csv: permissions now $(stat -c %a real/out.csv)"
[ "$(ls -A real)" = out.csv ] || fail "csv: left behind: $(ls -A real)"

[ $failures -eq 0 ] || { echo "$failures failure(s)" >&2; exit 1; }
echo "files: all passed"
