#!/usr/bin/env python3
"""Draw the application icon: the tray's heart with a kaomoji face, for the hicolor theme.

One source, the heart curve of tools/heart/draw_heart.py, gives two SVG drawings: the
full icon (shaded heart, rim, glint, "^ ^" eyes, a smile and blush) and a plain one for
16 and 24 pixels, where the face would only smudge. The full drawing is the scalable
icon; rsvg-convert renders both into the fixed sizes.

    tools/icon/draw_icon.py [--out DIR] [--check DIR]

--out DIR writes DIR/hicolor/scalable/apps/zelvorn-picker.svg and
DIR/hicolor/NxN/apps/zelvorn-picker.png (default data/icons).
--check DIR writes nothing and fails when the SVG under DIR differs from what would be
written, or a PNG differs from a fresh rendering by more than rounding.

The SVG text depends on nothing but this script; the PNGs depend on librsvg as well,
which is why they are compared by their pixels.
"""

import argparse
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "heart"))
import draw_heart  # noqa: E402  (the heart's shape lives there, shared with the tray icon)

NAME = "zelvorn-picker"
SIZES = (16, 24, 32, 48, 64, 128, 256)
PLAIN_BELOW = 32  # sizes under this get the drawing without the face
VIEW = 256

# Heart coordinates (y up) into the 256-unit view box, centred, with room for the rim.
SCALE = 100.0
MID_Y = (1.235 - 1.0) / 2  # middle of the curve's height, y in [-1, 1.235]


def to_view(x, y):
    return VIEW / 2 + x * SCALE, VIEW / 2 - (y - MID_Y) * SCALE


def boundary(theta):
    """Distance from the origin to the curve along the ray at angle theta.

    The heart is star-shaped around the origin (checked in right_half), so bisection
    between an inside and an outside point finds the one crossing."""
    lo, hi = 0.0, 2.0
    c, s = math.cos(theta), math.sin(theta)
    for _ in range(60):
        mid = (lo + hi) / 2
        if draw_heart.heart(mid * c, mid * s) <= 0:
            lo = mid
        else:
            hi = mid
    return lo


def right_half(steps=36):
    """Points from the top cusp clockwise to the bottom tip, denser on the lobe."""
    pts = []
    for i in range(steps + 1):
        # Ease the angle so the lobe, far from the origin, gets more points.
        t = i / steps
        theta = math.pi / 2 - math.pi * (t - math.sin(2 * math.pi * t) / (2 * math.pi) * 0.6)
        r = boundary(theta)
        # The ray must leave the heart exactly once: no inside point beyond the crossing.
        for k in range(1, 40):
            rr = r + k * 0.02
            if draw_heart.heart(rr * math.cos(theta), rr * math.sin(theta)) <= 0:
                raise SystemExit(f"the heart is not star-shaped at angle {theta:.3f}")
        pts.append((r * math.cos(theta), r * math.sin(theta)))
    pts[0] = (0.0, 1.0)   # the cusp and the tip exactly on the axis
    pts[-1] = (0.0, -1.0)
    return pts


def fmt(v):
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def bezier_path(points):
    """A smooth cubic path through the points (Catmull-Rom), ends kept sharp."""
    v = [to_view(x, y) for x, y in points]
    out = [f"M{fmt(v[0][0])} {fmt(v[0][1])}"]
    for i in range(len(v) - 1):
        p0 = v[i - 1] if i > 0 else v[i]
        p1, p2 = v[i], v[i + 1]
        p3 = v[i + 2] if i + 2 < len(v) else v[i + 1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        out.append(f"C{fmt(c1[0])} {fmt(c1[1])} {fmt(c2[0])} {fmt(c2[1])} {fmt(p2[0])} {fmt(p2[1])}")
    return out


def heart_path():
    right = right_half()
    left = [(-x, y) for x, y in reversed(right)]  # bottom tip back up to the cusp
    segments = bezier_path(right) + bezier_path(left)[1:]
    return "".join(segments) + "Z"


def pt(x, y):
    vx, vy = to_view(x, y)
    return f"{fmt(vx)} {fmt(vy)}"


def face():
    eyes = []
    for side in (-1, 1):
        cx = side * 0.40
        eyes.append(f"M{pt(cx - 0.13, 0.08)}L{pt(cx, 0.22)}L{pt(cx + 0.13, 0.08)}")
    mouth = f"M{pt(-0.15, -0.16)}Q{pt(0, -0.38)} {pt(0.15, -0.16)}"
    blush = "".join(
        f'<ellipse cx="{fmt(to_view(side * 0.66, 0)[0])}" cy="{fmt(to_view(0, -0.08)[1])}" '
        f'rx="{fmt(0.14 * SCALE)}" ry="{fmt(0.075 * SCALE)}"/>' for side in (-1, 1))
    return (f'<g fill="#ffd0e5" opacity="0.6">{blush}</g>'
            f'<path d="{"".join(eyes)}{mouth}" fill="none" stroke="#4a1230" '
            f'stroke-width="10" stroke-linecap="round" stroke-linejoin="round"/>')


def svg(with_face):
    d = heart_path()
    parts = [
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW}" height="{VIEW}" '
        f'viewBox="0 0 {VIEW} {VIEW}">',
        '<defs><linearGradient id="shade" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#ff8cc0"/><stop offset="0.55" stop-color="#ff6fae"/>'
        '<stop offset="1" stop-color="#e2508f"/></linearGradient></defs>',
        f'<path d="{d}" fill="url(#shade)" stroke="#b8336e" '
        f'stroke-width="{8 if with_face else 12}" stroke-linejoin="round"/>',
    ]
    if with_face:
        gx, gy = to_view(-0.62, 0.86)
        parts.append(f'<ellipse cx="{fmt(gx)}" cy="{fmt(gy)}" rx="22" ry="13" fill="#ffffff" '
                     f'opacity="0.45" transform="rotate(-35 {fmt(gx)} {fmt(gy)})"/>')
        parts.append(face())
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def render(svg_path, size, out_path):
    tool = shutil.which("rsvg-convert")
    if not tool:
        raise SystemExit("rsvg-convert is missing (Debian package librsvg2-bin)")
    subprocess.run([tool, "-w", str(size), "-h", str(size), "-o", out_path, svg_path], check=True)


def write_all(out_dir):
    scalable = os.path.join(out_dir, "hicolor", "scalable", "apps")
    os.makedirs(scalable, exist_ok=True)
    full = os.path.join(scalable, NAME + ".svg")
    with open(full, "w", encoding="utf-8") as f:
        f.write(svg(True))
    with tempfile.TemporaryDirectory() as tmp:
        plain = os.path.join(tmp, "plain.svg")
        with open(plain, "w", encoding="utf-8") as f:
            f.write(svg(False))
        for size in SIZES:
            d = os.path.join(out_dir, "hicolor", f"{size}x{size}", "apps")
            os.makedirs(d, exist_ok=True)
            render(plain if size < PLAIN_BELOW else full, size, os.path.join(d, NAME + ".png"))


def pixels(path):
    """(width, height, RGBA bytes) of an 8-bit RGBA PNG that is not interlaced, which is
    what rsvg-convert writes."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"{path} is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
    width, height, depth, colour, _, _, interlace = header
    if (depth, colour, interlace) != (8, 6, 0):
        raise SystemExit(f"{path}: not 8-bit RGBA without interlacing")
    raw, stride, bpp = zlib.decompress(idat), width * 4, 4
    out, prev = bytearray(), bytearray(stride)
    for row in range(height):
        start = row * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b = prev[i]
            c = prev[i - bpp] if i >= bpp else 0
            if kind == 1:
                line[i] = (line[i] + a) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + b) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xFF
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else b if pb <= pc else c
                line[i] = (line[i] + pred) & 0xFF
        out += line
        prev = line
    return width, height, bytes(out)


def check_all(dir_):
    full = os.path.join(dir_, "hicolor", "scalable", "apps", NAME + ".svg")
    with open(full, encoding="utf-8") as f:
        if f.read() != svg(True):
            raise SystemExit(f"{full} is not what this script draws; re-run it")
    with tempfile.TemporaryDirectory() as tmp:
        write_all(tmp)
        for size in SIZES:
            rel = os.path.join("hicolor", f"{size}x{size}", "apps", NAME + ".png")
            have, want = pixels(os.path.join(dir_, rel)), pixels(os.path.join(tmp, rel))
            if have[:2] != (size, size) or have[:2] != want[:2]:
                raise SystemExit(f"{rel}: {have[:2]} where {want[:2]} was drawn")
            worst = max(abs(a - b) for a, b in zip(have[2], want[2]))
            if worst > 2:
                raise SystemExit(f"{rel} differs from a fresh rendering by {worst}; re-run the script")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default="data/icons")
    ap.add_argument("--check", metavar="DIR")
    args = ap.parse_args()
    if args.check:
        check_all(args.check)
    else:
        write_all(args.out)


if __name__ == "__main__":
    main()
