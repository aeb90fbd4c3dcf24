#!/usr/bin/env bash
# The engine's sprites against SDL's own testsprite2 (Debian's libsdl2-tests), pairwise, in one
# Xvfb window of the same size, with the same render driver and a 48 px sprite: for each driver
# (opengl, software) and count (1000, 10000) it runs PAIRS alternating pairs and prints the
# median of the pairs' fps ratios (engine / SDL). Also the start-up ratio against a bare SDL2
# program. Needs the bench build (cmake --preset bench && cmake --build --preset bench).
# Usage: tests/bench/vs_sdl.sh [PAIRS] [SECONDS] [PARTS]; PARTS is "sprites startup" (both, the
# default) or one of them.
set -euo pipefail
cd "$(dirname "$0")/../.."
pairs=${1:-3}
seconds=${2:-5}
parts=${3:-sprites startup}
size=1280x720
work=$(mktemp -d)
. tests/bench/window_bench.sh
require_programs vs_sdl "$bench/sprites_window" "$bench/bare_window" "$testsprite"
start_display
make_ball "$work/ball.bmp"

engine_fps() {  # driver count
  SDL_RENDER_DRIVER=$1 "$bench/sprites_window" "$2" "$seconds" "$size" 2>/dev/null |
    sed -n 's/.* \([0-9.]*\) fps$/\1/p'
}
# testsprite2 prints its rate when its frame count is reached and may then hang in its exit
# under Xvfb, so it is stopped once the line is there. Its frame count comes from the engine's
# rate, so that both run about as long.
sdl_fps() {  # driver count frames
  local out="$work/ts.out"
  (cd "$(dirname "$testsprite")" && exec "$testsprite" --renderer "$1" --geometry "$size" \
    --iterations "$3" "$2" "$work/ball.bmp") >"$out" 2>&1 &
  local pid=$!
  for _ in $(seq 1 $((seconds * 40 + 200))); do
    grep -q "frames per second" "$out" && break
    sleep 0.1
  done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  sed -n 's/.*INFO: \([0-9.]*\) frames per second.*/\1/p' "$out" | head -1
}
median() { sort -g | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

echo "vs_sdl: $size, 48 px sprites, $pairs pairs of ${seconds} s, medians"
drivers="opengl software"
case " $parts " in *" sprites "*) ;; *) drivers="" ;; esac
for driver in $drivers; do
  for count in 1000 10000; do
    ratios=""
    for _ in $(seq 1 "$pairs"); do
      e=$(engine_fps "$driver" "$count")
      frames=$(awk -v f="$e" -v s="$seconds" 'BEGIN {n = int(f * s); print (n < 30) ? 30 : n}')
      s=$(sdl_fps "$driver" "$count" "$frames")
      ratios+="$(awk -v e="$e" -v s="$s" 'BEGIN {printf "%.3f", (s > 0) ? e / s : 0}')"$'\n'
      echo "  $driver $count: engine $e fps, testsprite2 $s fps"
    done
    echo "$driver $count sprites: engine/testsprite2 = $(printf '%s' "$ratios" | median)x"
  done
done

# Start-up: process start to the first presented frame, engine program against a bare SDL2
# program that opens a window and a renderer, clears and presents. Both print the wall-clock time
# of their first present and the CPU time their process had used by then (all threads; a busy
# machine inflates it far less than the wall clock); the whole run, the exit included, is timed too.
startup() {  # program args...  ->  "first total cpu" in microseconds, microseconds, milliseconds
  local t0 t1 line first cpu
  t0=$(date +%s%N)
  line=$("$@" 2>&1 | grep -m1 'first frame .* at unix time' || true)
  t1=$(date +%s%N)
  first=$(sed -n 's/.* at unix time \([0-9.]*\) s.*/\1/p' <<<"$line")
  cpu=$(sed -n 's/.*, \([0-9.]*\) ms process.*/\1/p' <<<"$line")
  awk -v f="$first" -v t0="$t0" -v t1="$t1" -v c="${cpu:-0}" \
    'BEGIN {printf "%d %d %s\n", (f * 1e9 - t0) / 1000, (t1 - t0) / 1000, c}'
}
prog=build/bench/app/kindergarten
if [ -x "$prog" ] && [[ " $parts " == *" startup "* ]]; then
  ratios=""
  totals=""
  cpus=""
  for _ in $(seq 1 $((pairs * 3))); do
    read -r k kt kc < <(startup "$prog" --frames 1 --data-dir "$work/data")
    read -r b bt bc < <(startup "$bench/bare_window" 1)
    ratios+="$(awk -v k="$k" -v b="$b" 'BEGIN {printf "%.3f", k / b}')"$'\n'
    totals+="$(awk -v k="$kt" -v b="$bt" 'BEGIN {printf "%.3f", k / b}')"$'\n'
    cpus+="$(awk -v k="$kc" -v b="$bc" 'BEGIN {printf "%.3f", (b > 0) ? k / b : 0}')"$'\n'
    echo "  start-up: first frame kindergarten $((k / 1000)) ms, bare SDL2 window $((b / 1000)) ms;" \
      "with the exit $((kt / 1000)) and $((bt / 1000)) ms; CPU by the first frame $kc and $bc ms"
  done
  echo "load average: $(cut -d' ' -f1-3 /proc/loadavg)"
  echo "start-up to the first presented frame: kindergarten/bare = $(printf '%s' "$ratios" | median)x"
  echo "start-up to the first frame and exit: kindergarten/bare = $(printf '%s' "$totals" | median)x"
  echo "CPU of the process by the first frame: kindergarten/bare = $(printf '%s' "$cpus" | median)x"
fi
