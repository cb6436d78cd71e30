// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "realprogram.h"

#include <QDeadlineTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

namespace {

QString readLine(QProcess& process, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!process.canReadLine()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return {};
        process.waitForReadyRead(100);
    }
    return QString::fromUtf8(process.readLine()).trimmed();
}

void stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000)) {
        process.kill();
        process.waitForFinished(3000);
    }
}

}  // namespace

Desktop::Desktop()
{
    // -displayfd lets the server pick a free display; -noreset keeps it up
    // when the program, its last client, goes away.
    xserver.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"),
                                           QStringLiteral("-noreset"), QStringLiteral("-nolisten"),
                                           QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                           QStringLiteral("1280x1024x24")});
    const QString number = readLine(xserver, 20000);
    if (number.isEmpty())
        return;
    display = QLatin1Char(':') + number;

    // Services the bus starts inherit its environment: the accessibility
    // bus names its socket after the display, so it must see this one.
    bus.setProcessEnvironment(environment());
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    busAddress = readLine(bus, 10000);
    if (busAddress.isEmpty())
        return;

    // The accessibility bus and its registry start on first demand; a program
    // that comes up while they are still starting may never appear on them.
    // Asking the registry once before any program starts brings both up.
    QProcess warmUp;
    warmUp.setProcessEnvironment(environment());
    warmUp.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QStringLiteral("import pyatspi; pyatspi.Registry.getDesktop(0).childCount")});
    warmUp.waitForFinished(20000);
}

Desktop::~Desktop()
{
    stop(bus);
    stop(xserver);
}

QProcessEnvironment Desktop::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDirectory.path());
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

QByteArray Desktop::run(const QString& program, const QStringList& arguments, int timeoutMs) const
{
    QProcess command;
    command.setProcessEnvironment(environment());
    command.start(program, arguments);
    command.waitForFinished(timeoutMs);
    return command.readAllStandardOutput();
}

QImage Desktop::screenshot() const
{
    // 8-bit output: ImageMagick decodes 16-bit many times slower.
    return QImage::fromData(run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"),
                                                           QStringLiteral("-depth"), QStringLiteral("8"),
                                                           QStringLiteral("ppm:-")}),
                            "PPM");
}

QStringList Desktop::windowsNamed(const QString& title) const
{
    return QString::fromUtf8(run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QLatin1Char('^') + QRegularExpression::escape(title) + QLatin1Char('$')}))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

RealProgram::RealProgram(Desktop& desktop_, const QProcessEnvironment& extra, const QString& program)
    : desktop(desktop_)
{
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    start(extra, program);
}

RealProgram::RealProgram(Desktop& desktop_, const QProcessEnvironment& extra, const QString& program,
                         const QString& errorFile)
    : desktop(desktop_)
{
    process.setStandardErrorFile(errorFile);
    start(extra, program);
}

void RealProgram::start(const QProcessEnvironment& extra, const QString& program)
{
    QProcessEnvironment env = desktop.environment();
    for (const QString& name : extra.keys())
        env.insert(name, extra.value(name));
    process.setProcessEnvironment(env);
    process.start(program.isEmpty() ? builtProgram() : program, {});
    process.waitForStarted();
}

RealProgram::~RealProgram()
{
    stop(reader);
    stop(process);
}

QString RealProgram::builtProgram()
{
    return QStringLiteral(BEADORA_PROGRAM);
}

bool RealProgram::waitForWindow(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (window.isEmpty()) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        const QStringList found =
            QString::fromUtf8(desktop.run(QStringLiteral("xdotool"),
                                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                           QStringLiteral("--pid"), QString::number(process.processId()),
                                           QStringLiteral("--name"), QStringLiteral("^Beadora For Windows")}))
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        if (!found.isEmpty())
            window = found.first();
        else
            QThread::msleep(50);
    }
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
    return true;
}

void RealProgram::focusWindow()
{
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
}

bool RealProgram::clickCloseBox()
{
    QProcess request;
    request.setProcessEnvironment(desktop.environment());
    request.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(BEADORA_CLOSE_WINDOW), window});
    return request.waitForFinished(10000) && request.exitStatus() == QProcess::NormalExit && request.exitCode() == 0;
}

void RealProgram::key(const QString& keys)
{
    desktop.run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys});
}

QJsonArray RealProgram::controls()
{
    if (reader.state() == QProcess::NotRunning) {
        reader.setProcessEnvironment(desktop.environment());
        reader.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral(BEADORA_ATSPI_READER), QString::number(process.processId())});
        reader.waitForStarted();
    }
    reader.write("\n");
    return QJsonDocument::fromJson(readLine(reader, 10000).toUtf8()).array();
}

QJsonObject RealProgram::control(const QString& role, int x, int y)
{
    // Qt reports every extent on the screen; the window's own node, the
    // first below the application, gives the origin of the client area.
    const QJsonArray nodes = controls();
    if (nodes.size() < 2)
        return {};
    const QJsonArray origin = nodes[1].toObject().value(QStringLiteral("extents")).toArray();
    if (origin.size() != 4)
        return {};
    for (const QJsonValue& node : nodes) {
        const QJsonObject object = node.toObject();
        const QJsonArray extents = object.value(QStringLiteral("extents")).toArray();
        if (object.value(QStringLiteral("role")).toString() == role && extents.size() == 4
            && extents[0].toInt() - origin[0].toInt() == x && extents[1].toInt() - origin[1].toInt() == y)
            return object;
    }
    return {};
}

bool RealProgram::waitForControls(int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QDeadlineTimer restart(2000);
    while (controls().size() < 2) {
        if (deadline.hasExpired() || process.state() == QProcess::NotRunning)
            return false;
        if (restart.hasExpired()) {
            stop(reader);
            restart.setRemainingTime(2000);
        }
        QThread::msleep(50);
    }
    return true;
}

bool RealProgram::waitFor(const std::function<bool(RealProgram&)>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition(*this)) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

int RealProgram::waitForExit(int timeoutMs)
{
    if (!process.waitForFinished(timeoutMs) && process.state() != QProcess::NotRunning)
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}
