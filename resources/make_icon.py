#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Writes the program icon, beadora.ico and beadora.png.

One 32 x 32 image in the standard 16-colour palette, fully opaque: the name
BEADORA in yellow capitals on a dark-blue ground, running from the top-left
corner downwards, each letter a step lower and further right; along the right
edge a string of cyan beads, a large bead at the top, pairs of small beads and
a somewhat larger bead near the bottom. The .ico (empty transparency mask) is
for Windows, the PNG for every other platform.

Usage: make_icon.py [output directory]   (default: beside this script)
"""

import os
import struct
import sys
import zlib

SIZE = 32

# The standard 16-colour palette in the Windows order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
GROUND, LETTERS, BEADS = 4, 11, 14

GLYPHS = {
    "B": ["110", "101", "110", "101", "110"],
    "E": ["111", "100", "110", "100", "111"],
    "A": ["010", "101", "111", "101", "101"],
    "D": ["110", "101", "101", "101", "110"],
    "O": ["010", "101", "101", "101", "010"],
    "R": ["110", "101", "110", "101", "101"],
}

STRING_X = 28


def disc(pixels, cx, cy, radius):
    for y in range(SIZE):
        for x in range(SIZE):
            if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                pixels[y][x] = BEADS


def small_bead(pixels, top):
    for y in (top, top + 1):
        for x in range(STRING_X - 1, STRING_X + 2):
            pixels[y][x] = BEADS


def icon():
    """The icon as rows of palette entries, top row first."""
    pixels = [[GROUND] * SIZE for _ in range(SIZE)]
    for i, letter in enumerate("BEADORA"):
        left, top = 1 + 3 * i, 1 + 4 * i
        for dy, line in enumerate(GLYPHS[letter]):
            for dx, bit in enumerate(line):
                if bit == "1":
                    pixels[top + dy][left + dx] = LETTERS
    for y in range(3, 28):
        pixels[y][STRING_X] = BEADS
    disc(pixels, STRING_X, 3, 2.8)
    for top in (9, 17):
        small_bead(pixels, top)
        small_bead(pixels, top + 3)
    disc(pixels, STRING_X, 27, 2.2)
    return pixels


def ico_file(pixels):
    row_bytes = SIZE // 2
    xor = b"".join(
        bytes((row[x] << 4) | row[x + 1] for x in range(0, SIZE, 2))
        for row in reversed(pixels)
    )
    assert len(xor) == row_bytes * SIZE
    mask = bytes(SIZE * 4)  # 32 bits a row, every pixel opaque
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, 2 * SIZE, 1, 4, 0,
                       len(xor) + len(mask), 0, 0, 16, 0)
    image = info + palette + xor + mask
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", SIZE, SIZE, 16, 0, 1, 4, len(image), 6 + 16)
    return directory + entry + image


def png_file(pixels):
    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data)))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 3, 0, 0, 0)
    palette = b"".join(bytes(rgb) for rgb in PALETTE)
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    directory = sys.argv[1] if len(sys.argv) > 1 else here
    pixels = icon()
    with open(os.path.join(directory, "beadora.ico"), "wb") as f:
        f.write(ico_file(pixels))
    with open(os.path.join(directory, "beadora.png"), "wb") as f:
        f.write(png_file(pixels))


if __name__ == "__main__":
    main()
