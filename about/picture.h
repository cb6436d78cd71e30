// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Two window-system operations of the About window: loading a picture from a
// bitmap file and showing it in an image box.
#pragma once

#include <QImage>
#include <QString>

#include <optional>

class QLabel;

namespace about {

// A picture wider or taller than this is refused before it is decoded. The
// About window is a small box on the screen: a larger picture would not fit
// on most screens beside its text. 2048 x 2048 pixels decode to at most
// 16 MiB, which Qt's reader decodes in well under 100 ms, where 4096 x 4096
// took it over 200 ms.
inline constexpr int kMaxPictureSide = 2048;

// The largest file such a picture needs: the headers, the bit-field masks and
// a full palette, and 2048 x 2048 pixels of 32 bits. A larger file is refused
// unread.
inline constexpr qint64 kMaxPictureFileSize = 14 + 124 + 12 + 1024 + qint64(4) * kMaxPictureSide * kMaxPictureSide;

// A picture, or why there is none: the rest of a sentence that begins with
// the file's name ("is missing", "is a named pipe (FIFO), not a regular
// file", "is not a complete bitmap ...").
struct LoadedPicture {
    std::optional<QImage> picture;
    QString problem;
};

// Loads a picture from a Windows bitmap file (the BITMAPINFOHEADER family:
// 1, 4, 8, 16, 24 or 32 bits per pixel, uncompressed, bit fields, RLE8 or
// RLE4), reading it as an outside file: only the headers, the palette and
// the pixel data that the headers call for are read, wherever the headers
// place them. Nothing when the file is no such bitmap, is larger than
// kMaxPictureSide on either side, or holds fewer pixel data than its header
// promises: a truncated or corrupt file yields nothing rather than part of a
// picture. The work is bounded by the picture's size. The path is as the
// file system holds it.
LoadedPicture loadPicture(const QByteArray& path);

// The same for a bitmap file already in memory, such as the built-in one.
LoadedPicture decodePicture(const QByteArray& file);

// Shows the picture in the image box at its own size: the box takes the
// picture's size and keeps its top-left corner.
void setImageBoxPicture(QLabel* box, const QImage& picture);

}  // namespace about
