// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "display.h"

#include <QByteArray>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Only the main thread runs while the application is being created.
QtMessageHandler passOn = nullptr;
std::vector<HeldMessage>* held = nullptr;
QByteArray programName;

QByteArray displayNamed()
{
    const QByteArray x11 = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    if (x11.isEmpty() && wayland.isEmpty())
        return "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QByteArray named;
    if (!x11.isEmpty())
        named = "DISPLAY=" + x11;
    if (!wayland.isEmpty())
        named += (named.isEmpty() ? "" : ", ") + QByteArray("WAYLAND_DISPLAY=") + wayland;
    return named;
}

// Qt reports a display it cannot reach in a few warnings and then a fatal
// message, after which it aborts. The warnings are held until the
// application stands, and the fatal message, the only one Qt raises while
// it is created, becomes one line and exit status 1.
void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: cannot show a window: no display could be opened (%s).\n", programName.constData(),
                     displayNamed().constData());
        std::fflush(stderr);
        // Half-made, the application cannot be taken down in order.
        std::_Exit(1);
    }
    held->push_back({type, QByteArray(context.category), text});
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const QString& program)
{
    std::vector<HeldMessage> messages;
    held = &messages;
    programName = program.toLocal8Bit();
    passOn = qInstallMessageHandler(whileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    for (const HeldMessage& message : messages)
        passOn(message.type,
               QMessageLogContext(nullptr, 0, nullptr, message.category.isNull() ? nullptr : message.category.constData()),
               message.text);
    held = nullptr;
    return application;
}

void nameForDesktop(QWidget* firstWindow, const QString& id)
{
    QGuiApplication::setDesktopFileName(id);
    // X11 has no app id; desktops match the window class against the desktop
    // file's StartupWMClass. Qt's xcb plug-in takes the class from the
    // application name when it creates the first window and keeps it for all
    // later ones, so the name is the id only while that window is made.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(id);
    firstWindow->winId();
    QCoreApplication::setApplicationName(name);
}

}  // namespace platform
