// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The help viewer by keyboard: a caret to read by, links in reach of Tab,
// and Esc to close it.
#include "../offscreenscreens.h"
#include "helpviewer.h"

#include <QAccessible>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTest>

class TestViewerKeys : public QObject {
    Q_OBJECT
private slots:
    void caretMoves_data();
    void caretMoves();
    void tabGoesToTheLinks();
    void escCloses();
    void caretStaysInTheText_data();
    void caretStaysInTheText();
    void readByLines_data();
    void readByLines();
    void zoomKeys_data();
    void zoomKeys();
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

void TestViewerKeys::caretStaysInTheText_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");
    const QKeyCombination end(Qt::ControlModifier, Qt::Key_End);
    QTest::newRow("Ctrl+End") << QList{end};
    QTest::newRow("then End, Right, Down") << QList{end, QKeyCombination(Qt::Key_End), QKeyCombination(Qt::Key_Right),
                                                    QKeyCombination(Qt::Key_Down)};
    QTest::newRow("then Ctrl+Right, Ctrl+End") << QList{end, QKeyCombination(Qt::ControlModifier, Qt::Key_Right), end};
}

// At the end the caret stays there, and a screen reader asking for the text
// at or past it is given the last line; Qt warns of any position set outside
// the text.
void TestViewerKeys::caretStaysInTheText()
{
    QFETCH(QList<QKeyCombination>, keys);
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
    Viewer v;
    for (const QKeyCombination key : keys)
        QTest::keyClick(&v.viewer, key.key(), key.keyboardModifiers());
    const int end = v.viewer.document()->characterCount() - 1;
    QCOMPARE(v.caret().position(), end);

    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&v.viewer)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->characterCount(), end);
    QCOMPARE(text->cursorPosition(), end);
    for (const int offset : {end, end + 1, end + 100}) {
        int start = -1;
        int stop = -1;
        QCOMPARE(text->textAtOffset(offset, QAccessible::LineBoundary, &start, &stop), QStringLiteral("Last line"));
        QCOMPARE(stop, end);
        QCOMPARE(text->textAfterOffset(offset, QAccessible::LineBoundary, &start, &stop), QString());
        QCOMPARE(text->text(end - 4, offset + 4), QStringLiteral("line"));
        text->setCursorPosition(offset);
        QCOMPARE(v.caret().position(), end);
        text->setSelection(0, offset - 4, offset);
        QCOMPARE(v.caret().position(), std::min(offset, end));
    }
    text->setCursorPosition(-5);
    QCOMPARE(v.caret().position(), 0);
}

void TestViewerKeys::readByLines_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("boundary");
    QTest::addColumn<QString>("at");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("first line") << 0 << QAccessible::LineBoundary << "First line here\n" << "" << "See the keys and the sets\n";
    QTest::newRow("a line's end") << 15 << QAccessible::LineBoundary << "First line here\n" << "" << "See the keys and the sets\n";
    QTest::newRow("the line between") << 20 << QAccessible::LineBoundary << "See the keys and the sets\n"
                                      << "First line here\n" << "Last line";
    QTest::newRow("a word") << 17 << QAccessible::WordBoundary << "See " << "here\n" << "the ";
    QTest::newRow("a word's end") << 15 << QAccessible::WordBoundary << "here\n" << "line " << "See ";
    QTest::newRow("a character") << 1 << QAccessible::CharBoundary << "i" << "F" << "r";
}

// What a screen reader reads as the caret moves: the line, word or character
// at, before and after an offset, as the viewer shows them.
void TestViewerKeys::readByLines()
{
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, boundary);
    QFETCH(QString, at);
    QFETCH(QString, before);
    QFETCH(QString, after);
    Viewer v;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&v.viewer);
    QCOMPARE(iface->role(), QAccessible::EditableText);
    QVERIFY(iface->state().readOnly);
    QVERIFY(iface->state().multiLine);
    QAccessibleTextInterface* text = iface->textInterface();
    int start = -1;
    int end = -1;
    QCOMPARE(text->textAtOffset(offset, boundary, &start, &end), at);
    QCOMPARE(text->text(start, end), at);
    QCOMPARE(text->textBeforeOffset(offset, boundary, &start, &end), before);
    QCOMPARE(text->textAfterOffset(offset, boundary, &start, &end), after);
}

void TestViewerKeys::zoomKeys_data()
{
    QTest::addColumn<int>("start");  // the program's zoom, which the viewer starts at
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<int>("shown");  // the zoom shown after the key, in per cent
    QTest::newRow("Ctrl+plus") << 100 << QKeyCombination(Qt::ControlModifier, Qt::Key_Plus) << 125;
    QTest::newRow("Ctrl+minus") << 150 << QKeyCombination(Qt::ControlModifier, Qt::Key_Minus) << 125;
    QTest::newRow("Ctrl+0") << 200 << QKeyCombination(Qt::ControlModifier, Qt::Key_0) << 100;
    // The screen is 2000 x 1400, with room for 640 x 480 and a frame at 290 %.
    QTest::newRow("Ctrl+plus, as far as the screen has room")
        << 250 << QKeyCombination(Qt::ControlModifier, Qt::Key_Plus) << 290;
}

void TestViewerKeys::zoomKeys()
{
    QFETCH(int, start);
    QFETCH(QKeyCombination, key);
    QFETCH(int, shown);
    Viewer v;
    const QSize built = v.viewer.size();
    const qreal builtFont = v.viewer.font().pointSizeF();
    v.viewer.setZoom(start);
    QTest::keyClick(&v.viewer, key.key(), key.keyboardModifiers());
    QCOMPARE(v.viewer.size(), (QSizeF(built) * shown / 100).toSize());
    QCOMPARE(v.viewer.font().pointSizeF(), builtFont * shown / 100);
}

// Room for the viewer at every step.
OFFSCREEN_SCREENS_MAIN(TestViewerKeys, R"({"name": "large", "x": 0, "y": 0, "width": 2000, "height": 1400, "dpr": 1})")

#include "test_viewerkeys.moc"
