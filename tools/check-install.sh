#!/usr/bin/env bash
# Checks the game as a user gets it. Installs the release build into a temporary prefix, moves
# that prefix elsewhere, hides the build tree and the sources' resources, and starts the
# installed program from another folder: it must find its data beside itself and draw a frame.
# Then builds the Debian package and checks its contents, its menu entry and its metainfo.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

cmake --preset release >/dev/null
cmake --build --preset release

work=$(mktemp -d)
hidden=()
restore() {
  for pair in "${hidden[@]}"; do mv "${pair#*|}" "${pair%%|*}"; done
  hidden=()
}
trap 'restore; rm -rf "$work"' EXIT
hide() { mv "$1" "$1.hidden-by-check"; hidden+=("$1|$1.hidden-by-check"); }

cmake --install build/release --prefix "$work/prefix" >/dev/null
mv "$work/prefix" "$work/moved"
hide "$root/build/release"
hide "$root/resources"
mkdir "$work/elsewhere"
(cd "$work/elsewhere" && env -u KINDERGARTEN_RESOURCES "$work/moved/bin/kindergarten" --headless \
  --frames 120 --dt 0.016 --data-dir "$work/data" --screenshot "$work/installed.png")
restore
python3 tools/png_has_content.py "$work/installed.png"
echo "check-install: the installed program ran from elsewhere and drew its frame"

(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls -t build/release/kindergarten_*.deb | head -1)
listing=$(dpkg-deb -c "$deb")
for want in ./usr/bin/kindergarten ./usr/share/kindergarten/scenes.json \
  ./usr/share/applications/com.rodozor.kindergarten.desktop \
  ./usr/share/icons/hicolor/scalable/apps/com.rodozor.kindergarten.svg \
  ./usr/share/icons/hicolor/256x256/apps/com.rodozor.kindergarten.png \
  ./usr/share/metainfo/com.rodozor.kindergarten.metainfo.xml \
  ./usr/share/man/man6/kindergarten.6; do
  if ! grep -q " $want\$" <<<"$listing"; then
    echo "check-install: $deb lacks $want" >&2
    exit 1
  fi
done
dpkg-deb -x "$deb" "$work/deb"
desktop-file-validate "$work/deb/usr/share/applications/com.rodozor.kindergarten.desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$work/deb/usr/share/metainfo/com.rodozor.kindergarten.metainfo.xml"
fi
echo "check-install: $deb holds the program, its data, menu entry, icons, metainfo and man page"
echo "check-install: depends on $(dpkg-deb -f "$deb" Depends)"
