#!/usr/bin/env bash
# Memory in a window: the proportional set size (PSS, /proc/<pid>/smaps_rollup) of SDL's
# testsprite2 with 1000 48 px sprites, of the engine's sprites_window with the same, and of the
# game playing itself, each sampled after it has run a while in one Xvfb window of the same size
# and render driver. The game also says, at exit, how many bytes of rasters it held on the device
# (--frame-times): the target is PSS(game) <= PSS(testsprite2) + those bytes.
# Needs the bench build and libsdl2-tests (tools/install-deps.sh --bench).
# Usage: tests/bench/pss.sh [SECONDS] [DRIVER]; PSS_GAME=path measures another build of the game
# (two builds compared in turns, the machine's load and what testsprite2 shares move less).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-8}
driver=${2:-opengl}
size=1280x720
prog=${PSS_GAME:-build/bench/app/kindergarten}
work=$(mktemp -d)
. tests/bench/window_bench.sh
require_programs pss "$bench/sprites_window" "$prog" "$testsprite"
start_display
export SDL_RENDER_DRIVER=$driver
# Without a sound output the game plays silently and decodes nothing: SDL's disk driver (to
# /dev/null) runs the mixer in real time instead, so the figure includes the sound.
if [ -z "${SDL_AUDIODRIVER:-}" ] && ! ls /dev/snd/pcm* >/dev/null 2>&1 &&
  [ ! -S "${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/pulse/native" ] &&
  [ ! -S "${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/pipewire-0" ]; then
  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/dev/null
fi

pss_kib() { awk '/^Pss:/ {print $2}' "/proc/$1/smaps_rollup"; }

# Starts a program in the background, samples its PSS after `seconds`, then asks it to stop
# (SIGTERM is a quit request to SDL programs) and waits a moment before forcing it.
sample() {  # out program args...
  local out=$1
  shift
  "$@" >"$out" 2>&1 &
  local pid=$!
  sleep "$seconds"
  local kib
  kib=$(pss_kib "$pid")
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  echo "$kib"
}

make_ball "$work/ball.bmp"
ts=$(cd "$(dirname "$testsprite")" &&
  sample "$work/ts.out" "$testsprite" --renderer "$driver" --geometry "$size" 1000 "$work/ball.bmp")
sw=$(sample "$work/sw.out" "$bench/sprites_window" 1000 $((seconds + 5)) "$size")
game=$(sample "$work/game.out" "$prog" --autoplay --frame-times --size "$size" --data-dir "$work/data")
held=$(sed -n 's/^textures held: \([0-9.]*\) MiB$/\1/p' "$work/game.out")
frames=$(grep '^frame cpu:' "$work/game.out" || true)

echo "pss: $size, $driver driver, sound ${SDL_AUDIODRIVER:-default}, sampled after ${seconds} s"
echo "testsprite2 1000 sprites: $((ts / 1024)) MiB"
echo "sprites_window 1000 sprites: $((sw / 1024)) MiB ($(awk -v a="$sw" -v b="$ts" 'BEGIN {printf "%.2f", a / b}')x testsprite2)"
echo "kindergarten autoplay: $((game / 1024)) MiB, rasters held at exit ${held:-?} MiB"
awk -v g="$game" -v t="$ts" -v h="${held:-0}" 'BEGIN {
  printf "kindergarten / (testsprite2 + rasters held) = %.2fx\n", g / (t + h * 1024) }'
if [ -n "$frames" ]; then echo "kindergarten $frames"; fi
