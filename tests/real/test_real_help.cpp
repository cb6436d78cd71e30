// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Help in the real program: the viewer beside it shows the help file, a viewer
// is started with the help file as one argument whatever the program
// directory is called, and a missing viewer is reported.
#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

bool showsLabel(RealProgram& program, const QString& part)
{
    for (const QJsonValue& node : program.controls())
        if (node.toObject().value("role").toString() == "label"
            && node.toObject().value("name").toString().contains(part))
            return true;
    return false;
}

// A copy of the program in a directory of the given name, with a stand-in
// viewer that writes its arguments, one to a line, after their count.
QString placeProgram(const QString& directory, const QString& record)
{
    if (!QDir().mkpath(directory) || !QFile::copy(RealProgram::builtProgram(), directory + "/VODURURE"))
        return {};
    QFile viewer(directory + "/winhelp");
    if (!viewer.open(QIODevice::WriteOnly))
        return {};
    viewer.write("#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do echo \"$a\"; done; } > '" + record.toLocal8Bit()
                 + "'\n");
    viewer.close();
    viewer.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return directory + "/VODURURE";
}

}  // namespace

class TestRealHelp : public QObject {
    Q_OBJECT
private slots:
    void viewerShowsTheHelpFile();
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
    // The program goes on; Exit leaves the viewer to the user.
    QVERIFY(program.focusWindow());
    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return showsLabel(p, "Our Father, who art in heaven"); }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
    QVERIFY(!desktop.windowsNamed("Beadora Help").isEmpty());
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
