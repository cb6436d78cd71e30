// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Help in the real program: the viewer beside it shows the help file, a viewer
// is started with the help file as one argument whatever the program
// directory is called, and a missing viewer is reported. The viewer started
// from a terminal ends with status 0 after showing a help file and 1 after
// saying why it shows none.
#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

enum class HelpFile { Program, PlainText, Missing, Fifo, NestedTooDeep, NoneNamed };

bool showsLabel(RealProgram& program, const QString& part)
{
    for (const QJsonValue& node : program.controls())
        if (node.toObject().value("role").toString() == "label"
            && node.toObject().value("name").toString().contains(part))
            return true;
    return false;
}

// A copy of the program in a directory of the given name, with a stand-in
// viewer that writes its arguments, one to a line, after their count. The
// record appears whole: it is written aside and then renamed.
QString placeProgram(const QString& directory, const QString& record)
{
    if (!QDir().mkpath(directory) || !markAsBuildTree(directory)
        || !QFile::copy(RealProgram::builtProgram(), directory + "/VODURURE"))
        return {};
    QFile viewer(directory + "/winhelp");
    if (!viewer.open(QIODevice::WriteOnly))
        return {};
    const QByteArray quoted = "'" + record.toLocal8Bit() + "'";
    viewer.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > " + quoted + ".part && mv "
                 + quoted + ".part " + quoted + "\n");
    viewer.close();
    viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return directory + "/VODURURE";
}

// The viewer's argument for a help file of this kind, written into `scratch`.
QStringList helpArguments(HelpFile file, const QTemporaryDir& scratch)
{
    const QString path = scratch.filePath("help.txt");
    QFile written(path);
    switch (file) {
    case HelpFile::Program:
        return {RealProgram::builtHelpFile()};
    case HelpFile::PlainText:
        if (!written.open(QIODevice::WriteOnly) || written.write("Press Alt+N for the next prayer.\n") < 0)
            return {};
        return {path};
    case HelpFile::Missing:
        return {path};
    case HelpFile::Fifo:
        if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
            return {};
        return {path};
    case HelpFile::NestedTooDeep:
        if (!written.open(QIODevice::WriteOnly) || written.write("<html><body>" + QByteArray("<ul><li>").repeated(70)) < 0)
            return {};
        return {path};
    case HelpFile::NoneNamed:
        break;
    }
    return {};
}

}  // namespace

Q_DECLARE_METATYPE(HelpFile)

class TestRealHelp : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void viewerShowsTheHelpFile();
    void viewerEndsWithItsStatus_data();
    void viewerEndsWithItsStatus();
    void oneArgumentWhateverTheDirectory_data();
    void oneArgumentWhateverTheDirectory();
    void missingViewerIsReported();
};

void TestRealHelp::viewerShowsTheHelpFile()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) { return !desktop.windowsNamed("Beadora Help").isEmpty(); }));
    // The program goes on; Exit ends the viewer with it.
    QVERIFY(program.focusWindow());
    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return showsLabel(p, "Our Father, who art in heaven"); }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(desktop.windowsNamed("Beadora Help").isEmpty());
}

void TestRealHelp::viewerEndsWithItsStatus_data()
{
    QTest::addColumn<HelpFile>("file");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("status");
    QTest::newRow("the program's help file") << HelpFile::Program << "Beadora Help" << 0;
    QTest::newRow("a plain text file") << HelpFile::PlainText << "help.txt" << 0;
    QTest::newRow("a missing file") << HelpFile::Missing << "Help" << 1;
    QTest::newRow("a FIFO") << HelpFile::Fifo << "Help" << 1;
    QTest::newRow("HTML nested too deep") << HelpFile::NestedTooDeep << "Help" << 1;
    QTest::newRow("no file named") << HelpFile::NoneNamed << "Help" << 1;
}

// Closed by its close box once its window shows, as a person closes it.
void TestRealHelp::viewerEndsWithItsStatus()
{
    QFETCH(HelpFile, file);
    QFETCH(QString, caption);
    QFETCH(int, status);
    QTemporaryDir scratch;
    const QStringList arguments = helpArguments(file, scratch);
    QCOMPARE(arguments.isEmpty(), file == HelpFile::NoneNamed);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram viewer(desktop, RealProgram::viewer(arguments, caption));
    QVERIFY(viewer.waitForWindow());
    QVERIFY(viewer.clickCloseBox());
    QCOMPARE(viewer.waitForExit(), status);
}

void TestRealHelp::oneArgumentWhateverTheDirectory_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("blanks") << "Program Files/Bead ora";
    QTest::newRow("quotes") << "it's \"here\"";
    QTest::newRow("semicolons and a command") << "a;b; touch pwned; $(touch pwned2) `touch pwned3`";
    QTest::newRow("non-ASCII letters") << QString::fromUtf8("Gebete für Ávila");
}

void TestRealHelp::oneArgumentWhateverTheDirectory()
{
    QFETCH(QString, name);
    QTemporaryDir scratch;
    const QString directory = scratch.filePath(name);
    const QString record = scratch.filePath("arguments");
    const QString copy = placeProgram(directory, record);
    QVERIFY(!copy.isEmpty());

    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("LANG", "C.UTF-8");
    RealProgram program(desktop, env, copy);
    QVERIFY(program.waitForWindow());
    program.key("alt+h");
    QVERIFY(program.waitFor([&](RealProgram&) { return !readTextFile(record).isEmpty(); }));
    QCOMPARE(readTextFile(record), "1\n" + directory + "/VODURURE.HLP\n");
    for (const char* planted : {"pwned", "pwned2", "pwned3"})
        QVERIFY(!QFile::exists(scratch.filePath(planted)) && !QFile::exists(directory + "/" + planted));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealHelp::missingViewerIsReported()
{
    QTemporaryDir scratch;
    const QString copy = scratch.filePath("VODURURE");
    QVERIFY(QFile::copy(RealProgram::builtProgram(), copy));
    QVERIFY(markAsBuildTree(scratch.path()));

    Desktop desktop;
    QVERIFY(desktop.isReady());
    QProcessEnvironment env;
    env.insert("PATH", "/usr/bin:/bin");
    RealProgram program(desktop, env, copy);
    QVERIFY(program.waitForWindow());
    program.key("alt+h");
    QVERIFY(program.waitFor([](RealProgram& p) { return showsLabel(p, "\"winhelp\" could not be started"); }));
    QVERIFY(showsLabel(program, scratch.path()));
}

QTEST_GUILESS_MAIN(TestRealHelp)
#include "test_real_help.moc"
