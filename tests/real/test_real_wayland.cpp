// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program on Wayland: under weston, with Qt's Wayland platform, it
// shows its window with the application id as app id and ends with status 0
// on Exit. What the window is called is read from weston's own record of the
// protocol, as the compositor received it. The headless weston has no seat,
// so no key can reach a program there: Exit is pressed as a screen reader
// presses it. A weston that runs as a window on the X server takes real key
// presses and hands them to the program as any Wayland compositor does.
#include "realprogram.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>
#include <QTest>

namespace {

const QString AppId = "io.github.beadora.Beadora";

// A weston with a socket of its own in the desktop's private runtime
// directory, logging every request and event of its clients.
class Compositor {
public:
    Compositor(const Desktop& desktop, bool headless)
        : socket("beadora-" + QString::number(QCoreApplication::applicationPid()))
    {
        QProcessEnvironment env = desktop.environment();
        QStringList arguments = {"--socket=" + socket, "--no-config", "--idle-time=0", "--logger-scopes=log,proto",
                                 "--log=" + logFile()};
        if (headless) {
            env.remove("DISPLAY");
            arguments << "--backend=headless-backend.so";
        } else {
            arguments << "--backend=x11-backend.so" << "--use-pixman" << "--width=1024" << "--height=768";
        }
        runtimeDirectory = env.value("XDG_RUNTIME_DIR");
        weston.setProcessEnvironment(env);
        weston.setProcessChannelMode(QProcess::ForwardedChannels);
        weston.start("weston", arguments);
    }
    ~Compositor()
    {
        stopProcess(weston, 5000);
    }

    // Waits until weston listens on its socket.
    bool waitUntilReady()
    {
        QDeadlineTimer deadline(Patience);
        while (!QFile::exists(runtimeDirectory + "/" + socket)) {
            if (deadline.hasExpired() || weston.state() == QProcess::NotRunning)
                return false;
            QThread::msleep(50);
        }
        return true;
    }

    QString log() const { return readTextFile(logFile()); }

    const QString socket;

private:
    QString logFile() const { return logDirectory.filePath("weston.log"); }

    QTemporaryDir logDirectory;
    QString runtimeDirectory;
    QProcess weston;
};

// A toplevel window as the compositor's log records it.
struct Toplevel {
    QString client;  // weston's name for the connection, such as "client 0x55d90ac29770"
    QString appId;
};

// The first toplevel window of any client, once it is shown, that is once
// its surface has a buffer committed after the client answered the
// compositor's first configure; no client until then.
Toplevel shownToplevel(const QString& log)
{
    const QRegularExpressionMatch surface =
        QRegularExpression(R"((client \S+) rq xdg_wm_base@\d+\.get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)\))")
            .match(log);
    if (!surface.hasMatch())
        return {};
    // Object numbers are per client: each later request is looked for from
    // the same one.
    const QString request = surface.captured(1) + " rq ";
    const QString xdgSurface = "xdg_surface@" + surface.captured(2) + ".";
    const QString wlSurface = "wl_surface@" + surface.captured(3) + ".";
    const QRegularExpressionMatch toplevel =
        QRegularExpression(QRegularExpression::escape(request + xdgSurface + "get_toplevel(new id xdg_toplevel@")
                           + R"((\d+)\))")
            .match(log, surface.capturedEnd());
    if (!toplevel.hasMatch())
        return {};
    const QRegularExpressionMatch appId =
        QRegularExpression(
            QRegularExpression::escape(request + "xdg_toplevel@" + toplevel.captured(1) + ".set_app_id(\"")
            + R"re(([^"]*)"\))re")
            .match(log, toplevel.capturedEnd());
    const qsizetype acked = log.indexOf(request + xdgSurface + "ack_configure(", toplevel.capturedEnd());
    if (acked < 0)
        return {};
    const qsizetype attached = log.indexOf(request + wlSurface + "attach(wl_buffer@", acked);
    if (attached < 0 || log.indexOf(request + wlSurface + "commit()", attached) < 0)
        return {};
    return {surface.captured(1), appId.hasMatch() ? appId.captured(1) : QString()};
}

}  // namespace

class TestRealWayland : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void showsItsWindowAndEndsOnExit_data();
    void showsItsWindowAndEndsOnExit();
};

void TestRealWayland::showsItsWindowAndEndsOnExit_data()
{
    QTest::addColumn<bool>("headless");
    QTest::addColumn<QString>("key");  // empty: the Exit button pressed through the accessibility bus
    QTest::newRow("headless, Exit pressed by a screen reader") << true << "";
    QTest::newRow("in a window on the X server, Alt+X") << false << "alt+x";
    QTest::newRow("in a window on the X server, Esc") << false << "Escape";
}

void TestRealWayland::showsItsWindowAndEndsOnExit()
{
    QFETCH(bool, headless);
    QFETCH(QString, key);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    Compositor compositor(desktop, headless);
    QVERIFY2(compositor.waitUntilReady(), qPrintable(compositor.log()));
    if (!headless) {
        // weston's own window takes the X focus, so that the keys go to it.
        // It has a UTF-8 title only, which xdotool does not search.
        QStringList westonWindow;
        QVERIFY(QTest::qWaitFor(
            [&] {
                westonWindow = desktop.search({"--onlyvisible", "--class", "^Weston Compositor$"});
                return !westonWindow.isEmpty();
            },
            Patience));
        QVERIFY(desktop.focus(westonWindow.first()));
    }

    RealProgram::Start start;
    start.extra.insert("QT_QPA_PLATFORM", "wayland");
    start.extra.insert("WAYLAND_DISPLAY", compositor.socket);
    start.unset = QStringList{"DISPLAY"};
    RealProgram program(desktop, start);

    Toplevel window;
    QVERIFY2(QTest::qWaitFor([&] { return !(window = shownToplevel(compositor.log())).client.isEmpty(); }, Patience),
             "the window was not shown");
    QCOMPARE(window.appId, AppId);

    if (key.isEmpty()) {
        QProcess press;
        press.setProcessEnvironment(desktop.environment());
        press.setProcessChannelMode(QProcess::ForwardedChannels);
        press.start("/usr/bin/python3", {BEADORA_PRESS_BUTTON, QString::number(program.pid()), "Exit"});
        QVERIFY(press.waitForFinished(Patience));
        QCOMPARE(press.exitCode(), 0);
    } else {
        // The key reaches the window once the program has made it active,
        // which it does only after a round trip of its own that follows the
        // compositor's keyboard focus.
        QVERIFY2(program.waitFor([](RealProgram& p) { return hasState(p.node("frame"), "active"); }),
                 "the window did not become active");
        desktop.run("xdotool", {"key", key});
    }
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealWayland)
#include "test_real_wayland.moc"
