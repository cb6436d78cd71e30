// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cstdint>
#include <cstdlib>

namespace platform {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kInfoHeaderSize = 40;
constexpr qint64 kLargestInfoHeaderSize = 124;

enum Compression : uint32_t { kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3 };

uint32_t u16At(const QByteArray& bytes, qsizetype at)
{
    return uint32_t(uchar(bytes[at])) | uint32_t(uchar(bytes[at + 1])) << 8;
}

uint32_t u32At(const QByteArray& bytes, qsizetype at)
{
    return u16At(bytes, at) | u16At(bytes, at + 2) << 16;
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

// Walks the run-length codes from `at` without drawing anything: true when
// every code stays inside the picture and the codes end it, by an
// end-of-bitmap code or by the end of its last row, before the data run out.
bool runLengthCodesComplete(const QByteArray& data, qsizetype at, qint64 width, qint64 height, bool fourBits)
{
    qint64 x = 0;
    qint64 y = 0;
    const qsizetype end = data.size();
    while (at + 2 <= end) {
        const int count = uchar(data[at]);
        const int code = uchar(data[at + 1]);
        at += 2;
        if (count > 0) {
            if (y >= height || x + count > width)
                return false;
            x += count;
        } else if (code == 0) {  // end of line
            x = 0;
            if (++y > height)
                return false;
        } else if (code == 1) {  // end of bitmap
            return true;
        } else if (code == 2) {  // move right and up
            if (at + 2 > end)
                return false;
            x += uchar(data[at]);
            y += uchar(data[at + 1]);
            at += 2;
            if (x > width || y > height)
                return false;
        } else {  // `code` pixels given one by one, padded to a 16-bit word
            if (y >= height || x + code > width)
                return false;
            const qsizetype bytes = fourBits ? (code + 1) / 2 : code;
            at += (bytes + 1) & ~qsizetype(1);
            if (at > end)
                return false;
            x += code;
        }
    }
    return y == height;
}

}  // namespace

std::optional<QImage> loadPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.read(kFileHeaderSize + kInfoHeaderSize);
    if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M')
        return std::nullopt;

    const qint64 dataStart = u32At(bytes, 10);
    const qint64 headerSize = u32At(bytes, 14);
    const qint64 width = int32_t(u32At(bytes, 18));
    const qint64 signedHeight = int32_t(u32At(bytes, 22));
    const qint64 height = std::llabs(signedHeight);  // negative: stored top-down
    const uint32_t planes = u16At(bytes, 26);
    const uint32_t bits = u16At(bytes, 28);
    const uint32_t compression = u32At(bytes, 30);
    const qint64 paletteSize = u32At(bytes, 46);
    if (headerSize < kInfoHeaderSize || headerSize > kLargestInfoHeaderSize || planes != 1)
        return std::nullopt;
    // The size is checked before anything is decoded or allocated.
    if (width < 1 || width > kMaxPictureSide || height < 1 || height > kMaxPictureSide)
        return std::nullopt;
    if (!acceptedEncoding(bits, compression, signedHeight))
        return std::nullopt;

    const qint64 maxPaletteSize = bits <= 8 ? qint64(1) << bits : 0;
    const qint64 colours = bits <= 8 ? (paletteSize == 0 ? maxPaletteSize : paletteSize) : 0;
    const qint64 masks = compression == kBitFields && headerSize == kInfoHeaderSize ? 12 : 0;
    if (colours > maxPaletteSize || dataStart < kFileHeaderSize + headerSize + masks + 4 * colours
        || dataStart > file.size())
        return std::nullopt;

    // Only as much is read as a picture of this size can use: its rows, or
    // for run-length codes four bytes a pixel and a row, more than any
    // encoder spends.
    const bool runLength = compression == kRle8 || compression == kRle4;
    const qint64 rowSize = (width * bits + 31) / 32 * 4;
    const qint64 dataSize = runLength ? 4 * (width + 1) * height + 2 : rowSize * height;
    bytes += file.read(dataStart + dataSize - bytes.size());
    const bool complete = runLength
        ? runLengthCodesComplete(bytes, dataStart, width, height, compression == kRle4)
        : bytes.size() >= dataStart + dataSize;
    if (!complete)
        return std::nullopt;

    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    QImage picture = reader.read();
    if (picture.isNull() || picture.size() != QSize(int(width), int(height)))
        return std::nullopt;
    return picture;
}

void setImageBoxPicture(QLabel* box, const QImage& picture)
{
    box->setPixmap(QPixmap::fromImage(picture));
    box->resize(picture.size());
}

}  // namespace platform
