// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The controls of the platform layer behave as the program expects of them.
#include "platform.h"

#include <QSignalSpy>
#include <QtTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void selectionFromCodeRunsTheHandlerOnce_data();
    void selectionFromCodeRunsTheHandlerOnce();
    void everyChoiceOfTheUserRunsTheHandler_data();
    void everyChoiceOfTheUserRunsTheHandler();
    void labelTextBreaksAtEveryLinePair();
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

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
