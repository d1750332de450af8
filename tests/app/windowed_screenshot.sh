#!/usr/bin/env bash
# windowed_screenshot.sh GAME OUTDIR [WIDTHxHEIGHT]
# Starts the game in a virtual display (1280x720 unless given), lets it draw for half a second of game time
# and checks that the picture it writes at quit is a real frame (not one flat colour) of a window that fits
# the display.
set -euo pipefail
game=$1
screen=${3:-1280x720}
out=$2/windowed-screenshot-$screen.png
rm -f "$out"
xvfb-run -a -s "-screen 0 ${screen}x24" "$game" --quit-after 0.5 --fixed-frames --seed 1 \
  --data-dir "$2/test-data-windowed-$screen" --screenshot "$out"
test -s "$out"
# A PNG of a drawn park compresses far worse than a flat image of the same size.
size=$(stat -c %s "$out")
# A PNG's width and height are the big-endian words at bytes 16 and 20.
read -r width height < <(od -An -tu1 -j16 -N8 "$out" |
  awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
echo "screenshot: $size bytes, $width x $height"
test "$size" -gt 50000
test "$width" -le "${screen%x*}" && test "$height" -le "${screen#*x}"
