// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "picture.h"

#include "outsidefile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace about {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kLargestInfoHeaderSize = 124;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

// Reads at most `count` bytes from `offset` on, fewer at the end of the file.
using ReadAt = std::function<QByteArray(qint64 offset, qint64 count)>;

uint32_t u16At(const QByteArray& bytes, qsizetype at)
{
    return uint32_t(uchar(bytes[at])) | uint32_t(uchar(bytes[at + 1])) << 8;
}

uint32_t u32At(const QByteArray& bytes, qsizetype at)
{
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
}

void put32(QByteArray& bytes, qsizetype at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i));
}

bool acceptedEncoding(uint32_t bits, uint32_t compression, qint64 signedHeight)
{
    switch (compression) {
    case kRgb:
        return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
    case kRle8:
        return bits == 8 && signedHeight > 0;  // run-length pictures are stored bottom-up
    case kRle4:
        return bits == 4 && signedHeight > 0;
    case kBitFields:
        return bits == 16 || bits == 32;
    default:
        return false;
    }
}

// Expands run-length codes into rows of one byte a pixel, bottom row first,
// each padded to four bytes as an uncompressed bitmap stores them; pixels
// that the codes skip keep colour 0. Nothing when a code leaves the picture
// or the data run out before the codes end it, by an end-of-bitmap code or by
// the end of its last row. One pass, a few steps a byte: Qt's own reader
// walks the codes a byte at a time through its device and takes ten times as
// long over the longest code stream a picture of the largest size may have
// (100 ms for 8 MiB of empty moves), and it fills a picture whose codes stop
// short instead of refusing it.
std::optional<QByteArray> expandRunLength(const QByteArray& codes, qint64 width, qint64 height, bool fourBits)
{
    const qint64 stride = (width + 3) / 4 * 4;
    QByteArray rows(qsizetype(stride * height), '\0');
    const auto* at = reinterpret_cast<const uchar*>(codes.constData());
    const uchar* const end = at + codes.size();
    qint64 x = 0;
    qint64 y = 0;
    const auto pixels = [&] { return reinterpret_cast<uchar*>(rows.data()) + y * stride + x; };
    while (end - at >= 2) {
        const int count = at[0];
        const int code = at[1];
        at += 2;
        if (count > 0) {  // a run of `count` pixels
            if (y >= height || x + count > width)
                return std::nullopt;
            uchar* out = pixels();
            if (fourBits)
                for (int i = 0; i < count; ++i)
                    out[i] = i % 2 == 0 ? code >> 4 : code & 15;
            else
                std::memset(out, code, size_t(count));
            x += count;
        } else if (code == 0) {  // end of line
            x = 0;
            if (++y > height)
                return std::nullopt;
        } else if (code == 1) {  // end of bitmap
            return rows;
        } else if (code == 2) {  // move right and up
            if (end - at < 2)
                return std::nullopt;
            x += at[0];
            y += at[1];
            at += 2;
            if (x > width || y > height)
                return std::nullopt;
        } else {  // `code` pixels given one by one, padded to a 16-bit word
            if (y >= height || x + code > width)
                return std::nullopt;
            const qsizetype bytes = fourBits ? (code + 1) / 2 : code;
            const qsizetype padded = (bytes + 1) & ~qsizetype(1);
            if (end - at < padded)
                return std::nullopt;
            uchar* out = pixels();
            for (int i = 0; i < code; ++i)
                out[i] = fourBits ? (i % 2 == 0 ? at[i / 2] >> 4 : at[i / 2] & 15) : at[i];
            at += padded;
            x += code;
        }
    }
    if (y != height)
        return std::nullopt;
    return rows;
}

const QString kNotABitmap =
    QStringLiteral("is not a bitmap of a kind the program shows (a Windows bitmap of 1 to 32 bits a pixel)");
const QString kIncomplete = QStringLiteral("is not a complete bitmap: its pixel data are cut short or damaged");

LoadedPicture refused(const QString& problem)
{
    return {std::nullopt, problem};
}

// The header checks come first and say how much there is to read and where;
// only that much is read, and the picture that Qt's reader is given holds the
// headers, the palette and the pixel data right after them, whatever offset
// the file names.
LoadedPicture decode(const ReadAt& readAt)
{
    QByteArray bytes = readAt(0, kFileHeaderSize + kInfoHeaderSize);
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return refused(bytes.isEmpty() ? QStringLiteral("is empty") : kNotABitmap);

    const qint64 dataStart = u32At(bytes, 10);
    const qint64 headerSize = u32At(bytes, 14);
    const qint64 width = int32_t(u32At(bytes, 18));
    const qint64 signedHeight = int32_t(u32At(bytes, 22));
    const qint64 height = std::llabs(signedHeight);  // negative: stored top-down
    const uint32_t planes = u16At(bytes, 26);
    const uint32_t bits = u16At(bytes, 28);
    const uint32_t compression = u32At(bytes, 30);
    const qint64 paletteSize = u32At(bytes, 46);
    if (headerSize < kInfoHeaderSize || headerSize > kLargestInfoHeaderSize || planes != 1
        || !acceptedEncoding(bits, compression, signedHeight))
        return refused(kNotABitmap);
    // The size is checked before anything is decoded or allocated.
    if (width < 1 || height < 1)
        return refused(kNotABitmap);
    if (width > kMaxPictureSide || height > kMaxPictureSide)
        return refused(QStringLiteral("is larger than %1 x %1 pixels").arg(kMaxPictureSide));

    const qint64 maxPaletteSize = bits <= 8 ? qint64(1) << bits : 0;
    const qint64 colours = bits <= 8 ? (paletteSize == 0 ? maxPaletteSize : paletteSize) : 0;
    const qint64 masks = compression == kBitFields && headerSize == kInfoHeaderSize ? 12 : 0;
    const qint64 tableEnd = kFileHeaderSize + headerSize + masks + 4 * colours;
    if (colours > maxPaletteSize || dataStart < tableEnd)
        return refused(kNotABitmap);
    bytes = readAt(0, tableEnd);
    if (bytes.size() < tableEnd)
        return refused(kIncomplete);

    // Only as much is read as a picture of this size can use: its rows, or
    // for run-length codes two bytes a pixel and a row, as many as an encoder
    // that writes every pixel as a run of its own spends.
    const bool runLength = compression == kRle8 || compression == kRle4;
    const qint64 rowSize = (width * bits + 31) / 32 * 4;
    const qint64 dataSize = runLength ? 2 * (width + 1) * height + 2 : rowSize * height;
    QByteArray data = readAt(dataStart, dataSize);
    if (runLength) {
        std::optional<QByteArray> rows = expandRunLength(data, width, height, compression == kRle4);
        if (!rows)
            return refused(kIncomplete);
        // Qt reads the expanded rows as an uncompressed picture of 8 bits a
        // pixel with the same palette.
        data = std::move(*rows);
        bytes[28] = 8;
        bytes[29] = 0;
        put32(bytes, 30, kRgb);
        put32(bytes, 34, uint32_t(data.size()));
        put32(bytes, 46, uint32_t(colours));
    } else if (data.size() < dataSize) {
        // Ours to check: Qt's reader gives a picture whose pixel data lie
        // past the end of the file all the same.
        return refused(kIncomplete);
    }
    put32(bytes, 2, uint32_t(tableEnd + data.size()));
    put32(bytes, 10, uint32_t(tableEnd));
    bytes += data;
    data.clear();

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Qt's own guards: the decoded picture may take no more than the largest
    // picture accepted needs, and Qt must read the size the header names.
    // The limit is the whole process's: it is Qt's own again after the read.
    const int allocationLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(int(qint64(4) * kMaxPictureSide * kMaxPictureSide / (1024 * 1024)));
    QImageReader reader(&buffer, "bmp");
    const QSize announced = reader.size();  // Qt's gives a top-down picture's height as in the header
    const QImage picture =
        announced.width() == width && std::abs(announced.height()) == height ? reader.read() : QImage();
    QImageReader::setAllocationLimit(allocationLimit);
    if (picture.isNull() || picture.size() != QSize(int(width), int(height)))
        return refused(kNotABitmap);
    return {picture, {}};
}

}  // namespace

LoadedPicture loadPicture(const QByteArray& path)
{
    platform::OutsideFile file(path, kMaxPictureFileSize);
    if (!file.isOpen())
        return refused(file.problem());
    LoadedPicture loaded = decode([&](qint64 offset, qint64 count) { return file.readAt(offset, count); });
    if (!file.isOpen())  // a read error
        return refused(file.problem());
    return loaded;
}

LoadedPicture decodePicture(const QByteArray& file)
{
    return decode([&](qint64 offset, qint64 count) {
        return offset < file.size() ? file.mid(qsizetype(offset), qsizetype(count)) : QByteArray();
    });
}

void setImageBoxPicture(QLabel* box, const QImage& picture)
{
    box->setPixmap(QPixmap::fromImage(picture));
    box->resize(picture.size());
}

}  // namespace about
