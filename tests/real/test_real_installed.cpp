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

QTEST_GUILESS_MAIN(TestRealInstalled)
#include "test_real_installed.moc"
