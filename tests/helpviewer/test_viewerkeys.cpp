// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer by keyboard: a caret to read by, links in reach of Tab,
// and Esc to close it.
#include "helpviewer.h"

#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>

class TestViewerKeys : public QObject {
    Q_OBJECT
private slots:
    void caretMoves_data();
    void caretMoves();
    void tabGoesToTheLinks();
    void escCloses();
};

namespace {

// Three short paragraphs, the second with two links, in a viewer that is
// shown and has the keyboard, the caret at the start.
struct Viewer {
    QTemporaryDir directory;
    HelpViewer viewer;
    explicit Viewer()
    {
        const QString path = directory.filePath(QStringLiteral("help.html"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write %s", qPrintable(path));
        file.write("<html><body><p>First line here</p><p>See <a href=\"a\">the keys</a> and <a href=\"b\">the "
                   "sets</a></p><p>Last line</p></body></html>");
        file.close();
        viewer.showFile(path);
        viewer.show();
        QApplication::setActiveWindow(&viewer);
        if (!QTest::qWaitForWindowActive(&viewer))
            qWarning("the viewer did not become active");
    }
    QTextCursor caret() const { return viewer.textCursor(); }
};

}  // namespace

void TestViewerKeys::caretMoves_data()
{
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<int>("line");    // the paragraph the caret is in after them
    QTest::addColumn<QString>("word");  // the text from the caret to the end of its paragraph

    QTest::newRow("Down, a line") << QKeyCombination(Qt::Key_Down) << 1 << 1 << "See the keys and the sets";
    QTest::newRow("Down twice") << QKeyCombination(Qt::Key_Down) << 2 << 2 << "Last line";
    QTest::newRow("Right, a character") << QKeyCombination(Qt::Key_Right) << 1 << 0 << "irst line here";
    QTest::newRow("Ctrl+Right, a word") << QKeyCombination(Qt::ControlModifier, Qt::Key_Right) << 1 << 0
                                        << "line here";
    QTest::newRow("Ctrl+End, the end") << QKeyCombination(Qt::ControlModifier, Qt::Key_End) << 1 << 2 << "";
    QTest::newRow("End, the end of the line") << QKeyCombination(Qt::Key_End) << 1 << 0 << "";
}

void TestViewerKeys::caretMoves()
{
    QFETCH(QKeyCombination, key);
    QFETCH(int, presses);
    QFETCH(int, line);
    QFETCH(QString, word);
    Viewer v;
    QCOMPARE(v.caret().position(), 0);
    for (int i = 0; i < presses; ++i)
        QTest::keyClick(&v.viewer, key.key(), key.keyboardModifiers());
    QCOMPARE(v.caret().blockNumber(), line);
    const QTextCursor caret = v.caret();
    QCOMPARE(caret.block().text().mid(caret.positionInBlock()), word);
    // Ctrl+Home goes back to the start from anywhere.
    QTest::keyClick(&v.viewer, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(v.caret().position(), 0);
}

void TestViewerKeys::tabGoesToTheLinks()
{
    Viewer v;
    QTest::keyClick(&v.viewer, Qt::Key_Tab);
    QCOMPARE(v.caret().selectedText(), QStringLiteral("the keys"));
    QTest::keyClick(&v.viewer, Qt::Key_Tab);
    QCOMPARE(v.caret().selectedText(), QStringLiteral("the sets"));
    QTest::keyClick(&v.viewer, Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(v.caret().selectedText(), QStringLiteral("the keys"));
}

void TestViewerKeys::escCloses()
{
    Viewer v;
    QVERIFY(v.viewer.isVisible());
    QTest::keyClick(&v.viewer, Qt::Key_Escape);
    QVERIFY(!v.viewer.isVisible());
}

QTEST_MAIN(TestViewerKeys)
#include "test_viewerkeys.moc"
