#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Writes me1.bmp, the About window's built-in picture.

A dark cross stands before a soft glow, with a chaplet of beads hanging from
its arms. The file is a 127 x 165 bitmap of 8 bits per pixel, run-length
encoded (RLE8), whose 256 palette entries are the grey levels 0 to 255, every
one of them used, and it is exactly 21904 bytes long.

The glow carries a fine grain, and the share of grained pixels is chosen as
the largest that keeps the encoded picture within its size. The few bytes
still missing are made up by writing some runs as two shorter runs of the
same grey, which decodes to the very same pixels.

Usage: make_me1.py [output path]   (default: me1.bmp beside this script)
"""

import math
import os
import struct
import sys

WIDTH = 127
HEIGHT = 165
FILE_SIZE = 21904
HEADERS = 14 + 40
PALETTE = 256 * 4
DATA_SIZE = FILE_SIZE - HEADERS - PALETTE

CROSS_X = 63            # centre line of the upright beam
BEAM_HALF = 7           # the beam is 15 pixels wide
BEAM_TOP, BEAM_FOOT = 18, 150
BAR_TOP, BAR_FOOT = 44, 58
BAR_LEFT, BAR_RIGHT = 27, 99
GLOW_X, GLOW_Y = 63, 51


def random_stream(seed):
    """A small linear congruential generator, so every run gives one file."""
    state = seed
    while True:
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        yield state


def in_cross(x, y):
    beam = abs(x - CROSS_X) <= BEAM_HALF and BEAM_TOP <= y <= BEAM_FOOT
    bar = BAR_LEFT <= x <= BAR_RIGHT and BAR_TOP <= y <= BAR_FOOT
    return beam or bar


def bead_centres():
    """Beads along a hanging curve from the left arm to the right arm."""
    left, right, lowest = (BAR_LEFT + 4, BAR_FOOT + 3), (BAR_RIGHT - 4, BAR_FOOT + 3), 146
    steps = 1000
    curve = []
    for i in range(steps + 1):
        t = i / steps
        curve.append((left[0] + (right[0] - left[0]) * t,
                      left[1] + (lowest - left[1]) * 4 * t * (1 - t)))
    # Equal spacing along the curve, as beads lie on a string.
    lengths = [0.0]
    for (x0, y0), (x1, y1) in zip(curve, curve[1:]):
        lengths.append(lengths[-1] + math.hypot(x1 - x0, y1 - y0))
    count = 25
    centres = []
    j = 0
    for i in range(count):
        wanted = lengths[-1] * i / (count - 1)
        while j < steps and lengths[j] < wanted:
            j += 1
        centres.append(curve[j])
    return centres


def glow(x, y):
    """White about the crossing of the arms, fading to black at the corners."""
    reach = math.hypot(WIDTH, HEIGHT) * 0.55
    d = math.hypot(x - GLOW_X, (y - GLOW_Y) * 0.85) / reach
    return 320.0 * max(0.0, 1.0 - d) ** 1.6


def picture(grain_share):
    """The picture as rows of grey levels, top row first."""
    rows = [[0] * WIDTH for _ in range(HEIGHT)]
    noise = random_stream(1997)
    beads = bead_centres()
    for y in range(HEIGHT):
        for x in range(WIDTH):
            if in_cross(x, y):
                # The cross is dark, a little lighter towards the top.
                level = 56 - (y - BEAM_TOP) * 40 // (BEAM_FOOT - BEAM_TOP)
            else:
                level = glow(x, y)
                pick = next(noise)
                if (pick & 0xFFFF) < grain_share * 0x10000:
                    level += ((pick >> 16) % 9) - 4
            for bx, by in beads:
                r = math.hypot(x - bx, y - by)
                if r <= 2.6:
                    # A small sphere lit from the upper left.
                    light = math.hypot(x - (bx - 1), y - (by - 1))
                    level = 150 - 45 * light
                    break
            rows[y][x] = max(0, min(255, int(round(level))))
    return rows


def encode_row(row):
    """RLE8 codes for one row: repeated greys as runs, the rest literally."""
    codes = []
    literal = []

    def flush_literal():
        if len(literal) >= 3:
            codes.append(("absolute", list(literal)))
        else:
            codes.extend(("run", 1, v) for v in literal)
        literal.clear()

    x = 0
    while x < len(row):
        run = 1
        while x + run < len(row) and row[x + run] == row[x] and run < 255:
            run += 1
        if run >= 2:
            flush_literal()
            codes.append(("run", run, row[x]))
        else:
            literal.append(row[x])
            if len(literal) == 255:
                flush_literal()
        x += run
    flush_literal()
    return codes


def code_size(code):
    if code[0] == "run":
        return 2
    n = len(code[1])
    return 2 + n + (n & 1)


def encoded_size(rows_codes):
    # Each row ends with an end-of-line code; the last with end-of-bitmap.
    return sum(sum(code_size(c) for c in codes) + 2 for codes in rows_codes)


def split_runs(rows_codes, extra_bytes):
    """Writes extra_bytes / 2 runs of two or more as two runs of the same grey."""
    splits = extra_bytes // 2
    for codes in rows_codes:
        i = 0
        while i < len(codes) and splits:
            code = codes[i]
            if code[0] == "run" and code[1] >= 2:
                first = code[1] // 2
                codes[i:i + 1] = [("run", first, code[2]), ("run", code[1] - first, code[2])]
                splits -= 1
                i += 2
            else:
                i += 1
        if not splits:
            return
    raise SystemExit("not enough runs to reach the file size")


def pixel_data(rows):
    """The RLE8 stream for the picture, exactly DATA_SIZE bytes."""
    rows_codes = [encode_row(row) for row in reversed(rows)]  # bottom row first
    size = encoded_size(rows_codes)
    if size > DATA_SIZE:
        return None
    split_runs(rows_codes, DATA_SIZE - size)
    out = bytearray()
    for i, codes in enumerate(rows_codes):
        for code in codes:
            if code[0] == "run":
                out += bytes((code[1], code[2]))
            else:
                values = code[1]
                out += bytes((0, len(values))) + bytes(values)
                if len(values) & 1:
                    out.append(0)
        out += b"\x00\x01" if i == len(rows_codes) - 1 else b"\x00\x00"
    assert len(out) == DATA_SIZE
    return bytes(out)


def best_picture():
    """The most grained picture whose stream fits, found by bisection."""
    low, high = 0, 1000
    while low < high:
        middle = (low + high + 1) // 2
        if pixel_data(picture(middle / 1000)) is not None:
            low = middle
        else:
            high = middle - 1
    rows = picture(low / 1000)
    return rows, pixel_data(rows)


def bitmap_file(rows, data):
    used = {v for row in rows for v in row}
    if len(used) != 256:
        raise SystemExit(f"only {len(used)} grey levels used")
    offset = HEADERS + PALETTE
    header = struct.pack("<2sIHHI", b"BM", FILE_SIZE, 0, 0, offset)
    info = struct.pack("<IiiHHIIiiII", 40, WIDTH, HEIGHT, 1, 8, 1, len(data), 3780, 3780, 256, 256)
    palette = b"".join(bytes((k, k, k, 0)) for k in range(256))
    return header + info + palette + data


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    path = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "me1.bmp")
    rows, data = best_picture()
    contents = bitmap_file(rows, data)
    assert len(contents) == FILE_SIZE
    with open(path, "wb") as f:
        f.write(contents)


if __name__ == "__main__":
    main()
