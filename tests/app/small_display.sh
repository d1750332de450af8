#!/usr/bin/env bash
# Starts the game on a virtual display smaller than its usual 1280 x 720 window and checks that the window
# it opened (the size of the picture it writes at quit) fits the display.
set -euo pipefail
game=$1
out=$2/small-display.png
rm -f "$out"
xvfb-run -a -s "-screen 0 640x360x24" "$game" --quit-after 0.2 --fixed-frames --seed 1 \
  --data-dir "$2/test-data-small-display" --screenshot "$out"
# A PNG's width and height are the big-endian words at bytes 16 and 20.
read -r width height < <(od -An -tu1 -j16 -N8 "$out" |
  awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
echo "window: ${width} x ${height}"
test "$width" -le 640 && test "$height" -le 360 && test "$width" -gt 0
