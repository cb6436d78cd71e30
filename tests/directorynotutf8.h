// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A scratch directory whose name is no UTF-8, for the tests of file names
// that must keep their bytes. Files go in by their bytes, and the directory
// goes with all it holds: QTemporaryDir, through Qt's file names, would not
// find it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

class DirectoryNotUtf8 {
public:
    // `name`, under a temporary directory, such as "caf\xe9" (Latin-1).
    explicit DirectoryNotUtf8(const QByteArray& name) : directory(QFile::encodeName(parent.path()) + '/' + name)
    {
        made = parent.isValid() && ::mkdir(directory.constData(), 0700) == 0;
    }
    ~DirectoryNotUtf8()
    {
        ::nftw(
            directory.constData(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); },
            8, FTW_DEPTH | FTW_PHYS);
    }
    DirectoryNotUtf8(const DirectoryNotUtf8&) = delete;
    DirectoryNotUtf8& operator=(const DirectoryNotUtf8&) = delete;

    bool isValid() const { return made; }
    QByteArray path() const { return directory; }
    // Writes a file of that name here; its path, or nothing if it could not.
    QByteArray write(const QByteArray& name, const QByteArray& bytes, mode_t mode = 0600) const
    {
        const QByteArray path = directory + '/' + name;
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, mode);
        const bool written = fd >= 0 && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size();
        return ::close(fd) == 0 && written ? path : QByteArray();
    }

private:
    QTemporaryDir parent;
    QByteArray directory;
    bool made = false;
};
