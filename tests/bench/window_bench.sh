# Shared by the benchmarks that measure in a window (vs_sdl.sh, pss.sh); sourced, not run.
# Needs $work (a temporary folder) set by the caller.

bench=build/bench/tests/bench
testsprite=/usr/libexec/installed-tests/SDL2/testsprite2

# Exits with 2 naming the first of the programs that is not built or installed.
require_programs() {  # caller program...
  local who=$1
  shift
  for f in "$@"; do
    [ -x "$f" ] || { echo "$who: $f is missing" >&2; exit 2; }
  done
}

# An Xvfb display of our own when none is set, on a number the server finds free (two benchmarks
# on one fixed number would share a display, and the first to exit would close it under the
# other's programs); stopped at exit with the temporary folder.
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
start_display() {
  trap cleanup EXIT
  if [ -z "${DISPLAY:-}" ]; then
    local fifo="$work/display"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1920x1080x24 3>"$fifo" >/dev/null 2>&1 &
    xvfb_pid=$!
    local number
    read -r number <"$fifo"
    export DISPLAY=":$number"
  fi
}

# A 48 x 48 orange ball as a 24-bit BMP, the picture testsprite2 moves.
make_ball() {  # file
  python3 - "$1" <<'PY'
import struct, sys
w = h = 48
rows = b""
for y in range(h):
    for x in range(w):
        inside = (x - 23.5) ** 2 + (y - 23.5) ** 2 <= 23 ** 2
        rows += bytes([0x1C, 0x9F, 0xFF]) if inside else bytes([0, 0, 0])
head = struct.pack("<2sIHHI", b"BM", 54 + len(rows), 0, 0, 54)
info = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 24, 0, len(rows), 2835, 2835, 0, 0)
open(sys.argv[1], "wb").write(head + info + rows)
PY
}
