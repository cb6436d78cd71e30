// The program installed into a scratch prefix starts from the command on the
// PATH and finds its picture, help viewer and help file where it was put.
#include "realprogram.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

bool windowNamed(const Desktop& desktop, const QString& name)
{
    return !desktop.run("xdotool", {"search", "--onlyvisible", "--name", "^" + name + "$"}).trimmed().isEmpty();
}

}  // namespace

class TestRealInstalled : public QObject {
    Q_OBJECT
private slots:
    void installedProgramStarts();
};

void TestRealInstalled::installedProgramStarts()
{
    QTemporaryDir prefix;
    QProcess install;
    install.start("cmake", {"--install", BEADORA_BUILD_DIR, "--prefix", prefix.path()});
    QVERIFY(install.waitForFinished(60000));
    QCOMPARE(install.exitCode(), 0);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("PATH", prefix.filePath("bin") + ":/usr/bin:/bin");
    RealProgram program(desktop, env, prefix.filePath("bin/beadora"));
    QVERIFY(program.waitForWindow());
    program.key("alt+n");
    program.key("alt+b");
    QVERIFY(program.waitFor([&](RealProgram&) { return windowNamed(desktop, "About Beadora"); }));
    program.focusWindow();
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) { return windowNamed(desktop, "Beadora Help"); }));
    program.focusWindow();
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(!windowNamed(desktop, "About Beadora"));
}

QTEST_GUILESS_MAIN(TestRealInstalled)
#include "test_real_installed.moc"
