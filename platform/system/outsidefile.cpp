// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "outsidefile.h"

#include "filenames.h"

#include <QLocale>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("is a directory, not a file");
    if (S_ISFIFO(mode))
        return QStringLiteral("is a named pipe (FIFO), not a regular file");
    if (S_ISSOCK(mode))
        return QStringLiteral("is a socket, not a regular file");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("is a device, not a regular file");
    return QStringLiteral("is not a regular file");
}

// Both sizes of "too large", in units that show them apart: a file one
// byte over a bound of 16 MiB is 16.0 MiB to one decimal, as the bound is.
QString tooLarge(qint64 bytes, qint64 maxBytes)
{
    const auto inWords = [](qint64 size) {
        return QLocale::c().formattedDataSize(size, 1, QLocale::DataSizeIecFormat);
    };
    QString size = inWords(bytes);
    QString bound = inWords(maxBytes);
    if (size == bound) {
        size = QString::number(bytes) + QLatin1String(" bytes");
        bound = QString::number(maxBytes) + QLatin1String(" bytes");
    }
    return QStringLiteral("is too large: %1, where at most %2 make sense").arg(size, bound);
}

constexpr QLatin1StringView CannotRead("cannot be read");

// Whether a file whose size is 0 has contents all the same: those of /proc
// and /sys are made as they are read and report no size. A file that grew
// from empty in between reports its new size.
bool madeUpAsRead(int fd)
{
    char byte;
    struct stat info;
    return ::pread(fd, &byte, 1, 0) != 0 && ::fstat(fd, &info) == 0 && info.st_size == 0;
}

}  // namespace

OutsideFile::OutsideFile(const QString& path, qint64 maxBytes) : OutsideFile(encodeFileName(path), maxBytes)
{
}

OutsideFile::OutsideFile(const QByteArray& name, qint64 maxBytes)
{
    // A look before opening spares a device the side effects of an open; the
    // look after it, on what was opened, closes the gap in between.
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        why = errorInWords(errno, CannotRead);
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        why = kindOf(info.st_mode);
        return;
    }
    // O_NONBLOCK: should a FIFO take the file's place in between, the open
    // returns at once instead of waiting for a writer.
    fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        why = errorInWords(errno, CannotRead);
        return;
    }
    if (::fstat(fd, &info) != 0)
        why = errorInWords(errno, CannotRead);
    else if (!S_ISREG(info.st_mode))
        why = kindOf(info.st_mode);
    else if (info.st_size > maxBytes)
        why = tooLarge(info.st_size, maxBytes);
    else if (info.st_size == 0 && madeUpAsRead(fd))
        why = QStringLiteral("is made up by the system as it is read (a file of /proc or /sys), not a stored file");
    if (!why.isEmpty()) {
        ::close(fd);
        fd = -1;
        return;
    }
    bytes = info.st_size;
}

OutsideFile::~OutsideFile()
{
    if (fd >= 0)
        ::close(fd);
}

QByteArray OutsideFile::readAt(qint64 offset, qint64 count)
{
    QByteArray data;
    if (fd < 0 || offset < 0 || count <= 0 || offset >= bytes)
        return data;
    // The file may have grown since it was opened; what is read stays
    // within its size then.
    data.resize(qsizetype(std::min(count, bytes - offset)));
    qsizetype done = 0;
    while (done < data.size()) {
        const ssize_t got = ::pread(fd, data.data() + done, size_t(data.size() - done), offset + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            why = errorInWords(errno, CannotRead);
            ::close(fd);
            fd = -1;
            return {};
        }
        if (got == 0)
            break;
        done += got;
    }
    data.truncate(done);
    return data;
}

OutsideFileContents readOutsideFile(const QString& path, qint64 maxBytes)
{
    OutsideFile file(path, maxBytes);
    if (!file.isOpen())
        return {{}, file.problem()};
    QByteArray bytes = file.readAt(0, file.size());
    if (!file.isOpen())
        return {{}, file.problem()};
    return {bytes, {}};
}

}  // namespace platform
