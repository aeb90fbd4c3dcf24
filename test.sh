#!/usr/bin/env bash
# Installs what is missing, builds the debug configuration (sanitizers on, warnings as errors) and
# runs every test.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci -j "$(nproc)"
