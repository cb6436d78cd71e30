// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The controls of the platform layer behave as the program expects of them.
#include "controls.h"

#include <QAbstractItemView>
#include <QMessageBox>
#include <QShortcut>
#include <QSignalSpy>
#include <QToolTip>
#include <QTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void selectionFromCodeRunsTheHandlerOnce_data();
    void selectionFromCodeRunsTheHandlerOnce();
    void everyChoiceOfTheUserRunsTheHandler_data();
    void everyChoiceOfTheUserRunsTheHandler();
    void labelTextBreaksAtEveryLinePair();
    void openListTakesTheKeys_data();
    void openListTakesTheKeys();
    void choiceTellsWhetherTheListWasOpen();
    void hoverShowsTheWholeText();
    void messageIsOneAndBlocksNothing();
};

namespace {

// A list of three entries with the second selected, as the window's is.
struct List {
    QWidget window;
    platform::SelectionList* list = new platform::SelectionList(&window);
    List()
    {
        for (const char* entry : {"Joyful Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"})
            platform::appendListEntry(list, entry);
        list->setCurrentIndex(1);
    }
};

}  // namespace

void TestPlatform::selectionFromCodeRunsTheHandlerOnce_data()
{
    QTest::addColumn<int>("position");
    QTest::newRow("another entry") << 2;
    QTest::newRow("the entry already selected") << 1;
    QTest::newRow("the first entry") << 0;
}

void TestPlatform::selectionFromCodeRunsTheHandlerOnce()
{
    QFETCH(int, position);
    List l;
    int runs = 0;
    int16_t seen = -1;
    QObject::connect(l.list, &platform::SelectionList::clicked, [&] {
        ++runs;
        seen = platform::selectedPosition(l.list);
    });
    platform::setSelectedPosition(l.list, int16_t(position));
    // The handler has run, once, and saw the new selection, before the call returned.
    QCOMPARE(runs, 1);
    QCOMPARE(seen, position);
    QCOMPARE(l.list->count(), 3);
}

void TestPlatform::everyChoiceOfTheUserRunsTheHandler_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");
    QTest::newRow("Down") << int(Qt::Key_Down) << 2;
    QTest::newRow("Up") << int(Qt::Key_Up) << 0;
    QTest::newRow("Home") << int(Qt::Key_Home) << 0;
    QTest::newRow("End") << int(Qt::Key_End) << 2;
}

void TestPlatform::everyChoiceOfTheUserRunsTheHandler()
{
    QFETCH(int, key);
    QFETCH(int, position);
    List l;
    QSignalSpy clicked(l.list, &platform::SelectionList::clicked);
    QTest::keyClick(l.list, Qt::Key(key));
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(platform::selectedPosition(l.list), position);
    // Choosing the entry that is already selected runs it again.
    emit l.list->activated(position);
    QCOMPARE(clicked.count(), 2);
}

void TestPlatform::labelTextBreaksAtEveryLinePair()
{
    QWidget window;
    platform::DisplayLabel label(&window);
    label.setGeometry(0, 0, 293, 93);
    platform::setLabelText(&label, "one\r\n\r\ntwo\r\nthree");
    QCOMPARE(label.text(), QStringLiteral("one\n\ntwo\nthree"));
    QVERIFY(label.wordWrap());
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.size(), QSize(293, 93));
    QCOMPARE(label.focusPolicy(), Qt::NoFocus);
}

void TestPlatform::openListTakesTheKeys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("position");  // selected once the list has closed
    QTest::addColumn<int>("clicks");
    QTest::newRow("Esc drops the highlight") << int(Qt::Key_Escape) << 1 << 0;
    QTest::newRow("Enter picks the highlighted entry") << int(Qt::Key_Return) << 2 << 1;
}

// The window's Esc, as the main window has it, stays out of the open list.
void TestPlatform::openListTakesTheKeys()
{
    QFETCH(int, key);
    QFETCH(int, position);
    QFETCH(int, clicks);
    List l;
    auto* cancel = new QShortcut(QKeySequence(Qt::Key_Escape), &l.window);
    QSignalSpy cancelled(cancel, &QShortcut::activated);
    QSignalSpy clicked(l.list, &platform::SelectionList::clicked);
    l.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.window));
    l.list->setFocus();
    l.list->showPopup();
    QAbstractItemView* open = l.list->view();
    QTRY_VERIFY(open->isVisible());
    QTest::keyClick(open, Qt::Key_Down);
    QTest::keyClick(open, Qt::Key(key));
    QTRY_VERIFY(!open->isVisible());
    QCOMPARE(platform::selectedPosition(l.list), position);
    QCOMPARE(clicked.count(), clicks);
    QCOMPARE(cancelled.count(), 0);
    // With the list closed, Esc is the window's again.
    QTest::keyClick(l.list, Qt::Key_Escape);
    QCOMPARE(cancelled.count(), 1);
}

// A screen reader names the entry picked in the open list itself. With one
// listening, Qt delivers each key to the program a second time once the
// screen reader has seen it: the Enter that picked an entry must not pick it
// again in the list it has closed.
void TestPlatform::choiceTellsWhetherTheListWasOpen()
{
    List l;
    QList<bool> open;
    QObject::connect(l.list, &platform::SelectionList::clicked, [&] { open << l.list->choiceFromOpenList(); });
    l.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&l.window));
    l.list->setFocus();
    l.list->showPopup();
    QAbstractItemView* view = l.list->view();
    QTRY_VERIFY(view->isVisible());
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(open, QList<bool>{true});
    QCOMPARE(platform::selectedPosition(l.list), 2);

    // Once the event is done, a choice in the closed list, by key or from
    // code, is no longer one made in the open list.
    QTRY_VERIFY(!l.list->choiceFromOpenList());
    QTest::keyClick(l.list, Qt::Key_Up);
    platform::setSelectedPosition(l.list, 0);
    QCOMPARE(open, (QList<bool>{true, false, false}));
}

void TestPlatform::hoverShowsTheWholeText()
{
    QWidget window;
    platform::DisplayLabel label(&window);
    label.setGeometry(0, 0, 293, 40);
    label.showWholeTextOnHover();
    platform::setLabelText(&label, "The first line.\r\nA second line too long to fit, which the box cuts off at its "
                                   "bottom edge, and a third, and a fourth, and the end.");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHelpEvent hover(QEvent::ToolTip, QPoint(10, 10), label.mapToGlobal(QPoint(10, 10)));
    QVERIFY(QApplication::sendEvent(&label, &hover));
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains("The first line.<br"));
    QVERIFY(QToolTip::text().contains("and the end."));
    // The tip is not the box's description, which a screen reader would read
    // after the text.
    QVERIFY(label.toolTip().isEmpty());
    QToolTip::hideText();
}

void TestPlatform::messageIsOneAndBlocksNothing()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    platform::showMessage(&window, "Caption", "first");
    platform::showMessage(&window, "Caption", "second");
    const QList<QMessageBox*> boxes = window.findChildren<QMessageBox*>();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0]->text(), QStringLiteral("second"));
    QVERIFY(boxes[0]->isVisible());
    QCOMPARE(boxes[0]->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
