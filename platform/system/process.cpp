// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "process.h"

#include "filenames.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr QLatin1StringView CannotRun("cannot be run");

// The directory that holds the program's executable, without a trailing
// "/" (empty for the root), as the kernel names it, bytes unchanged. Read
// anew each time: the link follows the executable when its directory is
// renamed or moved while the program runs.
std::optional<QByteArray> programDirectory()
{
    QByteArray path(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", path.data(), size_t(path.size()));
        if (length < 0)
            return std::nullopt;
        if (length < path.size()) {
            path.truncate(length);
            break;
        }
        path.resize(path.size() * 2);  // cut off: read again with more room
    }
    // An executable replaced while it runs, as in an upgrade, is named with
    // " (deleted)" after its file name; its directory is the same.
    return path.left(path.lastIndexOf('/'));
}

// In the build tree (the marker beside the executable), the file beside
// the executable; else the one in the installation's folder `installed`,
// relative to the executable's directory (as "../share/beadora"). Whatever
// else lies beside an installed executable (in /usr/bin, anything of any
// package) is never taken for the program's own.
QByteArray ownFile(const char* name, QByteArrayView installed)
{
    const std::optional<QByteArray> directory = programDirectory();
    if (!directory)
        return {};
    struct stat info;
    if (::lstat((*directory + "/" BEADORA_BUILD_TREE_MARKER).constData(), &info) == 0)
        return *directory + '/' + name;
    // The directory is the kernel's, with no link in it, so each ".." is
    // the directory above.
    QByteArray folder = *directory;
    while (installed.startsWith("../")) {
        folder.truncate(qMax(folder.lastIndexOf('/'), 0));
        installed = installed.sliced(3);
    }
    return folder + '/' + installed.toByteArray() + '/' + name;
}

}  // namespace

void openStandardDescriptors()
{
    for (int fd = 0; fd <= 2; ++fd)
        // The lowest free descriptor is taken, so this one: those below it
        // are open. Kept across exec, for the programs started from here.
        if (::fcntl(fd, F_GETFD) < 0 && errno == EBADF && ::open("/dev/null", O_RDWR | O_NOCTTY) != fd)
            std::_Exit(1);
}

QByteArray programFile(const char* name)
{
    return ownFile(name, BEADORA_DATA_FROM_PROGRAM);
}

QByteArray programHelper(const char* name)
{
    return ownFile(name, BEADORA_HELPERS_FROM_PROGRAM);
}

pid_t startCompanion(const QByteArray& program, const QList<QByteArray>& arguments, QString& problem)
{
    // All the child needs is made before the fork: in a process with threads
    // the child may call only what is safe in a signal handler.
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.constData()));
    for (const QByteArray& argument : arguments)
        argv.push_back(const_cast<char*>(argument.constData()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();

    // The started program writes the error of its exec here; the pipe closes
    // empty once the exec has succeeded.
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) {
        problem = errorInWords(errno, CannotRun);
        return -1;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        // Ended when this process ends; where it has ended already, the
        // child does not go on.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() == parent)
            ::execv(program.constData(), argv.data());
        const int error = errno;
        (void)!::write(report[1], &error, sizeof error);
        ::_exit(1);
    }
    if (child < 0) {
        const int error = errno;
        ::close(report[0]);
        ::close(report[1]);
        problem = errorInWords(error, CannotRun);
        return -1;
    }
    ::close(report[1]);
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (got != sizeof error)
        return child;
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
    problem = errorInWords(error, CannotRun);
    return -1;
}

}  // namespace platform
