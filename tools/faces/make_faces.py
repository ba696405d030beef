#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 Kvental developers; licensed under the GPL, version 3 or later.
"""Draws the five potential faces and the application icon as PNG files.

The faces are 32 x 32 pixel art in the classic sixteen colours (and 64 x 64
for HiDPI screens, face<n>@2x.png, and 128 x 128 for print, face<n>@4x.png); the
application icon is the smiling face, drawn from the same shapes at every icon
size (sampled several times per pixel above 32 pixels so its edges are smooth).

    python3 tools/faces/make_faces.py resources
"""

import math
import os
import struct
import sys
import zlib

# The classic sixteen colours that the faces use.
CLEAR = None
BLACK = (0, 0, 0)
MAROON = (128, 0, 0)
OLIVE = (128, 128, 0)
GRAY = (128, 128, 128)
SILVER = (192, 192, 192)
RED = (255, 0, 0)
YELLOW = (255, 255, 0)
WHITE = (255, 255, 255)

# All coordinates are in the pixels of the 32-pixel face; (16, 16) is its centre.
C = 16.0
R = 15.6  # outer edge of the outline


def dist(ax, ay, bx, by):
    return math.hypot(ax - bx, ay - by)


def in_ellipse(x, y, cx, cy, rx, ry):
    return ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0


def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0.0 if length == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length))
    return dist(px, py, ax + t * dx, ay + t * dy)


def poly_dist(px, py, pts):
    return min(seg_dist(px, py, *pts[i], *pts[i + 1]) for i in range(len(pts) - 1))


def curve(x0, x1, y_edge, y_mid, steps=24):
    """A parabola through (x0, y_edge), the middle at y_mid and (x1, y_edge)."""
    pts = []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        u = (x - (x0 + x1) / 2) / ((x1 - x0) / 2)
        pts.append((x, y_mid + (y_edge - y_mid) * u * u))
    return pts


def edge(inside, x, y, w=1.0):
    """True on the one-pixel rim of a shape: inside, with a neighbour outside."""
    return inside(x, y) and not all(
        inside(x + dx, y + dy) for dx, dy in ((w, 0), (-w, 0), (0, w), (0, -w)))


def in_face(x, y):
    return dist(x, y, C, C) <= R


def face_base(x, y):
    if not in_face(x, y):
        return CLEAR
    if edge(in_face, x, y):
        return BLACK
    # A little shade along the lower right rim gives the face some depth.
    if dist(x, y, C - 2.0, C - 2.2) > R - 0.6:
        return OLIVE
    return YELLOW


def parabola(x0, x1, y_edge, y_mid):
    """y(x) of a parabola through (x0, y_edge), (middle, y_mid), (x1, y_edge)."""
    mid = (x0 + x1) / 2
    half = (x1 - x0) / 2
    return lambda x: y_mid + (y_edge - y_mid) * ((x - mid) / half) ** 2


def eye(x, y, cx, cy, rx=1.9, ry=2.8):
    if in_ellipse(x, y, cx, cy, rx, ry):
        # a glint at the upper left, one pixel at 32 pixels
        if in_ellipse(x, y, cx - 0.6, cy - 1.2, 0.6, 0.6):
            return WHITE
        return BLACK
    return None


def laughing(x, y):
    # Eyes shut tight with laughter: two arches.
    for ex in (10.5, 21.5):
        arch = curve(ex - 3.2, ex + 3.2, 12.6, 9.4)
        if poly_dist(x, y, arch) <= 0.75:
            return BLACK
    # Rosy cheeks.
    for cx in (6.0, 26.0):
        if in_ellipse(x, y, cx, 14.5, 1.6, 1.0):
            return RED
    # A wide open mouth: a half disc under a straight upper lip.
    mx, my, rx, ry = 16.0, 16.6, 9.6, 10.2

    def mouth(px, py):
        return py >= my and in_ellipse(px, py, mx, my, rx, ry)

    if mouth(x, y):
        if edge(mouth, x, y):
            return BLACK
        if y < my + 3.0 and abs(x - mx) < 6.6:
            return WHITE  # upper teeth
        if in_ellipse(x, y, mx, my + 8.2, 4.6, 3.0):
            return RED  # tongue
        return MAROON
    return None


def smiling(x, y):
    for ex in (11.0, 21.0):
        e = eye(x, y, ex, 11.0)
        if e:
            return e
    # Nose.
    if in_ellipse(x, y, 16.0, 16.6, 1.3, 1.8):
        return BLACK
    # Red lips in a smile.
    top = parabola(7.5, 24.5, 18.5, 21.8)
    bottom = parabola(7.5, 24.5, 18.5, 27.2)

    def lips(px, py):
        return 7.5 <= px <= 24.5 and top(px) <= py <= bottom(px) + 0.01

    if lips(x, y):
        return BLACK if edge(lips, x, y) else RED
    return None


def neutral(x, y):
    for ex in (11.0, 21.0):
        e = eye(x, y, ex, 12.0)
        if e:
            return e
    if 10.0 <= x <= 22.0 and 21.0 <= y <= 23.0:
        return BLACK
    return None


def sad(x, y):
    # Brows raised towards the middle.
    if poly_dist(x, y, [(8.2, 8.6), (13.4, 6.9)]) <= 0.65:
        return BLACK
    if poly_dist(x, y, [(18.6, 6.9), (23.8, 8.6)]) <= 0.65:
        return BLACK
    for ex in (11.0, 21.0):
        e = eye(x, y, ex, 12.3, 1.6, 2.4)
        if e:
            return e
    mouth = curve(9.5, 22.5, 25.5, 21.0)
    if poly_dist(x, y, mouth) <= 0.95:
        return BLACK
    return None


def angry(x, y):
    # Brows slanting down towards the nose.
    if poly_dist(x, y, [(7.0, 7.4), (14.2, 10.6)]) <= 0.95:
        return BLACK
    if poly_dist(x, y, [(17.8, 10.6), (25.0, 7.4)]) <= 0.95:
        return BLACK
    for ex in (11.0, 21.0):
        if in_ellipse(x, y, ex, 13.4, 1.7, 1.9) and y >= 12.1:
            return BLACK
    # Bared teeth: white teeth behind a black frame, clenched into two rows.
    left, right, top, bottom = 8.0, 24.0, 19.0, 26.0
    if left <= x <= right and top <= y <= bottom:
        if x < left + 1 or x > right - 1 or y < top + 1 or y > bottom - 1:
            return BLACK
        if abs(y - (top + bottom) / 2) < 0.5:
            return BLACK
        if any(abs(x - t) < 0.5 for t in (12.5, 16.5, 20.5)):
            return SILVER
        return WHITE
    return None


FACES = [laughing, smiling, neutral, sad, angry]


def sample(face, x, y):
    base = face_base(x, y)
    if base is CLEAR:
        return CLEAR
    if base is not BLACK:
        feature = face(x, y)
        if feature is not None:
            return feature
    return base


def render(face, size, supersample):
    """Rows of RGBA tuples."""
    rows = []
    n = supersample
    scale = 32.0 / size
    for j in range(size):
        row = []
        for i in range(size):
            r = g = b = a = 0.0
            for sj in range(n):
                for si in range(n):
                    x = (i + (si + 0.5) / n) * scale
                    y = (j + (sj + 0.5) / n) * scale
                    c = sample(face, x, y)
                    if c is not CLEAR:
                        r += c[0]
                        g += c[1]
                        b += c[2]
                        a += 1
            if a == 0:
                row.append((0, 0, 0, 0))
            else:
                row.append((round(r / a), round(g / a), round(b / a), round(255 * a / (n * n))))
        rows.append(row)
    return rows


def write_png(path, rows):
    height = len(rows)
    width = len(rows[0])
    raw = b"".join(b"\x00" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "resources"
    os.makedirs(os.path.join(out, "faces"), exist_ok=True)
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    for number, face in enumerate(FACES, start=1):
        write_png(os.path.join(out, "faces", f"face{number}.png"), render(face, 32, 1))
        # The same pixel art at twice the resolution, for screens with two
        # device pixels to a pixel: the shapes sampled at 64 x 64, still in
        # the sixteen colours.
        write_png(os.path.join(out, "faces", f"face{number}@2x.png"), render(face, 64, 1))
        # And at four times, so that a printed page's faces have 300 and more
        # pixels to the inch.
        write_png(os.path.join(out, "faces", f"face{number}@4x.png"), render(face, 128, 1))
    for size in (16, 32, 48, 64, 128, 256):
        supersample = 1 if size == 32 else 4
        write_png(os.path.join(out, "icons", f"kvental-{size}.png"),
                  render(smiling, size, supersample))


if __name__ == "__main__":
    main()
