// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "companion.h"

#include "controls.h"
#include "process.h"

#include <QDeadlineTimer>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

// The companion is this program's child (see startCompanion), so that no
// viewer is left behind for the keyboard and a screen reader to land in.
// Asking it to come forward is a signal to it, on which it raises its own
// window: the same on X11 and on Wayland, where no program may raise
// another's window (how far it then comes forward is the compositor's to
// decide).

namespace platform {

namespace {

constexpr int ComeForward = SIGUSR1;

// The signal handler's end of a pipe that the event loop reads. Both ends
// never block: a full pipe already holds a pending request, so a byte that
// does not fit is not needed, and a flood of signals costs one raise.
int comeForwardPipe[2] = {-1, -1};

void askedToComeForward(int)
{
    const int savedErrno = errno;
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(comeForwardPipe[1], &byte, 1);
    errno = savedErrno;
}

}  // namespace

CompanionProgram::CompanionProgram(QObject* parent) : QObject(parent) {}

CompanionProgram::~CompanionProgram()
{
    end();
}

bool CompanionProgram::isRunning()
{
    if (child > 0 && ::waitpid(child, nullptr, WNOHANG) != 0)
        child = -1;  // ended, and now waited for
    return child > 0;
}

QString CompanionProgram::showOrStart(const QByteArray& program, const QList<QByteArray>& arguments)
{
    const QList<QByteArray> wanted = QList<QByteArray>{program} + arguments;
    if (isRunning() && commandLine == wanted) {
        ::kill(child, ComeForward);
        return {};
    }
    end();
    QString problem;
    child = startCompanion(program, arguments, problem);
    commandLine = wanted;
    return problem;
}

void CompanionProgram::end()
{
    if (!isRunning())
        return;
    ::kill(child, SIGTERM);
    for (QDeadlineTimer deadline(3000); isRunning() && !deadline.hasExpired();)
        QThread::msleep(10);
    if (isRunning()) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        child = -1;
    }
}

void comeForwardWhenAsked(QWidget* window)
{
    if (::pipe2(comeForwardPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    auto* notifier = new QSocketNotifier(comeForwardPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        // All the requests that came meanwhile are one raise.
        char bytes[4096];
        while (::read(comeForwardPipe[0], bytes, sizeof bytes) > 0) {
        }
        showWindow(window);
    });
    struct sigaction action = {};
    action.sa_handler = askedToComeForward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(ComeForward, &action, nullptr);
}

}  // namespace platform

#include "moc_companion.cpp"
