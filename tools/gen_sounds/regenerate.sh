#!/usr/bin/env bash
# Regenerates every sound of the game under resources/Saund/ (see README.md beside this script).
# Needs espeak-ng for the spoken cheers: tools/install-deps.sh --sound-tools installs it.
set -euo pipefail

root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${1:-$root/build/gen_sounds}"

command -v espeak-ng >/dev/null || { echo "regenerate: espeak-ng is missing" >&2; exit 1; }

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKG_BUILD_TESTS=OFF -DKG_BUILD_BENCH=OFF -DKG_BUILD_EXAMPLES=OFF >/dev/null
cmake --build "$build" --target gen_sounds -j 6 >/dev/null

voices="$(mktemp -d)"
trap 'rm -rf "$voices"' EXIT
# A young, high voice, slightly quick; the generator raises it further. Words a child shouts
# in any language.
speak() { espeak-ng -v en-us+f5 -p 99 -s "$2" -a 150 -w "$voices/$1.wav" "$3"; }
speak yay 150 "Yay!"
speak wow 140 "Wow!"
speak hooray 160 "Hooray!"
speak yippee 170 "Yippee!"
speak wheee 120 "Wheeeee!"
speak yeah 150 "Yeah!"

"$build/tools/gen_sounds/gen_sounds" --game "$root/resources" "$voices"
