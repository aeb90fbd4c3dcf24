#!/usr/bin/env bash
# Checks the game as a user gets it. Installs the release build into a temporary prefix, moves
# that prefix elsewhere, hides the build tree and the sources' resources, and starts the
# installed program from another folder: it must find its data beside itself and draw a frame.
# Then installs into a home-like prefix (~/.local of a fresh home that holds an earlier version's
# player folder), starts the game there with its default data folder, uninstalls with the
# documented command and checks that nothing is left but the player's folder, outside the
# installed tree. Then builds the Debian package and checks its contents, lintian's verdict, its
# menu entry and its metainfo.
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

# A home-like prefix. The earlier versions' player folder is the installed data's folder too.
home="$work/home"
mkdir -p "$home/.local/share/kindergarten"
echo '{"check-install marker":7}' >"$home/.local/share/kindergarten/prefs.json"
cmake --install build/release --prefix "$home/.local" --strip >/dev/null
(cd "$work/elsewhere" && env -u KINDERGARTEN_RESOURCES -u XDG_DATA_HOME -u XDG_STATE_HOME \
  HOME="$home" "$home/.local/bin/kindergarten" --headless --frames 120 --dt 0.016 >/dev/null 2>&1)
player="$home/.local/share/com.rodozor.kindergarten"
grep -q '"check-install marker"' "$player/prefs.json" || {
  echo "check-install: the earlier player's preferences did not reach $player" >&2
  exit 1
}
# Everything in the installed data folder is what the install wrote.
stray=$(comm -23 <(find "$home/.local/share/kindergarten" -type f | sort) \
  <(sort build/release/install_manifest.txt))
if [ -n "$stray" ]; then
  echo "check-install: files in the installed data that the install did not write:" >&2
  echo "$stray" >&2
  exit 1
fi
# Deleting the player's folder resets the game, which starts again as for a new player.
rm -r "$player"
(cd "$work/elsewhere" && env -u KINDERGARTEN_RESOURCES -u XDG_DATA_HOME -u XDG_STATE_HOME \
  HOME="$home" "$home/.local/bin/kindergarten" --headless --frames 120 --dt 0.016 >/dev/null 2>&1)
[ -d "$player" ] || {
  echo "check-install: the game made no new player's folder after the old one was deleted" >&2
  exit 1
}
cmake --build build/release --target uninstall >/dev/null
left=$(cd "$home" && find . -mindepth 1 | grep -v -e '^\./\.local$' -e '^\./\.local/share$' \
  -e '^\./\.local/share/com\.rodozor\.kindergarten\(/\|$\)' || true)
if [ -n "$left" ]; then
  echo "check-install: left after the uninstall besides the player's folder:" >&2
  echo "$left" >&2
  exit 1
fi
echo "check-install: a ~/.local install kept the player's folder apart and its uninstall left only that"

(cd build/release && cpack -G DEB >/dev/null)
deb=$(ls -t build/release/kindergarten_*.deb | head -1)
listing=$(dpkg-deb -c "$deb")
for want in ./usr/games/kindergarten ./usr/share/kindergarten/scenes.json \
  ./usr/share/applications/com.rodozor.kindergarten.desktop \
  ./usr/share/icons/hicolor/scalable/apps/com.rodozor.kindergarten.svg \
  ./usr/share/icons/hicolor/256x256/apps/com.rodozor.kindergarten.png \
  ./usr/share/metainfo/com.rodozor.kindergarten.metainfo.xml \
  ./usr/share/man/man6/kindergarten.6.gz ./usr/share/doc/kindergarten/copyright \
  ./usr/share/doc/kindergarten/changelog.gz; do
  if ! grep -q " $want\$" <<<"$listing"; then
    echo "check-install: $deb lacks $want" >&2
    exit 1
  fi
done
lintian --fail-on error,warning "$deb"
dpkg-deb -x "$deb" "$work/deb"
# The packaged program, stripped and in usr/games, still finds its data in usr/share.
env -u KINDERGARTEN_RESOURCES "$work/deb/usr/games/kindergarten" --headless --frames 120 \
  --dt 0.016 --data-dir "$work/deb-data" --screenshot "$work/deb.png" >/dev/null 2>&1
python3 tools/png_has_content.py "$work/deb.png"
desktop-file-validate "$work/deb/usr/share/applications/com.rodozor.kindergarten.desktop"
appstreamcli validate --no-net "$work/deb/usr/share/metainfo/com.rodozor.kindergarten.metainfo.xml"
# The metainfo's screenshots are the game's own frames, drawn by tools/make-screenshots.sh.
for shot in $(grep -o '[^/]*\.png</image>' packaging/com.rodozor.kindergarten.metainfo.xml); do
  python3 tools/png_has_content.py "packaging/screenshots/${shot%</image>}" >/dev/null
done
for section in FILES ENVIRONMENT "EXIT STATUS" KEYS; do
  if ! zcat "$work/deb/usr/share/man/man6/kindergarten.6.gz" | grep -q "^\.SH \"\?$section"; then
    echo "check-install: the man page has no $section section" >&2
    exit 1
  fi
done
echo "check-install: $deb holds the program, its data, menu entry, icons, metainfo and man page"
echo "check-install: lintian, desktop-file-validate and appstreamcli validate found nothing"
echo "check-install: depends on $(dpkg-deb -f "$deb" Depends)"
echo "check-install: recommends $(dpkg-deb -f "$deb" Recommends)"
