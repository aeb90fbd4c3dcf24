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
# 20 ms frames, every fifth one kept: 10 pictures a second of game time. The first three seconds
# (the SDK's start and the fade-in) are left out.
"$program" --headless --level "$level" --autoplay --dt 0.02 --seed 5 --size 640x360 \
  --data-dir "$data_dir" --frames $(( (seconds + 3) * 50 )) --screenshot-every 5 "$frames_dir" \
  >/dev/null 2>&1
mkdir -p "$(dirname "$out")"
mapfile -t pictures < <(ls "$frames_dir"/*.png | sort | tail -n +31)
convert -delay 10 -loop 0 "${pictures[@]}" -layers Optimize "$out"
echo "$out: ${#pictures[@]} frames"
