#!/usr/bin/env bash
# Draws the screenshots of the AppStream metainfo from the game's own frames, headless, into
# packaging/screenshots/ (1280x720 PNG, the size the metainfo gives): the start screen, the game
# room and the kitchen, each a fixed number of fixed-length frames after the start with a fixed
# seed, so that the same build draws the same pictures.
#   tools/make-screenshots.sh [OUT_DIR]
# Uses the optimised build (build/release, made if missing).
set -euo pipefail
cd "$(dirname "$0")/.."
out="${1:-packaging/screenshots}"
program=build/release/app/kindergarten
if [ ! -x "$program" ]; then
  cmake --preset release >/dev/null
  cmake --build --preset release --target kindergarten
fi
data_dir="$(mktemp -d)"
trap 'rm -rf "$data_dir"' EXIT
mkdir -p "$out"
shot() {
  local name="$1"
  shift
  rm -rf "${data_dir:?}"/*
  "$program" --headless --size 1280x720 --dt 0.02 --seed 5 --data-dir "$data_dir" "$@" \
    --screenshot "$out/$name.png" >/dev/null 2>&1
  python3 tools/png_has_content.py "$out/$name.png"
}
shot start --frames 400
shot game-room --level 1 --frames 500
shot kitchen --level 3 --frames 500
ls -l "$out"
