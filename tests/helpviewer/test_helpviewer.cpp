// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer, on the offscreen platform: it shows a help file, or says
// in its window why it cannot.
#include "helpviewer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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

}  // namespace

class TestHelpViewer : public QObject {
    Q_OBJECT
private slots:
    void showsTheFile_data();
    void showsTheFile();
    void cannotOpen_data();
    void cannotOpen();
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
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isDirectory");
    QTest::newRow("missing") << QStringLiteral("VODURURE.HLP") << false;
    QTest::newRow("a directory") << QStringLiteral("HELP") << true;
}

void TestHelpViewer::cannotOpen()
{
    QFETCH(QString, name);
    QFETCH(bool, isDirectory);
    QTemporaryDir dir;
    if (isDirectory)
        QVERIFY(QDir(dir.path()).mkdir(name));
    const QString path = dir.filePath(name);
    HelpViewer viewer;
    QVERIFY(!viewer.showFile(path));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Help"));
    QVERIFY2(viewer.toPlainText().contains(QStringLiteral("could not be opened")), qPrintable(viewer.toPlainText()));
    QVERIFY(viewer.toPlainText().contains(QDir::toNativeSeparators(path)));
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
