// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The program installed into a scratch prefix starts from the command on the
// PATH and finds its picture, help viewer and help file where it was put.
#include "realprogram.h"

#include <QTemporaryDir>
#include <QTest>

class TestRealInstalled : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void installedProgramStarts();
    void takesOnlyItsInstalledFiles();
};

void TestRealInstalled::installedProgramStarts()
{
    QTemporaryDir prefix;
    QProcess install;
    install.start("cmake", {"--install", BEADORA_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY(install.waitForFinished(Patience));
    QCOMPARE(install.exitCode(), 0);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("PATH", prefix.filePath("bin") + ":/usr/bin:/bin");
    RealProgram program(desktop, env, prefix.filePath("bin/beadora"));
    QVERIFY(program.waitForWindow());
    program.key("alt+n");
    program.key("alt+b");
    QVERIFY(program.waitFor([&](RealProgram&) { return !desktop.windowsNamed("About Beadora").isEmpty(); }));
    QVERIFY(program.focusWindow());
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) { return !desktop.windowsNamed("Beadora Help").isEmpty(); }));
    QVERIFY(program.focusWindow());
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(desktop.windowsNamed("About Beadora").isEmpty());
}

// Installed as a distribution's package is built (DESTDIR), with another
// package's winhelp and help file beside bin/beadora, as in /usr/bin: the
// program starts its own viewer on its own help file.
void TestRealInstalled::takesOnlyItsInstalledFiles()
{
    QTemporaryDir destination;
    QProcess install;
    QProcessEnvironment installEnvironment = QProcessEnvironment::systemEnvironment();
    installEnvironment.insert("DESTDIR", destination.path());
    install.setProcessEnvironment(installEnvironment);
    install.start("cmake", {"--install", BEADORA_BUILD_DIR, "--prefix", "/usr"});
    QVERIFY(install.waitForFinished(Patience));
    QCOMPARE(install.exitCode(), 0);
    const QString bin = destination.filePath("usr/bin");
    const QString started = destination.filePath("other winhelp started");
    writeTextFile(bin + "/winhelp", "#!/bin/sh\ntouch '" + started.toLocal8Bit() + "'\n");
    QVERIFY(QFile::setPermissions(bin + "/winhelp", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    writeTextFile(bin + "/VODURURE.HLP", "<html><head><title>Another package's help</title></head></html>");

    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop, {}, bin + "/beadora");
    QVERIFY(program.waitForWindow());
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) {
        return !desktop.windowsNamed("Beadora Help").isEmpty() || QFile::exists(started);
    }));
    QVERIFY(!QFile::exists(started));
    QVERIFY(desktop.windowsNamed("Another package's help").isEmpty());
    QVERIFY(program.focusWindow());
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(!QFile::exists(started));
}

QTEST_GUILESS_MAIN(TestRealInstalled)
#include "test_real_installed.moc"
