// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Reading a file that lies outside the program's control, such as the files
// in its directory that anyone with write access there may replace: a FIFO,
// a device or a huge file must neither block the program nor exhaust its
// memory, and a file that cannot be used is refused with a reason a person
// understands.
#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// An outside file opened for reading. Opening never blocks: anything but a
// regular file (a directory, FIFO, socket or device) is refused before a
// single byte is read, and so is a file larger than the bound given, which is
// chosen from what the file can sensibly be. A symbolic link is followed, as
// users expect of a file they linked into place; what it leads to must be a
// regular file all the same, and one with stored contents: a file of /proc
// or /sys is refused.
class OutsideFile {
public:
    // The path as the file system holds it.
    OutsideFile(const QByteArray& path, qint64 maxBytes);
    // The path as decodeFileName gives it.
    OutsideFile(const QString& path, qint64 maxBytes);
    ~OutsideFile();
    OutsideFile(const OutsideFile&) = delete;
    OutsideFile& operator=(const OutsideFile&) = delete;

    bool isOpen() const { return fd >= 0; }
    // Why the file was refused or could not be read, as the rest of a
    // sentence that begins with the file's name ("is missing", "is a
    // directory, not a file", ...); empty while all is well.
    QString problem() const { return why; }
    // The file's size when it was opened.
    qint64 size() const { return bytes; }
    // At most `count` bytes from `offset` on; fewer at the end of the file.
    // A read error closes the file and leaves its reason in problem().
    QByteArray readAt(qint64 offset, qint64 count);

private:
    int fd = -1;
    qint64 bytes = 0;
    QString why;
};

struct OutsideFileContents {
    QByteArray bytes;
    QString problem;  // as OutsideFile::problem(); empty when the bytes are the whole file
};

// The whole of a file of at most maxBytes bytes, read as OutsideFile reads;
// the path as decodeFileName gives it.
OutsideFileContents readOutsideFile(const QString& path, qint64 maxBytes);

}  // namespace platform
