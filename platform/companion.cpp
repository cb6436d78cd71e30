// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "companion.h"

#include "platform.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

// The companion is this program's child. Asking it to come forward is a
// signal to it, on which it raises its own window: the same on X11 and on
// Wayland, where no program may raise another's window (how far it then comes
// forward is the compositor's to decide). The kernel ends it when its parent
// ends, even by a crash, so that no viewer is left behind for the keyboard
// and a screen reader to land in.

namespace platform {

namespace {

constexpr int ComeForward = SIGUSR1;

// The signal handler's end of a pipe that the event loop reads.
int comeForwardPipe[2] = {-1, -1};

void askedToComeForward(int)
{
    const char byte = 0;
    [[maybe_unused]] const ssize_t written = ::write(comeForwardPipe[1], &byte, 1);
}

}  // namespace

CompanionProgram::CompanionProgram(QObject* parent) : QObject(parent)
{
    // Its messages go where this program's go; it reads nothing from ours.
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    const pid_t parentId = ::getpid();
    process.setChildProcessModifier([parentId] {
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // The parent may have gone before the call.
        if (::getppid() != parentId)
            ::_exit(0);
    });
}

CompanionProgram::~CompanionProgram()
{
    end();
}

bool CompanionProgram::showOrStart(const QString& program, const QStringList& arguments)
{
    if (process.state() == QProcess::Running && process.program() == program && process.arguments() == arguments) {
        ::kill(static_cast<pid_t>(process.processId()), ComeForward);
        return true;
    }
    end();
    process.start(program, arguments);
    return process.waitForStarted();
}

void CompanionProgram::end()
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

void comeForwardWhenAsked(QWidget* window)
{
    if (::pipe(comeForwardPipe) != 0)
        return;
    auto* notifier = new QSocketNotifier(comeForwardPipe[0], QSocketNotifier::Read, window);
    QObject::connect(notifier, &QSocketNotifier::activated, window, [window] {
        char byte;
        [[maybe_unused]] const ssize_t read = ::read(comeForwardPipe[0], &byte, 1);
        showWindow(window);
    });
    struct sigaction action = {};
    action.sa_handler = askedToComeForward;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(ComeForward, &action, nullptr);
}

}  // namespace platform
