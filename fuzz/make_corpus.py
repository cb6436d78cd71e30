#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Beadora project
"""Writes the seed corpora of the fuzz targets: a few inputs of every kind
each target reads, and one input for every fault found in it so far (the
files named fault-*), so that each fuzz pass starts from them.

Usage: make_corpus.py [output directory]   (default: corpus/ beside this script)
"""

import base64
import os
import struct
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
RESOURCES = os.path.join(HERE, "..", "resources")


def bitmap(width, height, bits, compression, palette, data, header_size=40, offset=None, masks=b""):
    """A bitmap file: the headers, the masks, the palette and the data as given."""
    table = 14 + header_size + len(masks) + len(palette)
    offset = table if offset is None else offset
    info = struct.pack("<IiiHHIIiiII", header_size, width, height, 1, bits, compression, len(data),
                       2835, 2835, len(palette) // 4, 0)
    info += bytes(header_size - len(info))
    head = b"BM" + struct.pack("<IHHI", table + len(data), 0, 0, offset)
    return head + info + masks + palette + data


def greys(entries):
    return b"".join(bytes([k * 255 // (entries - 1)] * 3) + b"\0" for k in range(entries))


def rows(width, height, bits, pixel):
    """Uncompressed rows, bottom row first, each padded to four bytes."""
    out = b""
    stride = (width * bits + 31) // 32 * 4
    for y in range(height):
        row = b"".join(pixel(x, y) for x in range(width))
        out += row + bytes(stride - len(row))
    return out


def pictures():
    with open(os.path.join(RESOURCES, "me1.bmp"), "rb") as f:
        yield "me1.bmp", f.read()
    yield "mono.bmp", bitmap(16, 2, 1, 0, greys(2), bytes([0b10101010, 0b11110000, 0, 0, 0x0F, 0x55, 0, 0]))
    yield "4bits.bmp", bitmap(5, 2, 4, 0, greys(16), bytes([0x01, 0x23, 0x40, 0, 0xFE, 0xDC, 0xB0, 0]))
    yield "8bits.bmp", bitmap(3, 3, 8, 0, greys(4), rows(3, 3, 8, lambda x, y: bytes([(x + y) % 4])))
    yield "24bits-top-down.bmp", bitmap(3, -2, 24, 0, b"", rows(3, 2, 24, lambda x, y: bytes([x * 80, y * 120, 200])))
    yield "16bits-bit-fields.bmp", bitmap(2, 2, 16, 3, b"", rows(2, 2, 16, lambda x, y: struct.pack("<H", 0x7C00 >> (5 * x))),
                                          masks=struct.pack("<III", 0x7C00, 0x03E0, 0x001F))
    v4 = struct.pack("<IIII", 0xFF0000, 0xFF00, 0xFF, 0xFF000000)
    file = bitmap(2, 2, 32, 3, b"", rows(2, 2, 32, lambda x, y: struct.pack("<I", 0xFF102030 * (x + 1) & 0xFFFFFFFF)), header_size=108)
    yield "32bits-v4-header.bmp", file[:54] + v4 + file[70:]
    # Runs, literal pixels, a move, both end codes.
    yield "rle8.bmp", bitmap(6, 3, 8, 1, greys(4), bytes.fromhex("0401 0000 0003 010203 00 0201 0000 0002 0200 0201 0001"))
    yield "rle4.bmp", bitmap(5, 2, 4, 2, greys(16), bytes.fromhex("0512 0000 0003 abc0 0101 0001"))
    yield "gap-before-the-data.bmp", bitmap(1, 1, 24, 0, b"", b"\x10\x20\x30\0", offset=54 + 100) [:54] + bytes(100) + b"\x10\x20\x30\0"
    # The faults: a header that places the pixel data of a 1 x 1 picture 4 GB
    # into the file; a picture of the largest size made of "move by (0, 0)"
    # codes; a picture cut short; a header claiming 1000000 x 1000000 pixels.
    yield "fault-huge-offset.bmp", bitmap(1, 1, 24, 0, b"", b"\x10\x20\x30\0", offset=0xFFFFFF00)
    yield "fault-rle8-move-flood.bmp", bitmap(2048, 2048, 8, 1, greys(256), bytes.fromhex("00020000") * 2048 + bytes.fromhex("0001"))
    yield "fault-rle8-cut-short.bmp", bitmap(4, 4, 8, 1, greys(4), bytes.fromhex("0401 0000 0401"))
    yield "fault-claims-huge-size.bmp", bitmap(1000000, 1000000, 24, 0, b"", bytes(16))


def png(width, height):
    """A black PNG of one bit a pixel: a few KiB that decode to width x height x 4 bytes."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = bytes(1 + (width + 7) // 8) * height
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 1, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def help_files():
    with open(os.path.join(RESOURCES, "VODURURE.HLP"), "rb") as f:
        yield "VODURURE.HLP", f.read()
    yield "plain.txt", b"Press Alt+N for the next prayer.\n<not a tag\n"
    yield "empty", b""
    yield "unclosed.html", b"<html><head><title>Unclosed<body><table><tr><td><b><i>text"
    yield "nested.html", b"<html><body>" + b"<ul><li>" * 300 + b"deep" + b"</li></ul>" * 300 + b"</body></html>"
    yield "entities.html", b"<p>&amp;&lt;&#x10FFFF;&#0;&#99999999;&nbsp;&bogus;</p><img src=\"/dev/zero\"><a href=\"x\">link</a>"
    yield "not-utf8", bytes(range(256))
    yield "tables.html", (b"<table border=1><thead><tr><th colspan=2>a<tbody><tr><td rowspan=2>b<td>c<tr><td>d"
                          b"<table><tr><td>e</table></table><td>f<tr><td>g")
    yield "two-directions.txt", "grace \u05d7\u05e1\u05d3 \u0639\u0631\u0628 ".encode() * 200
    # The faults: 64 KiB of lists nested 8000 deep, which Qt's reader took
    # 9 s over, and end tags that close nothing, which nest as deep.
    yield "fault-nested-lists.html", b"<html><body>" + b"<ul><li>" * 8000
    yield "fault-end-tags-closing-nothing.html", b"<html>" + b"<b></i>" * 9000
    # What the HTML names: a FIFO (the fuzz target makes this one), devices,
    # /proc, files outside the help file's directory, Qt's resources,
    # pictures of 5600 x 5600 as data: addresses (which decoded to 125 MB
    # each), style sheets and backgrounds.
    named = [b"/tmp/beadora-fuzz-fifo", b"file:///tmp/beadora-fuzz-fifo", b"/dev/zero", b"file:///proc/self/pagemap", b"/proc/self/environ", b"/etc/hostname",
             b"../prog/me1.bmp", b"me1.bmp", b"qrc:/qt-project.org/styles/commonstyle/images/file-16.png"]
    yield "fault-pictures-named.html", b"<html><body>" + b"".join(b'<img src="%s">' % n for n in named) + b"<p>text</p>"
    yield "fault-style-sheets-named.html", (b"<html><head>" + b"".join(b'<link rel="stylesheet" type="text/css" href="%s"/>' % n for n in named)
                                            + b'</head><body background="/tmp/beadora-fuzz-fifo"><p style="background-image: url(/dev/zero)">text</p>'
                                            + b'<style>@import url("/dev/zero"); @import "/tmp/beadora-fuzz-fifo";</style>')
    picture = b'<img src="data:image/png;base64,' + base64.b64encode(png(5600, 5600)) + b'">'
    yield "fault-data-pictures.html", b"<html><body>" + picture * 5 + b"<p>text</p>"
    # Layouts that took Qt seconds or ran out of bounds: tables nested 24
    # deep, list items holding paragraphs (each nested in the one before),
    # a table of empty rows and one long row (rows x columns cells), cells
    # spanning 20000 columns, 8000 list items, margins taller than Qt lays
    # out, a long word in a large font, a letter with 32000 marks, a style
    # sheet of sibling rules, 2000 font sizes, floating pictures.
    yield "fault-tables-24-deep.html", b"<html><body>" + b"<table><tr><td>" * 24 + b"word " * 2000
    yield "fault-items-holding-paragraphs.html", b"<ul>" + b"<li><p>x" * 8000
    yield "fault-table-of-empty-rows.html", b"<table>" + b"<tr>" * 4000 + b"<td>" * 4000
    yield "fault-cells-spanning-columns.html", b"<table>" + b"<tr><td colspan=20000>x" * 100
    yield "fault-list-items.html", b"<ol>" + b"<li>x</li>" * 3000
    yield "fault-tall-margins.html", b"<p style='margin: 100000px'>x</p>" * 200
    yield "fault-long-word-large-font.html", b"<p style='font-size: 200px'>" + b"W" * 30000
    yield "fault-letter-with-marks.txt", "a".encode() + "\u0301".encode() * 16000
    yield "fault-style-sheet-sibling-rules.html", b"<style>" + b"p~p~p~p{color:red}" * 500 + b"</style>" + b"<p>x" * 1000
    yield "fault-letters-drawn-over-one-another.html", b"<p style='font-family: DejaVu Sans Mono; font-size: 600px; letter-spacing: -361px'>" + b"W" * 32600
    yield "fault-font-sizes.html", b"".join(b"<span style='font-size:%dpx'>x</span>" % (i + 1) for i in range(800))
    yield "fault-floating-pictures.html", b'<img align=left width=100000 height=100000>y ' * 600
    # Found by the fuzz target: a tag without a name, whose node Qt gives to
    # the next element and so counts that element twice among the row
    # group's rows.
    yield "fault-nameless-tag-counted-twice.html", b"<tr><tbody><><tr><td"


def date_texts():
    for name, text in [("christmas", "12-25-1997"), ("christmas-evening", "12-25-1997 18:00:00"),
                       ("leap-day-2000", "02-29-2000"), ("no-leap-day-1900", "02-29-1900"),
                       ("midnight-24", "12-25-1997 24:00:00"), ("zero", "00-00-0000"),
                       ("month-13", "13-01-2025"), ("easter-2025", "04-20-2025 00:00:05"),
                       ("year-0", "01-01-0000"), ("year-9999", "12-31-9999 23:59:59"),
                       ("signs", "+1-01-2025"), ("blanks", "01-01-2025 1:00:00 ")]:
        yield name, text.encode()
    # Clock readings, as the target also reads its bytes: year, month, day,
    # hour, minute, second, 16 bits each.
    for name, fields in [("clock-easter-sunday", (2025, 4, 20, 12, 0, 0)), ("clock-year-minus-1", (-1, 12, 31, 23, 59, 59)),
                         ("clock-extremes", (32767, -32768, 0, 99, -1, 60))]:
        yield name, struct.pack("<6h", *fields) + b"Sun"


def command_lines():
    """main()'s arguments, each ended by a NUL as the kernel passes them."""
    for name, arguments in [("none", ["VODURURE"]), ("help", ["VODURURE", "--help"]), ("version", ["VODURURE", "-v"]),
                            ("qt-options", ["VODURURE", "-style", "fusion", "-reverse", "-platform", "offscreen"]),
                            ("qt-option-joined", ["VODURURE", "-style=fusion", "--platform=xcb"]),
                            ("missing-value", ["VODURURE", "-display"]), ("run-together", ["VODURURE", "-hv"]),
                            ("after-dashes", ["winhelp", "--", "-help"]), ("help-file", ["winhelp", "/p/VODURURE.HLP"]),
                            ("two-files", ["winhelp", "a", "b", "--version=2"]),
                            ("controls", ["VODURURE", "--bo\ngus\x1b[2J\u2028\x85"]),
                            ("language", ["VODURURE", "--language", "la", "--language=x\ny"])]:
        yield name, b"".join(a.encode() + b"\0" for a in arguments)
    yield "not-utf8", b"VODURURE\0--\xff\xfe\xc0\x80\0"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "corpus")
    for target, inputs in [("picture", pictures()), ("helpfile", help_files()), ("dates", date_texts()),
                            ("commandline", command_lines())]:
        os.makedirs(os.path.join(out, target), exist_ok=True)
        for name, data in inputs:
            with open(os.path.join(out, target, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
