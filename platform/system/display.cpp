// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "display.h"

#include "announce.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace platform {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// Threads that Qt starts while the application is created (D-Bus, for
// one) may report as well.
std::mutex holding;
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

// The platform plug-in that Qt was asked for and does not have, as its
// warnings name it; empty when Qt found the plug-in it was asked for.
QString missingPlugin()
{
    static const QRegularExpression notFound(QStringLiteral("Could not find the Qt platform plugin \"([^\"]*)\""));
    for (const HeldMessage& message : *held)
        if (const QRegularExpressionMatch match = notFound.match(message.text); match.hasMatch())
            return match.captured(1);
    return {};
}

// Qt reports a display it cannot reach, or a platform plug-in it does not
// have, in a few warnings and then a fatal message, after which it aborts.
// The warnings are held until the application stands, and the fatal
// message, the only one Qt raises while it is created, becomes one line
// saying which of the two it was, and exit status 1.
void whileOpening(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const std::lock_guard lock(holding);
    if (type == QtFatalMsg) {
        const QString plugin = held ? missingPlugin() : QString();
        if (plugin.isEmpty())
            std::fprintf(stderr, "%s: cannot show a window: no display could be opened (%s).\n",
                         programName.constData(), displayNamed().constData());
        else
            std::fprintf(stderr, "%s: cannot show a window: Qt's platform plug-in \"%s\" is not installed.\n",
                         programName.constData(), plugin.toLocal8Bit().constData());
        std::fflush(stderr);
        // Half-made, the application cannot be taken down in order.
        std::_Exit(1);
    }
    if (held)
        held->push_back({type, QByteArray(context.category), text});
    else
        passOn(type, context, text);
}

// Qt takes a scale factor of any size, and then crashes (below 0), draws
// for minutes (1000) or shows no window (0, infinity, not a number). The
// factor, and each of the screens' factors, must lie within these.
constexpr double SmallestScale = 0.1;
constexpr double LargestScale = 10;

bool usableScale(const QByteArray& value)
{
    bool ok = false;
    const double scale = value.toDouble(&ok);
    return ok && std::isfinite(scale) && scale >= SmallestScale && scale <= LargestScale;
}

// The first scale factor in the environment that Qt cannot use, as
// "QT_SCALE_FACTOR=1000"; empty if there is none. The screens' factors are
// "1.5;2" or "HDMI-1=1.5;DP-1=2", one for each screen.
QByteArray unusableScale()
{
    if (const QByteArray factor = qgetenv("QT_SCALE_FACTOR"); !factor.isEmpty() && !usableScale(factor))
        return "QT_SCALE_FACTOR=" + factor;
    const QByteArray screens = qgetenv("QT_SCREEN_SCALE_FACTORS");
    for (const QByteArray& entry : screens.split(';'))
        if (!entry.isEmpty() && !usableScale(entry.mid(entry.lastIndexOf('=') + 1)))
            return "QT_SCREEN_SCALE_FACTORS=" + screens;
    return {};
}

}  // namespace

std::unique_ptr<QApplication> openDisplay(int& argc, char** argv, const QString& program)
{
    programName = program.toLocal8Bit();
    if (const QByteArray scale = unusableScale(); !scale.isEmpty()) {
        std::fprintf(stderr, "%s: cannot show a window: the scale factor %s is not a number from %g to %g.\n",
                     programName.constData(), scale.constData(), SmallestScale, LargestScale);
        std::exit(1);
    }
    std::vector<HeldMessage> messages;
    held = &messages;
    passOn = qInstallMessageHandler(whileOpening);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(passOn);
    const std::lock_guard lock(holding);
    for (const HeldMessage& message : messages)
        passOn(message.type,
               QMessageLogContext(nullptr, 0, nullptr, message.category.isNull() ? nullptr : message.category.constData()),
               message.text);
    held = nullptr;
    tellFocusWhenHeard();
    return application;
}

int endOnceClosed(int status)
{
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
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
