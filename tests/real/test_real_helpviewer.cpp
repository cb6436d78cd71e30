// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer under a window manager, as the program starts it: one at a
// time, brought back by Help however it was put away, closed by Esc, and
// ended with the program.
#include "realprogram.h"

#include <QFile>
#include <QTest>

#include <csignal>

namespace {

const QString HelpTitle = QStringLiteral("Beadora Help");

// The process that shows an X window, as the window manager knows it.
qint64 processOf(const Desktop& desktop, const QString& window)
{
    return desktop.property(window, "_NET_WM_PID").section('=', 1).trimmed().toLongLong();
}

// Whether a process has ended: gone, or ended and not yet waited for by
// whoever took it over.
bool hasEnded(qint64 process)
{
    QFile stat(QString("/proc/%1/stat").arg(process));
    return !stat.open(QIODevice::ReadOnly) || stat.readAll().split(' ').value(2) == "Z";
}

}  // namespace

class TestRealHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void helpAgainBringsTheViewerBack_data();
    void helpAgainBringsTheViewerBack();
    void escClosesTheViewer();
    void exitEndsTheViewer();
    void aCrashEndsTheViewerToo();

private:
    // Presses Help and waits for the one viewer to be the active window.
    QString help();

    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<RealProgram> program;
    QString viewer;
};

void TestRealHelpViewer::initTestCase()
{
    SKIP_WITHOUT_NEEDED_TOOLS();
    desktop = std::make_unique<Desktop>(Desktop::WindowManager::openbox);
    QVERIFY(desktop->isReady());
    program = std::make_unique<RealProgram>(*desktop);
    QVERIFY(program->waitForWindow(60000));
    viewer = help();
    QVERIFY(!viewer.isEmpty());
}

QString TestRealHelpViewer::help()
{
    program->key("alt+h");
    QString found;
    program->waitFor([&](RealProgram&) {
        const QStringList shown = desktop->windowsNamed(HelpTitle);
        found = shown.size() == 1 && desktop->activeWindow() == shown.first() ? shown.first() : QString();
        return !found.isEmpty();
    });
    return found;
}

void TestRealHelpViewer::helpAgainBringsTheViewerBack_data()
{
    QTest::addColumn<bool>("minimise");  // else the main window is put over it
    QTest::newRow("the viewer minimised") << true;
    QTest::newRow("the viewer behind the main window") << false;
}

void TestRealHelpViewer::helpAgainBringsTheViewerBack()
{
    QFETCH(bool, minimise);
    if (minimise) {
        desktop->run("xdotool", {"windowminimize", viewer});
        QVERIFY(program->waitFor([&](RealProgram&) { return desktop->windowsNamed(HelpTitle).isEmpty(); }));
    }
    QVERIFY(program->focusWindow());
    QVERIFY(program->waitFor([&](RealProgram& p) { return desktop->activeWindow() == p.windowId(); }));
    // The same viewer, and no second one.
    QCOMPARE(help(), viewer);
}

void TestRealHelpViewer::escClosesTheViewer()
{
    const qint64 process = processOf(*desktop, viewer);
    QVERIFY(process > 0);
    program->key("Escape");
    QVERIFY(program->waitFor([&](RealProgram&) { return hasEnded(process); }));
    QVERIFY(desktop->windowsNamed(HelpTitle).isEmpty());
    // The program goes on, and Help opens a new viewer.
    viewer = help();
    QVERIFY(!viewer.isEmpty());
}

void TestRealHelpViewer::exitEndsTheViewer()
{
    const qint64 process = processOf(*desktop, viewer);
    QVERIFY(process > 0);
    QVERIFY(program->focusWindow());
    QVERIFY(program->waitFor([&](RealProgram& p) { return desktop->activeWindow() == p.windowId(); }));
    program->key("Escape");
    QCOMPARE(program->waitForExit(), 0);
    // Gone before the program: the window manager never gave it the keyboard.
    QVERIFY(hasEnded(process));
    QVERIFY(desktop->windowsNamed(HelpTitle).isEmpty());
}

void TestRealHelpViewer::aCrashEndsTheViewerToo()
{
    program = std::make_unique<RealProgram>(*desktop);
    QVERIFY(program->waitForWindow(60000));
    viewer = help();
    const qint64 process = processOf(*desktop, viewer);
    QVERIFY(process > 0);
    QVERIFY(::kill(pid_t(program->pid()), SIGKILL) == 0);
    QCOMPARE(program->waitForExit(), -1);
    QVERIFY(program->waitFor([&](RealProgram&) { return hasEnded(process); }));
}

QTEST_GUILESS_MAIN(TestRealHelpViewer)
#include "test_real_helpviewer.moc"
