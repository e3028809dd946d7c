#!/usr/bin/env bash
# `fremoa draw` fills its picture: on every example and on an 8 m x 4 m portal, the
# frame's members (the black lines above the ground line) span at least 60 % of the
# picture's width or of its height, for the moment diagram, the deflection and a
# load. The PNG is read through `convert FILE.png ppm:-`; skipped when convert is missing.
# Usage: picture_fill.sh <fremoa> <source-dir>
FREMOA="$1"
SRC="$2"
if ! command -v convert >/dev/null 2>&1; then
  echo "skipped: convert is not installed"
  exit 0
fi
source "$(dirname "${BASH_SOURCE[0]}")/common.bash"

# The 6 m x 3.5 m portal made 8 m x 4 m: its four dimensions are lines 2 to 5.
sed -e '2s/^600/800/' -e '3s/^350/400/' -e '4s/^350/400/' -e '5s/^600/800/' "$SRC/examples/portal.rfd" >portal8x4.rfd

# members_span PNG: width and height of the black drawing above the ground line.
members_span() {
  convert "$1" ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, pos = [], 0
while len(fields) < 4:  # P6, width, height, largest value
    while data[pos:pos + 1].isspace(): pos += 1
    end = pos
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[pos:end]); pos = end
pos += 1
w, h = int(fields[1]), int(fields[2])
dark = bytes(1 if v < 20 else 0 for v in range(256))
rows = []
left, right = w, -1
for y in range(min(h, 580)):
    row = data[pos + y * w * 3: pos + (y + 1) * w * 3]
    # A pixel is black when its three channels are.
    both = (int.from_bytes(row[0::3].translate(dark), "big") & int.from_bytes(row[1::3].translate(dark), "big")
            & int.from_bytes(row[2::3].translate(dark), "big"))
    if both:
        black = both.to_bytes(w, "big")
        rows.append(y)
        left = min(left, black.index(1))
        right = max(right, black.rindex(1))
print(right - left + 1 if rows else 0, rows[-1] - rows[0] + 1 if rows else 0)
'
}

for design in "$SRC/examples/portal.rfd" "$SRC/examples/gable.rfd" "$SRC/examples/gable20.rfd" portal8x4.rfd; do
  for what in "--diagram M" "--diagram deform" "--load 0"; do
    # shellcheck disable=SC2086
    if ! "$FREMOA" draw $what "$design" out.png 2>err.txt >/dev/null; then
      fail "draw $what $(basename "$design"): $(cat err.txt)"
      continue
    fi
    read -r w h < <(members_span out.png)
    if [ "$w" -lt 480 ] && [ "$h" -lt 360 ]; then
      fail "draw $what $(basename "$design"): the members span ${w}x${h} of 800x600"
    fi
  done
done
# 固定 keeps the first versions' small picture: 8 m at 0.2 px per cm is 160 px.
"$FREMOA" draw --scale fixed --load 1 portal8x4.rfd out.png 2>/dev/null || fail "draw --scale fixed"
read -r w h < <(members_span out.png)
[ "$w" -eq 161 ] || fail "the fixed picture's frame is ${w} px wide, want 161"
[ $failures -eq 0 ] || exit 1
