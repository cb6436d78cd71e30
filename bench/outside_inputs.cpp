// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The cost of the worst files that may lie in the program directory: the
// About picture and the help file at the largest sizes they are accepted at,
// made of the codes that cost the most, and the files that are refused. Each
// case writes its file once, then loads it as the program does.
//
//   outside-inputs [Google Benchmark options]   times every case
//   outside-inputs --once CASE                  loads one case once, for
//                                               /usr/bin/time -v to measure
#include "helpviewer.h"
#include "picture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// The case names below spell this side out as 2048, so they need changing along with the limit.
// The worked numbers in the comments here also take it as 2048.
constexpr int Side = about::kMaxPictureSide;

// Gives the four bytes of a value lowest first, the order a bitmap's header fields are stored in:
// 40 becomes 28 00 00 00 in hex. u32be() turns the result round for PNG.
QByteArray u32(quint32 value)
{
    QByteArray bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

// The headers of a bitmap with a 40-byte BITMAPINFOHEADER; the palette is
// grey, the pixel data follow it unless `dataStart` says otherwise.
QByteArray headers(qint32 width, qint32 height, quint16 bits, quint32 compression, quint32 colours,
                   quint32 dataStart = 0, const QByteArray& masks = {})
{
    // Each palette entry is four bytes, the same grey three times and a zero. The greys spread
    // evenly from 0 to 255: 16 colours go up in steps of 17, 2 colours are 0 and 255. The max()
    // keeps a palette of one colour from dividing by zero.
    QByteArray palette;
    for (quint32 k = 0; k < colours; ++k)
        palette += QByteArray(3, char(k * 255 / std::max(colours - 1, 1u))) + '\0';
    // The file header takes 14 bytes and the info header 40, so an 8-bit picture with 256 colours
    // has its pixels at 14 + 40 + 1024 = 1078.
    const quint32 tableEnd = quint32(14 + 40 + masks.size() + palette.size());
    // The fields must stay in this order and at these widths. The file size and the size of the
    // pixel data are written as 0. The plane count is given with its length because it holds a
    // zero byte, at which a plain C string would end.
    return "BM" + u32(0) + u32(0) + u32(dataStart ? dataStart : tableEnd) + u32(40) + u32(quint32(width))
        + u32(quint32(height)) + QByteArray("\x01\x00", 2) + QByteArray(1, char(bits)) + QByteArray(1, '\0')
        + u32(compression) + u32(0) + u32(2835) + u32(2835) + u32(colours) + u32(0) + masks + palette;
}

// Uncompressed rows of noise.
QByteArray noiseRows(int width, int height, int bits)
{
    // A bitmap row is padded to a multiple of four bytes: 2048 pixels of 24 bits take 6144 bytes,
    // and a single such pixel takes 4, not 3.
    const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
    QByteArray rows(stride * height, '\0');
    // A fixed seed makes the same noise on every run, so that timings can be compared. The
    // multiplication wraps at 32 bits by design, and the byte is taken from bits 16 to 23 because
    // the low bits of such a generator repeat after a short period.
    quint32 state = 1997;
    for (char& c : rows) {
        state = state * 1103515245 + 12345;
        c = char(state >> 16);
    }
    return rows;
}

// Every pixel a run of its own, colours alternating, each row ended.
QByteArray runsOfOne(bool fourBits)
{
    QByteArray row;
    // Each pixel is a count of 1 and a colour byte. With four bits a pixel, a run of one shows
    // just the high half of its byte, so the colours alternate between 3 and 1; with eight bits
    // the column number's low byte is the colour.
    for (int x = 0; x < Side; ++x)
        row += QByteArray(1, '\x01') + QByteArray(1, char(fourBits ? (x % 2 ? 0x12 : 0x34) : x));
    row += QByteArray::fromHex("0000");
    QByteArray codes = row.repeated(Side);
    // The last row's end-of-line code gives way to the end-of-bitmap code. The length stays 2 *
    // 2049 * 2048 = 8392704 bytes.
    codes.chop(2);
    return codes + QByteArray::fromHex("0001");
}

// Room for a two-byte code for each pixel, an end-of-line code for each row and the end-of-bitmap
// code: 2 * 2049 * 2048 + 2 = 8392706 bytes.
const qint64 MaxCodes = 2 * (qint64(Side) + 1) * Side + 2;

// One input file and how to load it. `make` writes the file at the path it is given and returns
// false if it cannot; `help` chooses the help viewer over the picture loader. It comes last with a
// default, so that the picture cases can leave it out.
struct Case {
    std::string name;
    std::function<bool(const QString& path)> make;
    bool help = false;
};

// Replaces whatever the file held, and succeeds only if every byte was taken, so a short write is
// reported by prepared() and not timed as a smaller case.
bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Writes only `start` and extends the file to `size`. The rest reads as zeros and, where the file
// system supports holes, takes no disk space, so that even the 4 GB case is quick to make.
bool sparse(const QString& path, const QByteArray& start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(start) == start.size()
        && file.resize(size);
}

// mkfifo() fails if the path exists already, so callers look for the file first. Nothing here ever
// writes into the FIFO, so a plain blocking open for reading would wait for ever.
bool fifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

// A help file of `piece` over and over, as much as is accepted, between
// `start` and `end`.
QByteArray filled(const QByteArray& start, const QByteArray& piece, const QByteArray& end = {})
{
    // Whole pieces only, so the file ends less than one piece short of the limit: with room for
    // 100 bytes, a piece of 26 goes in 3 times. The piece must not be empty, as its size is the
    // divisor.
    const qint64 room = HelpViewer::MaxFileSize - start.size() - end.size();
    return start + piece.repeated(room / piece.size()) + end;
}

// Fills the body up to the size limit, with `end` after the last piece and inside the body. For a
// case bounded by some other limit, page() adds the same tags without filling.
QByteArray html(const QByteArray& piece, const QByteArray& end = {})
{
    return filled("<html><body>", piece, end + "</body></html>");
}

// A help file of just this.
QByteArray page(const QByteArray& content)
{
    // Adds 26 bytes of tags and checks no limit, so a caller that builds content near the maximum
    // file size must leave room for them.
    return "<html><body>" + content + "</body></html>";
}

QByteArray utf8(const QString& text)
{
    return text.toUtf8();
}

// Elements nested `levels` deep inside <html><body>, around one word.
QByteArray deep(const QByteArray& open, const QByteArray& close, int levels)
{
    // Two levels of a division give <div><div>x</div></div>. Where `open` holds two tags, as in
    // <ul><li>, `close` names only the outer one and the parser ends the inner one itself.
    return open.repeated(levels) + "x" + close.repeated(levels);
}

// PNG stores its numbers highest byte first.
QByteArray u32be(quint32 value)
{
    QByteArray bytes = u32(value);
    std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

// The CRC that PNG asks for, worked out bit by bit without a table. 0u - (crc & 1) is all ones or
// all zeros, so the polynomial is applied only when the bit shifted out is 1. The cast to quint8
// matters: a negative char would be sign-extended and change the upper 24 bits too.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

// The length counts the data alone, while the CRC covers the type and the data but not the length.
QByteArray chunk(const QByteArray& type, const QByteArray& data)
{
    return u32be(quint32(data.size())) + type + data + u32be(crc32(type + data));
}

// A black PNG of one bit a pixel: a few KiB that Qt decodes to a picture
// of width x height x 4 bytes.
QByteArray png(int width, int height)
{
    // Each row starts with a filter byte of 0, followed by its pixels packed eight to a byte: 5600
    // pixels take 1 + 700 bytes.
    const QByteArray rows = QByteArray(1 + (width + 7) / 8, '\0').repeated(height);
    // The five bytes after the size are one bit a pixel, greyscale, and 0 for compression, filter
    // method and interlacing.
    const QByteArray header = u32be(quint32(width)) + u32be(quint32(height)) + QByteArray("\x01\x00\x00\x00\x00", 5);
    // qCompress() puts a four-byte length before the zlib stream. IDAT holds the bare stream, so
    // mid(4) drops it.
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", header) + chunk("IDAT", qCompress(rows, 9).mid(4)) + chunk("IEND", {});
}

// Table rows, each of `cells` cells holding `content`.
QByteArray rows(int count, int cells, const QByteArray& content = "x")
{
    // Cells and rows are left unclosed, which HTML allows, so that more of the file goes into the
    // cells themselves.
    return ("<tr>" + ("<td>" + content).repeated(cells)).repeated(count);
}

// A table holding a table of `cells` cells in `rows` rows.
QByteArray tableInTable(int rowCount, int cells, const QByteArray& content = "x")
{
    return "<table><tr><td><table>" + rows(rowCount, cells, content) + "</table></table>";
}

std::vector<Case> cases()
{
    // Each four-byte code is a move by no pixels, which costs a step of decoding and gets nowhere.
    // 2098176 of them and the two-byte code added in each case come to exactly MaxCodes. The
    // lambdas keep their own copy, since they run after this function has returned.
    const QByteArray flood = QByteArray::fromHex("00020000").repeated((MaxCodes - 2) / 4);
    return {
        {"picture/rle8 2048x2048, moves by (0,0)",
         [=](const QString& p) { return write(p, headers(Side, Side, 8, 1, 256) + flood + QByteArray::fromHex("0001")); }},
        {"picture/rle8 2048x2048, moves by (0,0), no end",
         [=](const QString& p) { return write(p, headers(Side, Side, 8, 1, 256) + flood + QByteArray::fromHex("0000")); }},
        {"picture/rle8 2048x2048, runs of one pixel",
         [](const QString& p) { return write(p, headers(Side, Side, 8, 1, 256) + runsOfOne(false)); }},
        {"picture/rle4 2048x2048, runs of one pixel",
         [](const QString& p) { return write(p, headers(Side, Side, 4, 2, 16) + runsOfOne(true)); }},
        {"picture/32 bits 2048x2048",
         [](const QString& p) { return write(p, headers(Side, Side, 32, 0, 0) + noiseRows(Side, Side, 32)); }},
        {"picture/24 bits 2048x2048",
         [](const QString& p) { return write(p, headers(Side, Side, 24, 0, 0) + noiseRows(Side, Side, 24)); }},
        {"picture/16 bits, bit fields, 2048x2048",
         [](const QString& p) {
             // The masks give red and blue five bits and green six. There is no palette, so the
             // pixels start right after the masks, at 14 + 40 + 12 = 66.
             return write(p, headers(Side, Side, 16, 3, 0, 0, u32(0xF800) + u32(0x07E0) + u32(0x001F))
                                 + noiseRows(Side, Side, 16));
         }},
        {"picture/8 bits 2048x2048",
         [](const QString& p) { return write(p, headers(Side, Side, 8, 0, 256) + noiseRows(Side, Side, 8)); }},
        {"picture/1 bit 2048x2048",
         [](const QString& p) { return write(p, headers(Side, Side, 1, 0, 2) + noiseRows(Side, Side, 1)); }},
        {"picture/1x1, data 16 MiB into a sparse file",
         [](const QString& p) {
             // One 24-bit pixel takes a padded row of 4 bytes, so the data end exactly where the
             // largest accepted file does. Only the 54 bytes of headers are really written. The
             // refused case after this one is built the same way, near 4 GB.
             const qint64 at = about::kMaxPictureFileSize - 4;
             return sparse(p, headers(1, 1, 24, 0, 0, quint32(at)), about::kMaxPictureFileSize);
         }},
        {"picture/1x1, data 4 GB into a sparse file (refused)",
         [](const QString& p) { return sparse(p, headers(1, 1, 24, 0, 0, 0xFFFFFF00u), 0xFFFFFF04); }},
        {"picture/FIFO (refused)", fifo},
        {"help/plain text", [](const QString& p) { return write(p, filled({}, "Hail Mary, full of grace. ")); }, true},
        {"help/plain text, words in two directions",
         [](const QString& p) { return write(p, filled({}, utf8(QString::fromUtf8("grace \u05d7\u05e1\u05d3 ")))); }, true},
        {"help/plain text, letters of 8 scripts in turn",
         [](const QString& p) {
             // Latin, Greek, Cyrillic, Armenian, Hebrew, Arabic, Devanagari, Thai
             const QString letters = QString::fromUtf8("a\u03b1\u0431\u0561\u05d0\u0628\u0915\u0e01");
             // Counts UTF-16 units up to a third of the limit, as none of these letters takes more
             // than three bytes in UTF-8. A space follows every seventh letter while the scripts
             // repeat every eight, so successive words begin with different scripts.
             QString text;
             for (int i = 0; text.size() < HelpViewer::MaxFileSize / 3; ++i)
                 text += letters.at(i % letters.size()) + QString(i % 7 ? "" : " ");
             return write(p, utf8(text));
         },
         true},
        {"help/plain text, one word", [](const QString& p) { return write(p, filled({}, "x")); }, true},
        {"help/plain text, one line of tabs", [](const QString& p) { return write(p, filled({}, "\tx")); }, true},
        {"help/plain text, letters with 31 marks each",
         [](const QString& p) { return write(p, filled({}, utf8("a" + QString(HelpViewer::MaxCluster - 1, QChar(0x301))))); },
         true},
        {"help/plain text, empty lines",
         [](const QString& p) { return write(p, QByteArray("\n").repeated(HelpViewer::MaxParagraphs - 1)); }, true},
        {"help/HTML paragraphs", [](const QString& p) { return write(p, html("<p>Hail <b>Mary</b></p>\n")); }, true},
        {"help/HTML lines", [](const QString& p) { return write(p, html("x<br>")); }, true},
        {"help/HTML divisions 62 deep, over and over",
         [](const QString& p) { return write(p, html(deep("<div>", "</div>", HelpViewer::MaxNesting - 2))); }, true},
        {"help/HTML lists 31 deep, as many as have 1000 items",
         [](const QString& p) {
             // The html and body elements take two levels, and each list takes two more for its ul
             // and li. A nesting limit of 64 gives 31 lists, and 1000 items then allow 1000 / 31 =
             // 32 such nests, or 992 items.
             const int levels = (HelpViewer::MaxNesting - 2) / 2;
             return write(p, page(deep("<ul><li>", "</ul>", levels).repeated(HelpViewer::MaxListItems / levels)));
         },
         true},
        {"help/HTML links", [](const QString& p) { return write(p, html("<a href=\"#x\">x</a> ")); }, true},
        {"help/HTML rules", [](const QString& p) { return write(p, html("<hr>")); }, true},
        {"help/HTML table cells in one row",
         [](const QString& p) { return write(p, page("<table>" + rows(1, HelpViewer::MaxTableCells) + "</table>")); }, true},
        {"help/HTML table in a table, its cells in one row",
         [](const QString& p) { return write(p, page(tableInTable(1, HelpViewer::MaxTableCells - 3))); }, true},
        {"help/HTML table in a table, its cells 31 by 32",
         [](const QString& p) { return write(p, page(tableInTable(31, 32))); }, true},
        {"help/HTML table in a table, its paragraphs in one cell",
         [](const QString& p) {
             return write(p, page(tableInTable(1, 1, QByteArray("<p>x").repeated(HelpViewer::MaxTableParagraphs - 3))));
         },
         true},
        {"help/HTML table in a table, its words in one cell",
         [](const QString& p) {
             // "word " is five bytes, so dividing by 6 fills five sixths of the largest file and
             // leaves ample room for the tags.
             return write(p, page(tableInTable(1, 1, QByteArray("word ").repeated(HelpViewer::MaxFileSize / 6))));
         },
         true},
        {"help/HTML tables, each in another, as many as hold 1000 paragraphs",
         [](const QString& p) { return write(p, page(tableInTable(1, 1).repeated(HelpViewer::MaxTableParagraphs / 3))); },
         true},
        {"help/HTML list items",
         [](const QString& p) { return write(p, page("<ol>" + QByteArray("<li>x").repeated(HelpViewer::MaxListItems))); }, true},
        {"help/HTML floating pictures, 100000 pixels wide",
         [](const QString& p) {
             // No case writes a file called x; the huge size is in the attributes alone.
             return write(p, page(QByteArray("<img src=\"x\" align=left width=100000 height=100000>")
                                      .repeated(HelpViewer::MaxPictures) + "<p>x</p>"));
         },
         true},
        {"help/HTML fonts",
         [](const QString& p) {
             QByteArray fonts;
             // No two spans share a family or a size: the first asks for f0 at 8 pixels, the next
             // for f1 at 9. This makes each one a font of its own.
             for (int i = 0; i < HelpViewer::MaxFonts - 1; ++i)
                 fonts += "<span style=\"font-family: f" + QByteArray::number(i) + "; font-size: "
                     + QByteArray::number(i + 8) + "px\">" + QByteArray("Wy ").repeated(20) + "</span>";
             return write(p, page(fonts));
         },
         true},
        {"help/HTML lines in a large font, nearly too tall",
         [](const QString& p) { return write(p, page("<p style=\"font-size: 200px\">" + QByteArray("W ").repeated(7000))); },
         true},
        {"help/HTML large letters drawn over one another",
         [](const QString& p) {
             // A letter of this font is about 0.602 of its size wide, 361 pixels at 600, so the
             // spacing cancels nearly the whole advance and the letters land on top of one
             // another. With no space among them there is also no word break.
             return write(p, filled("<p style=\"font-family: DejaVu Sans Mono; font-size: 600px; letter-spacing: -361px\">", "W"));
         },
         true},
        {"help/HTML large letters, their lines piled",
         [](const QString& p) {
             // The spaces let the text wrap into many lines, and a line height of 1% sets each
             // line only a pixel or two below the last, so many of them cross the same part of the
             // view.
             return write(p, filled("<p style=\"font-size: 150px; line-height: 1%\">", "W "));
         },
         true},
        {"help/HTML background pictures on every element",
         [](const QString& p) { return write(p, html("<span style=\"background-image: url(x)\">x</span>")); }, true},
        {"help/HTML colours on every element",
         [](const QString& p) {
             QByteArray spans;
             // Every element gets a colour of its own: #100000, then #100001 and so on. A piece is
             // 30 bytes, so the text ends at most 29 bytes past the bound, and the 100 bytes held
             // back also cover the 26 that page() adds.
             for (int i = 0; spans.size() < HelpViewer::MaxFileSize - 100; ++i)
                 spans += "<font color=\"#" + QByteArray::number(0x100000 + i, 16) + "\">x</font>";
             return write(p, page(spans));
         },
         true},
        {"help/HTML floating tables",
         [](const QString& p) {
             // A piece is 56 bytes, so dividing by 60 keeps the file, tags included, under the
             // limit.
             return write(p, page(QByteArray("<table style=\"float: left\"><tr><td>x</td></tr></table>y ")
                                      .repeated(HelpViewer::MaxFileSize / 60)));
         },
         true},
        {"help/HTML table cells spanning rows and columns",
         [](const QString& p) {
             // Only 32 cells, but each covers 2 x 10 places, so they claim 640 places in the grid.
             return write(p, page("<table>" + ("<tr>" + QByteArray("<td rowspan=2 colspan=10>x").repeated(4)).repeated(8)
                                  + "</table>"));
         },
         true},
        {"help/HTML preformatted empty lines",
         [](const QString& p) { return write(p, "<pre>" + QByteArray("\n").repeated(HelpViewer::MaxParagraphs - 1)); }, true},
        {"help/HTML style attributes on every element",
         [](const QString& p) {
             return write(p, html("<span style=\"color: red; font-weight: bold; margin: 1px; padding: 2px; "
                                  "text-decoration: underline; background-color: blue\">x</span>"));
         },
         true},
        {"help/HTML pictures and style sheets named from devices and FIFOs",
         [](const QString& p) {
             const QString dir = QFileInfo(p).absolutePath();
             // The FIFO lies beside the help file, where the relative name in the page points. It
             // may be there already, and a second mkfifo() would fail.
             if (!QFile::exists(dir + "/fifo") && !fifo(dir + "/fifo"))
                 return false;
             // Reading the FIFO would wait for a writer that never comes, and reading /dev/zero
             // would never end, so a viewer that opened either would hang this case and not merely
             // slow it.
             return write(p, page("<link rel=stylesheet type=\"text/css\" href=\"fifo\"><img src=\"fifo\">"
                                  "<img src=\"/dev/zero\"><img src=\"file:///proc/self/pagemap\"><p style=\"background-image: "
                                  "url(/dev/zero)\">x</p>"));
         },
         true},
        {"help/HTML pictures of 5600 x 5600 as data: addresses",
         [](const QString& p) {
             // Unpacked at four bytes a pixel, one such picture takes 5600 * 5600 * 4 = 125440000
             // bytes, though its text in the page is small enough to be repeated many times.
             const QByteArray image = "<img src=\"data:image/png;base64," + png(5600, 5600).toBase64() + "\">";
             return write(p, page(image.repeated((HelpViewer::MaxFileSize - 100) / image.size())));
         },
         true},
        {"help/HTML list items holding paragraphs, each nested in the one before (refused)",
         [](const QString& p) { return write(p, html("<li><p>x")); }, true},
        {"help/HTML tables 24 deep (refused)",
         [](const QString& p) { return write(p, html(deep("<table><tr><td>", "</table>", 24))); }, true},
        {"help/HTML table of 4000 empty rows and one row of 4000 cells (refused)",
         [](const QString& p) { return write(p, "<table>" + QByteArray("<tr>").repeated(4000) + QByteArray("<td>").repeated(4000)); },
         true},
        {"help/HTML table cells spanning 20000 columns (refused)",
         [](const QString& p) { return write(p, page("<table>" + QByteArray("<tr><td colspan=20000>x").repeated(100) + "</table>")); },
         true},
        {"help/HTML nested lists (refused)", [](const QString& p) { return write(p, html("<ul><li>")); }, true},
        {"help/HTML end tags that close nothing (refused)", [](const QString& p) { return write(p, html("<b></i>")); }, true},
        {"help/HTML style sheet of sibling rules (refused)",
         [](const QString& p) { return write(p, html("<p>x", "<style>" + QByteArray("p~p~p{color:red}").repeated(100) + "</style>")); },
         true},
        {"help/HTML paragraphs with margins of 100000 pixels (refused)",
         [](const QString& p) { return write(p, html("<p style=\"margin: 100000px\">x</p>")); }, true},
        {"help/200 MB, sparse (refused)", [](const QString& p) { return sparse(p, "<html>", 200 * 1000 * 1000); }, true},
        {"help/FIFO (refused)", fifo, true},
    };
}

// Both point to objects that live in main(), which sets them before any case is prepared or
// loaded.
QTemporaryDir* scratch = nullptr;
HelpViewer* viewer = nullptr;

// Loads the case as the program does; a help file is shown in the viewer,
// laid out and painted.
bool load(const Case& c, const QString& path)
{
    // The decoded picture is dropped at once; only whether there was one is kept.
    if (!c.help)
        return about::loadPicture(QFile::encodeName(path)).picture.has_value();
    const bool shown = viewer->showFile(path);
    // Qt lays out a long document bit by bit. Asking for its size makes it finish, so that the
    // whole layout is timed and not just the part in view. The grab then paints the visible part.
    // Both also run for a refused file, on whatever the viewer shows instead.
    viewer->document()->documentLayout()->documentSize();
    viewer->viewport()->grab();
    return shown;
}

// Names the file after the case's place in the list and makes it only if it is missing. Google
// Benchmark may call a benchmark function several times while it settles on an iteration count,
// and later calls must find the first one's file. A failure ends the program, so no timing is
// given for a missing input.
QString prepared(const Case& c, int index)
{
    const QString path = scratch->filePath(QString::number(index));
    if (!QFile::exists(path) && !c.make(path))
        qFatal("cannot write the input of %s", c.name.c_str());
    return path;
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is built, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Declared before the viewer, so the viewer is destroyed first and the folder with its files
    // is removed after it.
    QTemporaryDir directory;
    scratch = &directory;
    HelpViewer help;
    help.show();
    viewer = &help;
    const std::vector<Case> all = cases();

    // Handled before Google Benchmark sees the arguments. Loading a single case in its own process
    // lets the peak memory measured from outside belong to that case. The name must match in full,
    // spaces included.
    if (argc == 3 && std::strcmp(argv[1], "--once") == 0) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].name == argv[2]) {
                // The file is made before the clock starts, so writing it is not counted.
                const QString path = prepared(all[i], int(i));
                QElapsedTimer timer;
                timer.start();
                const bool accepted = load(all[i], path);
                const double ms = timer.nsecsElapsed() / 1e6;
                // For a refused help file the viewer's own text is printed, as it holds what the
                // user would read instead. A refusal is a result like any other and still exits
                // with 0; only an unknown name gives 2.
                if (accepted)
                    std::printf("%s: accepted in %.1f ms\n", argv[2], ms);
                else if (all[i].help)
                    std::printf("%s: refused in %.1f ms: %s\n", argv[2], ms, qPrintable(viewer->toPlainText()));
                else
                    std::printf("%s: refused in %.1f ms\n", argv[2], ms);
                return 0;
            }
        std::fprintf(stderr, "no case named %s\n", argv[2]);
        return 2;
    }

    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        // The case is held by reference, so `all` must stay alive and unchanged until the
        // benchmarks have run. The index is copied, since the loop variable is gone by then.
        benchmark::RegisterBenchmark(c.name.c_str(), [&c, i](benchmark::State& state) {
            const QString path = prepared(c, int(i));
            bool accepted = false;
            for (auto _ : state)
                accepted = load(c, path);
            // Shows 1 or 0 beside the times, from the last load, so that a case that changes from
            // accepted to refused is noticed and not taken for a speed-up.
            state.counters["accepted"] = accepted;
            // The size is the apparent one, so a sparse file counts in full, and a FIFO shows 0.
            state.counters["file MiB"] = double(QFileInfo(path).size()) / (1024 * 1024);
        })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
    // Reads options such as a filter by name, and has to come before the run; the cases are
    // registered by now.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
