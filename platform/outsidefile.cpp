// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "outsidefile.h"

#include <QFile>
#include <QLocale>

#include <cerrno>
#include <cstring>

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

QString sizeInWords(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeIecFormat);
}

QString errorInWords(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("is missing");
    case EACCES:
    case EPERM:
        return QStringLiteral("cannot be read: permission denied");
    case ELOOP:
        return QStringLiteral("is a symbolic link that leads round in a loop");
    default:
        return QStringLiteral("cannot be read: ") + QString::fromLocal8Bit(std::strerror(error));
    }
}

}  // namespace

OutsideFile::OutsideFile(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    // A look before opening spares a device the side effects of an open; the
    // look after it, on what was opened, closes the gap in between.
    struct stat info;
    if (::stat(name.constData(), &info) != 0) {
        why = errorInWords(errno);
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
        why = errorInWords(errno);
        return;
    }
    if (::fstat(fd, &info) != 0)
        why = errorInWords(errno);
    else if (!S_ISREG(info.st_mode))
        why = kindOf(info.st_mode);
    else if (info.st_size > maxBytes)
        why = QStringLiteral("is too large: %1, where at most %2 make sense")
                  .arg(sizeInWords(info.st_size), sizeInWords(maxBytes));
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
            why = errorInWords(errno);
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
