#!/usr/bin/env bash
# Starts the game in a virtual display, lets it draw for half a second of game time and checks that the picture it
# writes at quit is a real frame (not one flat colour).
set -euo pipefail
game=$1
out=$2/windowed-screenshot.png
rm -f "$out"
xvfb-run -a -s "-screen 0 1280x720x24" "$game" --quit-after 0.5 --fixed-frames --seed 1 \
  --data-dir "$2/test-data-windowed" --screenshot "$out"
test -s "$out"
# A PNG of a drawn park compresses far worse than a flat image of the same size.
size=$(stat -c %s "$out")
echo "screenshot: $size bytes"
test "$size" -gt 50000
