#!/usr/bin/env bash
# Records a level as it plays itself: its frames at 10 per second, made into an animated picture.
#   tools/record_level.sh LEVEL [SECONDS] [OUT.gif]
# Uses the optimised build (build/release, made if missing) and ImageMagick's convert.
set -euo pipefail
cd "$(dirname "$0")/.."
level="${1:?usage: tools/record_level.sh LEVEL [SECONDS] [OUT.gif]}"
seconds="${2:-12}"
out="${3:-build/recordings/level_${level}.gif}"
program=build/release/app/kindergarten
if [ ! -x "$program" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target kindergarten
fi
frames_dir="$(mktemp -d)"
data_dir="$(mktemp -d)"
trap 'rm -rf "$frames_dir" "$data_dir"' EXIT
# 20 ms frames, every fifth one kept: 10 pictures a second of game time. The SDK's start takes
# wall-clock time, which fixed frames pass through quickly, so the black pictures before the level
# shows are left out, and the recording lasts SECONDS from there.
"$program" --headless --level "$level" --autoplay --dt 0.02 --seed 5 --size 640x360 \
  --data-dir "$data_dir" --frames 20000 --screenshot-every 5 "$frames_dir" >/dev/null 2>&1 &
pid=$!
first=""
while kill -0 "$pid" 2>/dev/null; do
  for picture in $(ls "$frames_dir" 2>/dev/null | sort); do
    [ -n "$first" ] && break
    mean=$(convert "$frames_dir/$picture" -format '%[fx:mean]' info: 2>/dev/null || echo 0)
    if awk -v m="$mean" 'BEGIN { exit !(m > 0.05) }'; then first="$picture"; else rm -f "$frames_dir/$picture"; fi
  done
  if [ -n "$first" ] && [ "$(ls "$frames_dir" | wc -l)" -ge $(( seconds * 10 )) ]; then break; fi
  sleep 0.2
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
[ -n "$first" ] || { echo "record_level: level $level never showed" >&2; exit 1; }
mkdir -p "$(dirname "$out")"
mapfile -t pictures < <(ls "$frames_dir"/*.png | sort | head -n $(( seconds * 10 )))
convert -delay 10 -loop 0 "${pictures[@]}" -layers Optimize "$out"
echo "$out: ${#pictures[@]} frames"
