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

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

constexpr int Side = about::kMaxPictureSide;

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
    QByteArray palette;
    for (quint32 k = 0; k < colours; ++k)
        palette += QByteArray(3, char(k * 255 / std::max(colours - 1, 1u))) + '\0';
    const quint32 tableEnd = quint32(14 + 40 + masks.size() + palette.size());
    return "BM" + u32(0) + u32(0) + u32(dataStart ? dataStart : tableEnd) + u32(40) + u32(quint32(width))
        + u32(quint32(height)) + QByteArray("\x01\x00", 2) + QByteArray(1, char(bits)) + QByteArray(1, '\0')
        + u32(compression) + u32(0) + u32(2835) + u32(2835) + u32(colours) + u32(0) + masks + palette;
}

// Uncompressed rows of noise.
QByteArray noiseRows(int width, int height, int bits)
{
    const qsizetype stride = (qsizetype(width) * bits + 31) / 32 * 4;
    QByteArray rows(stride * height, '\0');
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
    for (int x = 0; x < Side; ++x)
        row += QByteArray(1, '\x01') + QByteArray(1, char(fourBits ? (x % 2 ? 0x12 : 0x34) : x));
    row += QByteArray::fromHex("0000");
    QByteArray codes = row.repeated(Side);
    codes.chop(2);
    return codes + QByteArray::fromHex("0001");
}

const qint64 MaxCodes = 2 * (qint64(Side) + 1) * Side + 2;

struct Case {
    std::string name;
    std::function<bool(const QString& path)> make;
    bool help = false;
};

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

bool sparse(const QString& path, const QByteArray& start, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(start) == start.size()
        && file.resize(size);
}

bool fifo(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
}

QByteArray html(const QByteArray& piece, const QByteArray& end = {})
{
    const qint64 room = HelpViewer::MaxFileSize - 40 - end.size();
    return "<html><body>" + piece.repeated(room / piece.size()) + end + "</body></html>";
}

// Elements nested as deep as the viewer shows inside <html><body>, then
// closed again.
QByteArray deep(const QByteArray& open, const QByteArray& close)
{
    const int levels = HelpViewer::MaxNesting - 2;
    return open.repeated(levels) + "x" + close.repeated(levels);
}

std::vector<Case> cases()
{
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
             return write(p, headers(Side, Side, 16, 3, 0, 0, u32(0xF800) + u32(0x07E0) + u32(0x001F))
                                 + noiseRows(Side, Side, 16));
         }},
        {"picture/8 bits 2048x2048",
         [](const QString& p) { return write(p, headers(Side, Side, 8, 0, 256) + noiseRows(Side, Side, 8)); }},
        {"picture/1 bit 2048x2048",
         [](const QString& p) { return write(p, headers(Side, Side, 1, 0, 2) + noiseRows(Side, Side, 1)); }},
        {"picture/1x1, data 16 MiB into a sparse file",
         [](const QString& p) {
             const qint64 at = about::kMaxPictureFileSize - 4;
             return sparse(p, headers(1, 1, 24, 0, 0, quint32(at)), about::kMaxPictureFileSize);
         }},
        {"picture/1x1, data 4 GB into a sparse file (refused)",
         [](const QString& p) { return sparse(p, headers(1, 1, 24, 0, 0, 0xFFFFFF00u), 0xFFFFFF04); }},
        {"picture/FIFO (refused)", fifo},
        {"help/64 KiB of plain text", [](const QString& p) { return write(p, QByteArray("Hail Mary, full of grace. ").repeated(HelpViewer::MaxFileSize / 26)); }, true},
        {"help/64 KiB of HTML paragraphs", [](const QString& p) { return write(p, html("<p>Hail <b>Mary</b></p>\n")); }, true},
        {"help/64 KiB of HTML table cells", [](const QString& p) { return write(p, html("<td>x", "</table>").prepend("<table><tr>")); }, true},
        {"help/64 KiB of lists 62 deep, over and over", [](const QString& p) { return write(p, html(deep("<ul><li>", "</ul>"))); }, true},
        {"help/64 KiB of tables 62 deep, over and over", [](const QString& p) { return write(p, html(deep("<table><tr><td>", "</table>"))); }, true},
        {"help/64 KiB of links 62 deep, over and over", [](const QString& p) { return write(p, html(deep("<a href=\"#\">", "</a>"))); }, true},
        {"help/64 KiB of nested lists (refused)", [](const QString& p) { return write(p, html("<ul><li>")); }, true},
        {"help/64 KiB of end tags that close nothing (refused)", [](const QString& p) { return write(p, html("<b></i>")); }, true},
        {"help/200 MB, sparse (refused)", [](const QString& p) { return sparse(p, "<html>", 200 * 1000 * 1000); }, true},
        {"help/FIFO (refused)", fifo, true},
    };
}

QTemporaryDir* scratch = nullptr;
HelpViewer* viewer = nullptr;

bool load(const Case& c, const QString& path)
{
    if (c.help)
        return viewer->showFile(path);
    return about::loadPicture(QFile::encodeName(path)).picture.has_value();
}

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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir directory;
    scratch = &directory;
    HelpViewer help;
    viewer = &help;
    const std::vector<Case> all = cases();

    if (argc == 3 && std::strcmp(argv[1], "--once") == 0) {
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].name == argv[2]) {
                const QString path = prepared(all[i], int(i));
                std::printf("%s: %s\n", argv[2], load(all[i], path) ? "accepted" : "refused");
                return 0;
            }
        std::fprintf(stderr, "no case named %s\n", argv[2]);
        return 2;
    }

    for (std::size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        benchmark::RegisterBenchmark(c.name.c_str(), [&c, i](benchmark::State& state) {
            const QString path = prepared(c, int(i));
            bool accepted = false;
            for (auto _ : state)
                accepted = load(c, path);
            state.counters["accepted"] = accepted;
            state.counters["file MiB"] = double(QFileInfo(path).size()) / (1024 * 1024);
        })->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
