// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The command line of the real program and of the help viewer, run where no
// display can be opened: help, version and refusals answer at once, and a
// start without a display ends with one line and status 1, never an abort.
// On an X server the windows carry the application id as their class, and
// Qt's own options still reach Qt. A scale factor Qt cannot use is refused
// in one line before any window.
#include "realprogram.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString Viewer = QFileInfo(RealProgram::builtProgram()).absolutePath() + "/winhelp";
const QString WindowClass = "io.github.beadora.Beadora";

// The environment of a session with no display: DISPLAY as given (unset when
// empty), no Wayland display, and Qt left to choose its platform itself
// unless one is named; in English, with settings of the test's own.
QProcessEnvironment noDisplay(const QString& display, const QString& platform, const QString& runtimeDirectory)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "LANGUAGE", "LC_ALL",
                             "LC_MESSAGES"})
        env.remove(name);
    env.insert("LANG", "C.UTF-8");
    env.insert("XDG_CONFIG_HOME", runtimeDirectory + "/config");
    if (!display.isEmpty())
        env.insert("DISPLAY", display);
    if (!platform.isEmpty())
        env.insert("QT_QPA_PLATFORM", platform);
    env.insert("XDG_RUNTIME_DIR", runtimeDirectory);
    return env;
}

QStringList linesOf(const QByteArray& output)
{
    return QString::fromLocal8Bit(output).split('\n', Qt::SkipEmptyParts);
}

// The class part of the X window's WM_CLASS, and the instance part.
QStringList windowClassOf(const Desktop& desktop, const QString& window)
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"re("([^"]*)", "([^"]*)")re").match(desktop.property(window, "WM_CLASS"));
    return match.hasMatch() ? QStringList{match.captured(1), match.captured(2)} : QStringList{};
}

}  // namespace

class TestRealCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void answersWithoutADisplay_data();
    void answersWithoutADisplay();
    void windowsCarryTheApplicationId();
    void scaleFactors_data();
    void scaleFactors();
};

void TestRealCommandLine::answersWithoutADisplay_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QStringList>("arguments");
    // DISPLAY; empty: unset. An X server that is not there is named by the
    // path of a socket in the test's own directory, so that no server
    // another program starts can answer.
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: unset
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("onStandardOutput");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("lines");  // 0: not counted

    const QString noDisplaySet = "cannot show a window: no display could be opened "
                                 "(neither DISPLAY nor WAYLAND_DISPLAY is set).";
    const QString gone = "%1/X0";
    const QString unreachable = "cannot show a window: no display could be opened (DISPLAY=" + gone + ").";
    for (const bool viewer : {false, true}) {
        const QString name = viewer ? "winhelp" : "beadora";
        const QString prefix = viewer ? "viewer: " : "";
        const QString usage = viewer ? "Usage: winhelp [options] FILE" : "Usage: beadora [options]";
        const QString version = viewer ? "winhelp (Beadora) 1.00" : "beadora 1.00";
        const QStringList file = viewer ? QStringList{"/nonexistent/VODURURE.HLP"} : QStringList{};
        auto row = [&](const QString& tag) -> QTestData& { return QTest::newRow(qPrintable(prefix + tag)) << viewer; };
        row("--help") << QStringList{"--help"} << "" << "" << 0 << true << usage << 0;
        row("-h") << QStringList{"-h"} << "" << "" << 0 << true << usage << 0;
        row("--version") << QStringList{"--version"} << "" << "" << 0 << true << version << 5;
        row("-v") << QStringList{"-v"} << "" << "" << 0 << true << version << 5;
        row("-v after Qt's options") << QStringList{"-style", "fusion", "-reverse", "-platform", "xcb", "-v"} << ""
                                     << "" << 0 << true << version << 5;
        row("--help with an unreachable display") << QStringList{"--help"} << gone << "xcb" << 0 << true << usage
                                                  << 0;
        row("--bogus") << QStringList{"--bogus"} << "" << "" << 1 << false << name + ": Unknown option 'bogus'."
                       << 3;
        row("--bogus with an unreachable display")
            << QStringList{"--bogus"} << gone << "xcb" << 1 << false << name + ": Unknown option 'bogus'." << 3;
        row("one argument too many") << file + QStringList{"extra"} << "" << "" << 1 << false
                                     << name + ": Unexpected argument 'extra'." << 3;
        row("no display set") << file << "" << "" << 1 << false << name + ": " + noDisplaySet << 1;
        row("no display set, xcb named") << file << "" << "xcb" << 1 << false << name + ": " + noDisplaySet << 1;
        row("no display set, Wayland named") << file << "" << "wayland" << 1 << false << name + ": " + noDisplaySet
                                             << 1;
        row("an unreachable display") << file << gone << "" << 1 << false << name + ": " + unreachable << 1;
        row("a platform plug-in Qt does not have")
            << file + QStringList{"-platform", "bogus"} << gone << "" << 1 << false
            << name + ": cannot show a window: Qt's platform plug-in \"bogus\" is not installed." << 1;
        row("an unreachable display, xcb named") << file << gone << "xcb" << 1 << false << name + ": " + unreachable
                                                 << 1;
    }
    // The program's help in the language asked for; a language it does not
    // offer refused as any wrong argument is.
    QTest::newRow("--language de --help") << false << QStringList{"--language", "de", "--help"} << "" << "" << 0
                                          << true << "Aufruf: beadora [Optionen]" << 0;
    QTest::newRow("--language la --version") << false << QStringList{"--language=la", "-v"} << "" << "" << 0 << true
                                             << "beadora 1.00" << 5;
    QTest::newRow("--language xx") << false << QStringList{"--language", "xx"} << "" << "" << 1 << false
                                   << "beadora: Unknown language 'xx': CODE is one of en la es pt it fr de pl." << 3;
    QTest::newRow("--language pl --bogus, with Qt's own message in Polish")
        << false << QStringList{"--language", "pl", "--bogus"} << "" << "" << 1 << false
        << "beadora: Nieznana opcja \"bogus\"." << 3;
}

void TestRealCommandLine::answersWithoutADisplay()
{
    QFETCH(bool, viewer);
    QFETCH(QStringList, arguments);
    QFETCH(QString, display);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(bool, onStandardOutput);
    QFETCH(QString, firstLine);
    QFETCH(int, lines);

    QTemporaryDir runtimeDirectory;
    QVERIFY(runtimeDirectory.isValid());
    display.replace("%1", runtimeDirectory.path());
    firstLine.replace("%1", runtimeDirectory.path());
    QProcess process;
    process.setProcessEnvironment(noDisplay(display, platform, runtimeDirectory.path()));
    process.start(viewer ? Viewer : RealProgram::builtProgram(), arguments);
    QVERIFY(process.waitForFinished(Patience));
    // A crash or an abort (Qt's own answer to a missing display) fails here.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), status);

    const QStringList output = linesOf(process.readAllStandardOutput());
    const QStringList errors = linesOf(process.readAllStandardError());
    const QStringList& written = onStandardOutput ? output : errors;
    QVERIFY2(onStandardOutput ? errors.isEmpty() : output.isEmpty(), qPrintable((output + errors).join('\n')));
    QVERIFY(!written.isEmpty());
    QCOMPARE(written.first(), firstLine);
    if (lines > 0)
        QCOMPARE(written.size(), lines);
    QVERIFY(!written.join('\n').contains("einstall"));
}

void TestRealCommandLine::windowsCarryTheApplicationId()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    QCOMPARE(windowClassOf(desktop, program.windowId()), (QStringList{"VODURURE", WindowClass}));
    // Windows made later keep the class, and the application name, which
    // screen readers show, stays the program's own.
    program.key("alt+b");
    QStringList about;
    QVERIFY(program.waitFor([&](RealProgram&) { return !(about = desktop.windowsNamed("About Beadora")).isEmpty(); }));
    QCOMPARE(windowClassOf(desktop, about.first()), (QStringList{"VODURURE", WindowClass}));
    QVERIFY(program.waitForControls());
    QCOMPARE(program.controls().first().toObject().value("name").toString(), QString("BEADORA"));

    // The viewer shares the id; Qt's own -name, read by Qt and not refused
    // by the viewer, names the instance.
    QProcess viewer;
    viewer.setProcessEnvironment(desktop.environment());
    viewer.start(Viewer, {"-name", "beadora-help", QFileInfo(RealProgram::builtProgram()).absolutePath()
                                                       + "/VODURURE.HLP"});
    QStringList help;
    QVERIFY(program.waitFor([&](RealProgram&) { return !(help = desktop.windowsNamed("Beadora Help")).isEmpty(); }));
    QCOMPARE(windowClassOf(desktop, help.first()), (QStringList{"beadora-help", WindowClass}));
    viewer.terminate();
    viewer.waitForFinished();
}

void TestRealCommandLine::scaleFactors_data()
{
    QTest::addColumn<bool>("viewer");
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("refused");
    for (const bool viewer : {false, true}) {
        const QString prefix = viewer ? "viewer: " : "";
        // Below 0 Qt crashed, at 1000 it drew for 14 s before any window,
        // and at the others it showed no window, for good.
        for (const char* value : {"-1", "0", "nan", "inf", "1e308", "1000", "two"})
            QTest::newRow(qPrintable(prefix + "QT_SCALE_FACTOR=" + value)) << viewer << "QT_SCALE_FACTOR" << value << true;
        for (const char* value : {"1;1000", "screen=0"})
            QTest::newRow(qPrintable(prefix + "QT_SCREEN_SCALE_FACTORS=" + value))
                << viewer << "QT_SCREEN_SCALE_FACTORS" << value << true;
        QTest::newRow(qPrintable(prefix + "QT_SCALE_FACTOR=1.5, taken")) << viewer << "QT_SCALE_FACTOR" << "1.5" << false;
        QTest::newRow(qPrintable(prefix + "QT_SCREEN_SCALE_FACTORS=screen=2;1.5, taken"))
            << viewer << "QT_SCREEN_SCALE_FACTORS" << "screen=2;1.5" << false;
    }
}

void TestRealCommandLine::scaleFactors()
{
    QFETCH(bool, viewer);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(bool, refused);
    Desktop desktop;
    QVERIFY(desktop.isReady());
    const QString helpFile = RealProgram::builtHelpFile();
    QProcessEnvironment extra;
    extra.insert(variable, value);
    if (!refused) {
        RealProgram program(desktop, viewer ? RealProgram::viewer({helpFile}, "Beadora Help", extra)
                                            : RealProgram::Start{{}, {}, {}, extra, {}, {}});
        QVERIFY(program.waitForWindow());
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
        return;
    }
    QProcessEnvironment env = desktop.environment();
    env.insert(extra);
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(viewer ? Viewer : RealProgram::builtProgram(), viewer ? QStringList{helpFile} : QStringList{});
    // Refused before Qt draws anything: a bound on a hang.
    const bool ended = process.waitForFinished(2000);
    if (!ended) {
        process.kill();
        process.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 1);
    QCOMPARE(linesOf(process.readAllStandardError()),
             QStringList{(viewer ? "winhelp" : "beadora") + QString(": cannot show a window: the scale factor ")
                         + variable + "=" + value + " is not a number from 0.1 to 10."});
}

QTEST_GUILESS_MAIN(TestRealCommandLine)
#include "test_real_commandline.moc"
