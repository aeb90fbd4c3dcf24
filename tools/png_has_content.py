#!/usr/bin/env python3
"""Exit 0 when a PNG shows a picture: at least a few distinct colours and not one flat fill.

With --region X0 Y0 X1 Y1 RRGGBB MIN (fractions of the picture, a colour, a count): exit 0 when
at least MIN pixels of that region are within a small distance of the colour (an overlay drawn
where it belongs). Used by the install check and the program's end-to-end tests. Standard library
only; reads 8-bit RGB and RGBA PNGs without interlacing, which is what the program writes."""
import struct
import sys
import zlib


def pixels(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unsupported PNG kind")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    prev = bytearray(stride)
    rows = []
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        prev = line
    return width, height, channels, rows


def region_count(path, x0, y0, x1, y1, colour, tolerance=24):
    width, height, channels, rows = pixels(path)
    want = bytes.fromhex(colour)
    count = 0
    for row in rows[int(y0 * height):int(y1 * height)]:
        for x in range(int(x0 * width), int(x1 * width)):
            px = row[x * channels:x * channels + 3]
            if all(abs(px[i] - want[i]) <= tolerance for i in range(3)):
                count += 1
    return count


def main():
    if len(sys.argv) == 9 and sys.argv[2] == "--region":
        x0, y0, x1, y1 = (float(v) for v in sys.argv[3:7])
        count = region_count(sys.argv[1], x0, y0, x1, y1, sys.argv[7])
        print(f"{sys.argv[1]}: {count} pixels of #{sys.argv[7]} in the region")
        return 0 if count >= int(sys.argv[8]) else 1
    width, height, channels, rows = pixels(sys.argv[1])
    colours = set()
    for row in rows[:: max(1, height // 64)]:
        for x in range(0, width, max(1, width // 64)):
            colours.add(row[x * channels:x * channels + 3])
    print(f"{sys.argv[1]}: {width}x{height}, {len(colours)} colours in a 64x64 sample")
    return 0 if len(colours) >= 8 else 1


if __name__ == "__main__":
    sys.exit(main())
