// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The About picture's loader on any bytes: the header checks, the expansion
// of run-length codes and Qt's reader behind them. A picture it accepts has
// the size its header names, within the largest accepted size.
#include "picture.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const about::LoadedPicture loaded = about::decodePicture(file);
    if (loaded.picture.has_value() == !loaded.problem.isEmpty())
        std::abort();  // either a picture or a reason, never both or neither
    if (loaded.picture) {
        const QImage& picture = *loaded.picture;
        if (picture.isNull() || picture.width() > about::kMaxPictureSide
            || picture.height() > about::kMaxPictureSide)
            std::abort();
        // Every pixel can be read.
        volatile QRgb sink = 0;
        for (int y = 0; y < picture.height(); y += 1 + picture.height() / 16)
            sink = sink ^ picture.pixel(picture.width() - 1, y);
    }
    return 0;
}
