#!/usr/bin/env python3
"""Draw the tray heart and write it as a 64 x 64 RGBA PNG.

The heart is the region (x^2 + y^2 - 1)^3 - x^2 y^3 <= 0, flipped so that its point
faces down, scaled into the icon and anti-aliased by counting covered subsamples.
Only the alpha channel matters to the program, which tints every pixel with the
accent; the stored colour is just what a file viewer shows.

The output depends on nothing but this script (fixed compression level, no
timestamps), so re-running it reproduces resources/heart.png byte for byte.

    tools/heart/draw_heart.py [--out PATH] [--scale N] [--check PATH]

--scale N writes an N-times enlarged copy (nearest neighbour) for looking at it.
--check PATH writes nothing and fails when PATH differs from what would be written.
"""

import argparse
import struct
import zlib

SIZE = 64
SUB = 16  # subsamples per pixel side: 256 coverage levels, one per alpha step
COLOUR = (0xFF, 0x6F, 0xAE)

# Geometry in pixel units. The curve spans x in [-1.1375, 1.1375] and y in [-1, 1.235];
# a scale of 21.4 keeps the soft edge inside columns 4-59 and rows 6-60.
SCALE = 21.4
CX = 32.0          # vertical axis of symmetry between columns 31 and 32
CY = 9.6 + 1.235 * SCALE  # top of the lobes at y = 9.6


def heart(x, y):
    """The curve in its own coordinates (y up): negative inside, positive outside.
    tools/icon/draw_icon.py draws the application icon from it too."""
    q = x * x + y * y - 1.0
    return q * q * q - x * x * y * y * y


def inside(px, py):
    return heart((px - CX) / SCALE, (CY - py) / SCALE) <= 0.0


def draw():
    """Alpha per pixel, row-major."""
    step = 1.0 / SUB
    alpha = []
    for row in range(SIZE):
        for col in range(SIZE):
            hits = 0
            for sy in range(SUB):
                py = row + (sy + 0.5) * step
                for sx in range(SUB):
                    if inside(col + (sx + 0.5) * step, py):
                        hits += 1
            alpha.append((hits * 255 + SUB * SUB // 2) // (SUB * SUB))
    return alpha


def check(alpha):
    """The shape the program relies on; a change of the geometry must keep it."""
    def a(col, row):
        return alpha[row * SIZE + col]

    for row in range(SIZE):
        for col in range(SIZE):
            v = a(col, row)
            if v and not (4 <= col <= 59 and 6 <= row <= 60):
                raise SystemExit(f"coverage outside the frame at ({col}, {row})")
            if v == 255 and not (7 <= col <= 56 and 10 <= row <= 56):
                raise SystemExit(f"opaque pixel outside the core at ({col}, {row})")
            if v != a(SIZE - 1 - col, row):
                raise SystemExit(f"not symmetric at ({col}, {row})")
    if a(32, 32) != 255 or a(0, 0) != 0:
        raise SystemExit("centre must be opaque and corner transparent")


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(alpha, scale=1):
    side = SIZE * scale
    raw = bytearray()
    for row in range(side):
        raw.append(0)  # filter type None
        for col in range(side):
            raw.extend(COLOUR)
            raw.append(alpha[(row // scale) * SIZE + col // scale])
    header = struct.pack(">IIBBBBB", side, side, 8, 6, 0, 0, 0)  # 8-bit RGBA, not interlaced
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default="resources/heart.png")
    ap.add_argument("--scale", type=int, default=1)
    ap.add_argument("--check", metavar="PATH")
    args = ap.parse_args()
    if args.scale < 1:
        ap.error("--scale must be at least 1")
    alpha = draw()
    check(alpha)
    data = png(alpha, args.scale)
    if args.check:
        with open(args.check, "rb") as f:
            if f.read() != data:
                raise SystemExit(f"{args.check} is not what this script draws; re-run it")
        return
    with open(args.out, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
