// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program's windows under a window manager: About comes back to the
// front with the keyboard however it was put away, and stays one window; the
// message about a missing help viewer stays in front of the main window
// without blocking it.
#include "realprogram.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString AboutTitle = QStringLiteral("About Beadora");
const QString Caption = QStringLiteral("Beadora For Windows, v.5.0");

// Every X window of the program with exactly this title, shown or not.
QStringList windowsOf(const Desktop& desktop, RealProgram& program, const QString& title)
{
    return desktop.search({"--all", "--pid", QString::number(program.pid()), "--name",
                           "^" + QRegularExpression::escape(title) + "$"});
}

QString state(const Desktop& desktop, const QString& window)
{
    return desktop.property(window, "WM_STATE") + " " + desktop.property(window, "_NET_WM_STATE");
}

bool isNormal(const Desktop& desktop, const QString& window)
{
    const QString now = state(desktop, window);
    return now.contains("window state: Normal") && !now.contains("_NET_WM_STATE_HIDDEN");
}

bool isIconic(const Desktop& desktop, const QString& window)
{
    return state(desktop, window).contains("window state: Iconic");
}

// The managed windows from the bottom of the stack to its top, as decimal ids.
QStringList stacking(const Desktop& desktop)
{
    QStringList ids;
    static const QRegularExpression id("0x([0-9a-f]+)");
    for (auto found = id.globalMatch(desktop.property({}, "_NET_CLIENT_LIST_STACKING")); found.hasNext();)
        ids << QString::number(found.next().captured(1).toULongLong(nullptr, 16));
    return ids;
}

bool isAbove(const Desktop& desktop, const QString& upper, const QString& lower)
{
    const QStringList ids = stacking(desktop);
    return ids.contains(upper) && ids.contains(lower) && ids.indexOf(upper) > ids.indexOf(lower);
}

// The window with this title other than the main window, once there is one.
QString otherWindow(const Desktop& desktop, RealProgram& program, const QString& title)
{
    QString found;
    program.waitFor([&](RealProgram& p) {
        for (const QString& window : windowsOf(desktop, p, title))
            if (window != p.windowId() && desktop.windowsNamed(title).contains(window))
                found = window;
        return !found.isEmpty();
    });
    return found;
}

}  // namespace

class TestRealWindows : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void aboutComesBackWithTheKeyboard_data();
    void aboutComesBackWithTheKeyboard();
    void missingViewerMessageStaysInFrontWithoutBlocking();
};

void TestRealWindows::aboutComesBackWithTheKeyboard_data()
{
    QTest::addColumn<bool>("minimise");  // else the main window is put over it
    QTest::newRow("About minimised") << true;
    QTest::newRow("About behind the main window") << false;
}

void TestRealWindows::aboutComesBackWithTheKeyboard()
{
    QFETCH(bool, minimise);
    Desktop desktop(Desktop::WindowManager::openbox);
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());

    program.key("alt+b");
    const QString about = otherWindow(desktop, program, AboutTitle);
    QVERIFY(!about.isEmpty());
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.activeWindow() == about; }));

    if (minimise) {
        desktop.run("xdotool", {"windowminimize", about});
        QVERIFY(program.waitFor([&](RealProgram&) { return isIconic(desktop, about); }));
    }
    QVERIFY(program.focusWindow());
    if (!minimise)
        QVERIFY(program.waitFor([&](RealProgram& p) { return isAbove(desktop, p.windowId(), about); }));

    program.key("alt+b");
    QVERIFY2(program.waitFor([&](RealProgram&) { return isNormal(desktop, about) && desktop.activeWindow() == about; }),
             qPrintable(state(desktop, about) + ", active " + desktop.activeWindow()));
    QVERIFY(program.waitFor([&](RealProgram& p) { return isAbove(desktop, about, p.windowId()); }));
    QCOMPARE(windowsOf(desktop, program, AboutTitle), QStringList{about});

    // It has the keyboard: its access key Alt+K presses its Ok, which closes it.
    program.key("alt+k");
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.windowsNamed(AboutTitle).isEmpty(); }));
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.activeWindow() == program.windowId(); }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealWindows::missingViewerMessageStaysInFrontWithoutBlocking()
{
    // A copy of the program with no viewer beside it or on the PATH.
    QTemporaryDir scratch;
    const QString copy = scratch.filePath("VODURURE");
    QVERIFY(QFile::copy(RealProgram::builtProgram(), copy));
    QVERIFY(markAsBuildTree(scratch.path()));
    Desktop desktop(Desktop::WindowManager::openbox);
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    RealProgram program(desktop, env, copy);
    QVERIFY(program.waitForWindow());

    program.key("alt+h");
    const QString message = otherWindow(desktop, program, Caption);
    QVERIFY(!message.isEmpty());
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.activeWindow() == message; }));
    // A dialog of the main window, which the window manager keeps above it,
    // and not modal.
    QVERIFY(desktop.property(message, "WM_TRANSIENT_FOR").contains(
        QString::number(program.windowId().toULongLong(), 16)));
    QVERIFY(!desktop.property(message, "_NET_WM_STATE").contains("_NET_WM_STATE_MODAL"));

    // The main window goes on working while the message stays in front of it.
    program.click({40, 40});
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.activeWindow() == program.windowId(); }));
    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return p.prayer().startsWith("Our Father, who art in heaven"); }));
    QVERIFY(isAbove(desktop, message, program.windowId()));

    // Help again brings the same message back to the keyboard.
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.activeWindow() == message; }));
    QCOMPARE(windowsOf(desktop, program, Caption).size(), 2);

    // Esc dismisses the message; the next one ends the program.
    program.key("Escape");
    QVERIFY(program.waitFor([&](RealProgram&) { return !desktop.windowsNamed(Caption).contains(message); }));
    QVERIFY(program.waitFor([&](RealProgram&) { return desktop.activeWindow() == program.windowId(); }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealWindows)
#include "test_real_windows.moc"
