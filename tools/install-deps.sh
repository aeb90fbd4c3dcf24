#!/usr/bin/env bash
# Installs the Debian packages the project builds and runs with, only those that are missing.
# Safe to run again: with everything present it returns at once.
#   --sound-tools   also the tools for regenerating the sounds (tools/gen_sounds/regenerate.sh);
#                   a build never needs them, the sounds are committed
#   --bench         also SDL's own test programs, which tests/bench/vs_sdl.sh and pss.sh measure
#                   the engine against
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  clang libclang-rt-14-dev
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev
  libsndfile1-dev
  libcurl4-openssl-dev zlib1g-dev nlohmann-json3-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core fonts-noto-cjk fonts-comfortaa fonts-wqy-microhei
  xvfb xauth
  librsvg2-bin help2man desktop-file-utils appstream dpkg-dev file python3 imagemagick lintian
)
sound_tools=(espeak-ng sox libsox-fmt-base)
bench_tools=(libsdl2-tests)
for a in "$@"; do
  case "$a" in
    --sound-tools) packages+=("${sound_tools[@]}") ;;
    --bench) packages+=("${bench_tools[@]}") ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}" >&2
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
