#!/usr/bin/env bash
# frame-cost.sh GAME [PRESETS] [SIZES] [BOTS]
# What a frame of the game costs the machine under Mesa's software rasteriser in a virtual display, beside
# glxgears at the same size in the same run: the rasteriser's floor for a window of that size. The figure is
# CPU time per frame (every thread of the game and of the display), not wall time, which depends on the
# cores: each game figure is the CPU of a long run less a short one, over the frames between them.
#   bench/render/frame-cost.sh build/kickturn "low medium high" "1280x720 1920x1080" "0 9"
# PRESETS "-" runs the game without --quality (a build that has none). Set LP_NUM_THREADS to fix the
# rasteriser's threads; the header line prints it with the cores and the load.
set -euo pipefail
game=$(realpath "$1")
presets=${2:-low medium high}
sizes=${3:-1280x720 1920x1080}
bots=${4:-0 9}
short=1 long=6  # seconds of game time at 60 frames a second
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export LP_NUM_THREADS=${LP_NUM_THREADS:-4} vblank_mode=0
echo "# LP_NUM_THREADS=$LP_NUM_THREADS cores=$(nproc) load=$(cut -d' ' -f1-3 /proc/loadavg)"
echo "# size preset bots game_cpu_ms_per_frame glxgears_cpu_ms_per_frame ratio"

# CPU seconds (user + system, children included) of one command.
cpu() {
  local TIMEFORMAT='%U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ print $1 + $2 }'
}

game_run() {  # SIZE PRESET BOTS SECONDS
  local quality=()
  [ "$2" != - ] && quality=(--quality "$2")
  rm -rf "$work/data"
  cpu xvfb-run -a -s "-screen 0 $1x24" "$game" --window "$1" --fixed-frames --seed 1 --bots "$3" \
    --data-dir "$work/data" --quit-after "$4" "${quality[@]}"
}

for size in $sizes; do
  # glxgears reports its frames every five seconds: two reports, and the CPU of the whole run over them.
  gears_cpu=$(cpu xvfb-run -a -s "-screen 0 ${size}x24" sh -c \
    "timeout -s INT 10.5 glxgears -geometry $size >'$work/gears' 2>&1; true")
  frames=$(grep -o '^[0-9]* frames' "$work/gears" | awk '{ n += $1 } END { print n }')
  gears=$(awk -v c="$gears_cpu" -v n="$frames" 'BEGIN { printf "%.2f", c * 1000 / (n * 10.5 / 10) }')
  for preset in $presets; do
    for n in $bots; do
      a=$(game_run "$size" "$preset" "$n" "$short")
      b=$(game_run "$size" "$preset" "$n" "$long")
      ms=$(awk -v a="$a" -v b="$b" -v f=$(( (long - short) * 60 )) 'BEGIN { printf "%.1f", (b - a) * 1000 / f }')
      echo "$size $preset $n $ms $gears $(awk -v g="$gears" -v m="$ms" 'BEGIN { printf "%.1f", m / g }')"
    done
  done
done
