#!/usr/bin/env python3
"""Draws the program's icon, app/numbrook.ico: a dark rounded square with a
white "=", at 32x32 and 16x16, 32-bit with alpha. Each image is stored as a
PNG, which the system reads in icons since Windows Vista: the same pixels in
a fifth of the bytes of a bitmap, and the program's size is budgeted.
Standard library only and deterministic: rerunning it rewrites the same bytes.

    python3 app/make_icon.py
"""
import os
import struct
import zlib

DARK = (0x2B, 0x2D, 0x33)      # charcoal face
EDGE = (0x4A, 0x4E, 0x58)      # one-pixel lighter rim
WHITE = (0xFF, 0xFF, 0xFF)


def inside_rounded(x, y, size, radius):
    """Coverage (0..1) of pixel (x, y) by a rounded square, 4x4 supersampled."""
    hits = 0
    for sy in range(4):
        for sx in range(4):
            px = x + (sx + 0.5) / 4
            py = y + (sy + 0.5) / 4
            cx = min(max(px, radius), size - radius)
            cy = min(max(py, radius), size - radius)
            if (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2:
                hits += 1
    return hits / 16


def draw(size):
    """Rows top to bottom of (r, g, b, a)."""
    radius = size * 0.22
    bar_left, bar_right = round(size * 0.25), round(size * 0.75)
    bar_height = max(2, round(size * 0.09))
    gap = max(2, round(size * 0.12))
    top_bar = size // 2 - gap // 2 - bar_height
    bottom_bar = size // 2 + (gap - gap // 2)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            cover = inside_rounded(x, y, size, radius)
            if cover == 0:
                row.append((0, 0, 0, 0))
                continue
            rim = inside_rounded(x - 1, y, size, radius) * inside_rounded(x + 1, y, size, radius) * \
                inside_rounded(x, y - 1, size, radius) * inside_rounded(x, y + 1, size, radius) < 1
            color = EDGE if rim else DARK
            in_bar = bar_left <= x < bar_right and (top_bar <= y < top_bar + bar_height or
                                                   bottom_bar <= y < bottom_bar + bar_height)
            if in_bar:
                color = WHITE
            row.append(color + (round(255 * cover),))
        rows.append(row)
    return rows


def png(rows):
    """The image as a PNG: 8-bit RGBA, no filter, zlib at its best."""
    size = len(rows)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    raw = b"".join(b"\0" + b"".join(bytes(pixel) for pixel in row) for row in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    images = [png(draw(size)) for size in (32, 16)]
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in zip((32, 16), images):
        out += struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b"".join(images)
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "numbrook.ico")
    with open(path, "wb") as f:
        f.write(out)


if __name__ == "__main__":
    main()
