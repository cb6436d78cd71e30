// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer, on the offscreen platform: it shows a help file, or says
// in its window why it cannot.
#include "helpviewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& contents)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    file.write(contents);
    return path;
}

enum Kind { Missing, Directory, Fifo, TooLarge };

}  // namespace

Q_DECLARE_METATYPE(Kind)

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void showsTheFile_data();
    void showsTheFile();
    void cannotOpen_data();
    void cannotOpen();
    void nesting_data();
    void nesting();
    void noFileNamed();
    void programsHelpFile();
};

void TestHelpViewer::showsTheFile_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::newRow("HTML, titled by its title")
        << QByteArray("<html><head><title>Praying</title></head><body><h1>Keys</h1><p>Alt+N: next</p></body></html>")
        << QStringLiteral("Praying") << QStringLiteral("Keys\nAlt+N: next");
    QTest::newRow("plain text, titled by the file's name")
        << QByteArray("Press Alt+N for the next prayer.\n<not a tag")
        << QStringLiteral("help.txt") << QStringLiteral("Press Alt+N for the next prayer.\n<not a tag");
}

void TestHelpViewer::showsTheFile()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QTemporaryDir dir;
    HelpViewer viewer;
    QVERIFY(viewer.showFile(write(dir, QStringLiteral("help.txt"), contents)));
    QCOMPARE(viewer.windowTitle(), title);
    QCOMPARE(viewer.toPlainText().trimmed(), text);
    QVERIFY(viewer.isReadOnly());
}

void TestHelpViewer::cannotOpen_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing") << Missing << QStringLiteral("it is missing.");
    QTest::newRow("a directory") << Directory << QStringLiteral("it is a directory, not a file.");
    // Opening a FIFO for reading would wait for a writer; the viewer must
    // not.
    QTest::newRow("a FIFO") << Fifo << QStringLiteral("it is a named pipe (FIFO), not a regular file.");
    QTest::newRow("one byte more than it reads")
        << TooLarge << QStringLiteral("it is too large: 65537 bytes, where at most 65536 bytes make sense.");
}

void TestHelpViewer::cannotOpen()
{
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("VODURURE.HLP"));
    if (kind == Directory)
        QVERIFY(QDir().mkdir(path));
    if (kind == Fifo)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    if (kind == TooLarge) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(HelpViewer::MaxFileSize + 1));
    }
    HelpViewer viewer;
    QVERIFY(!viewer.showFile(path));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
    QCOMPARE(viewer.toPlainText(),
             QStringLiteral("The help file %1 could not be opened: %2").arg(QDir::toNativeSeparators(path), reason));
}

// Qt's reader takes time that grows with the square of the nesting depth:
// deep HTML is refused, but long runs of elements that do not nest are not.
void TestHelpViewer::nesting_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("shown");
    QTest::newRow("64 levels: lists 62 deep in the body")
        << "<html><body>" + QByteArray("<ul><li>").repeated(62) + "x" << true;
    QTest::newRow("65 levels: lists 63 deep in the body")
        << "<html><body>" + QByteArray("<ul><li>").repeated(63) + "x" << false;
    QTest::newRow("tables 65 deep, their rows and cells left open")
        << "<html>" + QByteArray("<table><tr><td>").repeated(64) << false;
    QTest::newRow("end tags that close nothing open") << "<html>" + QByteArray("<b></i>").repeated(64) << false;
    QTest::newRow("5000 items and cells left open")
        << "<html><ul>" + QByteArray("<li>x").repeated(5000) + "</ul><table><tr>" + QByteArray("<td>x").repeated(5000)
        << true;
    QTest::newRow("items whose end tag closes what they hold")
        << "<html><ol>" + QByteArray("<li><b>x</li>").repeated(1000) << true;
    QTest::newRow("elements closed over and over")
        << "<html>" + QByteArray("<div><p><span>x</span></p></div>").repeated(1000) << true;
    QTest::newRow("comments, empty elements and stray brackets")
        << "<html>" + QByteArray("<!-- <b> --><br><img src=\"a\"/><i/>a < b <? x ?><!DOCTYPE html>").repeated(500)
        << true;
}

void TestHelpViewer::nesting()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, shown);
    QTemporaryDir dir;
    HelpViewer viewer;
    QCOMPARE(viewer.showFile(write(dir, QStringLiteral("help.html"), contents)), shown);
    if (!shown) {
        QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
        QCOMPARE(viewer.toPlainText(), QStringLiteral("The help file help.html could not be shown: its HTML elements "
                                                      "nest more than 64 levels deep."));
    }
}

void TestHelpViewer::noFileNamed()
{
    HelpViewer viewer;
    viewer.showNoFile();
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
    QVERIFY(viewer.toPlainText().startsWith(QStringLiteral("No help file was named.")));
}

void TestHelpViewer::programsHelpFile()
{
    HelpViewer viewer;
    QVERIFY(viewer.showFile(QStringLiteral(BEADORA_HELP_FILE)));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Beadora Help"));
    const QString text = viewer.toPlainText();
    QVERIFY2(!text.contains(QLatin1Char('<')), "shown as HTML, not as its source");
    for (const char* key : {"Alt+N", "Alt+P", "Alt+H", "Alt+B", "Alt+X", "Esc", "Tab"})
        QVERIFY2(text.contains(QLatin1String(key)), key);
    QVERIFY(text.contains(QStringLiteral("67 steps")));
}

QTEST_MAIN(TestHelpViewer)
#include "test_helpviewer.moc"
