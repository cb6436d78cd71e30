#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Writes the program icon, beadora.ico and beadora.png, and the desktop icons.

The program icon is one 32 x 32 image in the standard 16-colour palette, fully opaque: the name
BEADORA in yellow capitals on a dark-blue ground, running from the top-left
corner downwards, each letter a step lower and further right; along the right
edge a string of cyan beads, a large bead at the top, pairs of small beads and
a somewhat larger bead near the bottom. The .ico (empty transparency mask) is
for Windows, the PNG for every other platform.

The desktop icons in icons/ show the same design at the sizes of the icon
theme, in the same palette and never blurred: 64, 128 and 256 pixels are the
32-pixel icon with each pixel made a square of 2, 4 or 8; 16, 22 and 24 pixels
are drawn for their size, where the letters are too small to read and become
a staircase of yellow marks; 48 pixels is the 24-pixel drawing doubled.
icons/beadora.svg is the design as vector shapes on a 32-unit grid.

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

    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 3, 0, 0, 0)
    palette = b"".join(bytes(rgb) for rgb in PALETTE)
    raw = b"".join(b"\x00" + bytes(row) for row in pixels)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The smaller sizes, drawn for their size: where the beads sit, as discs
# (centre and radius, as in the 32-pixel icon) and boxes (left, top, width,
# height); the string; and the staircase of marks that stands for the letters.
SMALL = {
    16: {"string": (13, 2, 13),
         "discs": [(13, 13, 1)],
         "boxes": [(12, 1, 3, 3), (12, 5, 3, 1), (12, 7, 3, 1), (12, 9, 3, 1), (12, 11, 3, 1)],
         "marks": (2, 1, [(1 + 4 * i // 3, 1 + 2 * i) for i in range(7)])},
    22: {"string": (18, 3, 19),
         "discs": [(18, 3, 2.3)],
         "boxes": [(17, 7, 3, 1), (17, 9, 3, 1), (17, 12, 3, 1), (17, 14, 3, 1), (17, 17, 3, 3)],
         "marks": (2, 2, [(1 + 2 * i, 1 + 3 * i) for i in range(7)])},
    24: {"string": (20, 3, 21),
         "discs": [(20, 3, 2.3), (20, 21, 1.5)],
         "boxes": [(19, 7, 3, 2), (19, 10, 3, 2), (19, 14, 3, 2), (19, 17, 3, 2)],
         "marks": (2, 2, [(1 + 2 * i, 1 + 3 * i) for i in range(7)])},
}


def small_icon(size):
    design = SMALL[size]
    pixels = [[GROUND] * size for _ in range(size)]
    width, height, corners = design["marks"]
    for left, top in corners:
        for y in range(top, top + height):
            for x in range(left, left + width):
                pixels[y][x] = LETTERS
    x, top, bottom = design["string"]
    for y in range(top, bottom + 1):
        pixels[y][x] = BEADS
    for cx, cy, radius in design["discs"]:
        for y in range(size):
            for x in range(size):
                if (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius:
                    pixels[y][x] = BEADS
    for left, top, width, height in design["boxes"]:
        for y in range(top, top + height):
            for x in range(left, left + width):
                pixels[y][x] = BEADS
    return pixels


def scaled(pixels, factor):
    """Each pixel made a square of factor x factor pixels."""
    return [[value for value in row for _ in range(factor)]
            for row in pixels for _ in range(factor)]


def desktop_icons(pixels):
    """The desktop icons by size."""
    icons = {size: small_icon(size) for size in SMALL}
    icons[32] = pixels
    icons[48] = scaled(icons[24], 2)
    for factor in (2, 4, 8):
        icons[SIZE * factor] = scaled(pixels, factor)
    return icons


def hex_colour(index):
    return "#%02x%02x%02x" % PALETTE[index]


def svg_file():
    """The 32-pixel design as vector shapes: the letters are squares of the
    grid as in the pixel icon, the beads round and the string a thin bar."""
    shapes = ['<rect width="32" height="32" fill="%s"/>' % hex_colour(GROUND)]
    letters = []
    for i, letter in enumerate("BEADORA"):
        left, top = 1 + 3 * i, 1 + 4 * i
        for dy, line in enumerate(GLYPHS[letter]):
            for dx, bit in enumerate(line):
                if bit == "1":
                    letters.append("M%d %dh1v1h-1z" % (left + dx, top + dy))
    shapes.append('<path fill="%s" d="%s"/>' % (hex_colour(LETTERS), "".join(letters)))
    beads = ['<rect x="%d" y="4" width="1" height="24"/>' % STRING_X,
             '<circle cx="%.1f" cy="3.5" r="2.6"/>' % (STRING_X + 0.5)]
    for top in (9, 12, 17, 20):
        beads.append('<ellipse cx="%.1f" cy="%d" rx="1.5" ry="1"/>' % (STRING_X + 0.5, top + 1))
    beads.append('<circle cx="%.1f" cy="27.5" r="2.1"/>' % (STRING_X + 0.5))
    shapes.append('<g fill="%s">%s</g>' % (hex_colour(BEADS), "".join(beads)))
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
            + "".join("  %s\n" % shape for shape in shapes)
            + "</svg>\n").encode("ascii")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    directory = sys.argv[1] if len(sys.argv) > 1 else here
    pixels = icon()
    with open(os.path.join(directory, "beadora.ico"), "wb") as f:
        f.write(ico_file(pixels))
    with open(os.path.join(directory, "beadora.png"), "wb") as f:
        f.write(png_file(pixels))
    icons = os.path.join(directory, "icons")
    os.makedirs(icons, exist_ok=True)
    for size, image in desktop_icons(pixels).items():
        if size != SIZE:  # the 32-pixel desktop icon is beadora.png itself
            with open(os.path.join(icons, "beadora-%d.png" % size), "wb") as f:
                f.write(png_file(image))
    with open(os.path.join(icons, "beadora.svg"), "wb") as f:
        f.write(svg_file())


if __name__ == "__main__":
    main()
