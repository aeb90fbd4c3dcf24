#!/usr/bin/env bash
# Installs what is missing, builds the game optimised and starts it. Arguments go to the game
# (for example: ./run.sh --size 1920x1080).
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/app/kindergarten "$@"
