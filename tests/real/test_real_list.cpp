// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The dropped-down list of sets in the real program under a window manager:
// while it is open it takes the keys. Esc closes it and changes nothing, Enter
// picks the highlighted set as any choice does; Esc with the list closed
// still ends the program.
#include "realprogram.h"

#include <QTest>

#include <utility>

namespace {

const QPoint InTheList(150, 394);

QString shownSet(RealProgram& program)
{
    return program.node("combo box").value("name").toString();
}

bool listIsOpen(RealProgram& program)
{
    return hasState(program.node("combo box"), "expanded");
}

// Opens the list as a person would: a click on it, or a key while it has the
// focus, which two presses of Tab from Next Prayer give it.
bool openList(RealProgram& program, const QString& way)
{
    if (way == "click") {
        program.click(InTheList);
    } else {
        program.key("Tab");
        program.key("Tab");
        if (!program.waitFor([](RealProgram& p) { return hasState(p.node("combo box"), "focused"); }))
            return false;
        program.key(way);
    }
    return program.waitFor(listIsOpen);
}

// A key that moves the open list's highlight away from the set shown, and
// the set it moves to.
struct Move {
    QString key;
    QString to;
};

Move awayFrom(const QString& set)
{
    return set == "Joyful Mysteries" ? Move{"End", "Glorious Mysteries"} : Move{"Home", "Joyful Mysteries"};
}

struct Running {
    Desktop desktop{Desktop::WindowManager::openbox};
    RealProgram program{desktop};
};

}  // namespace

class TestRealList : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void escapeClosesOnlyTheList_data();
    void escapeClosesOnlyTheList();
    void enterPicksTheHighlightedSet_data();
    void enterPicksTheHighlightedSet();
};

void TestRealList::escapeClosesOnlyTheList_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("opened with a click") << "click";
    QTest::newRow("opened with Alt+Down") << "alt+Down";
    QTest::newRow("opened with F4") << "F4";
}

void TestRealList::escapeClosesOnlyTheList()
{
    QFETCH(QString, way);
    Running run;
    RealProgram& program = run.program;
    QVERIFY(run.desktop.isReady());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    const QString set = shownSet(program);
    QVERIFY(!set.isEmpty());

    QVERIFY(openList(program, way));
    // A highlight moved in the open list is dropped with it.
    const Move move = awayFrom(set);
    program.key(move.key);
    QVERIFY(program.waitFor([&](RealProgram& p) { return hasState(p.node("list item", move.to), "focused"); }));
    program.key("Escape");
    QVERIFY(program.waitFor([](RealProgram& p) { return !listIsOpen(p); }));
    // That Esc did not also end the program only a fixed wait can show.
    QCOMPARE(program.waitForExit(500), -1);
    QCOMPARE(shownSet(program), set);
    QVERIFY(program.prayer().startsWith("In the name of the Father"));

    program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return p.prayer().startsWith("Our Father, who art"); }));
    QCOMPARE(shownSet(program), set);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// The same three ways of opening the list.
void TestRealList::enterPicksTheHighlightedSet_data()
{
    escapeClosesOnlyTheList_data();
}

void TestRealList::enterPicksTheHighlightedSet()
{
    QFETCH(QString, way);
    Running run;
    RealProgram& program = run.program;
    QVERIFY(run.desktop.isReady());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    // At the first Glory Be the mystery box shows the first mystery of the set.
    for (int i = 0; i < 5; ++i)
        program.key("alt+n");
    QVERIFY(program.waitFor([](RealProgram& p) { return p.prayer().startsWith("Glory be to the Father"); }));
    QVERIFY(program.mystery().startsWith("1. The "));

    // Whatever the set of the day, the highlight goes to another one.
    const Move move = awayFrom(shownSet(program));
    const QString firstMystery = move.to == "Glorious Mysteries" ? "1. The Resurrection" : "1. The Annunciation";
    QVERIFY(openList(program, way));
    program.key(move.key);
    QVERIFY(program.waitFor([&](RealProgram& p) { return hasState(p.node("list item", move.to), "focused"); }));
    program.key("Return");
    QVERIFY(program.waitFor([](RealProgram& p) { return !listIsOpen(p); }));
    QVERIFY(program.waitFor([&](RealProgram& p) { return shownSet(p) == move.to; }));
    // The list's click handler ran: the mystery box shows the new set's.
    QVERIFY(program.waitFor([&](RealProgram& p) { return p.mystery().startsWith(firstMystery); }));
    QVERIFY(program.prayer().startsWith("Glory be to the Father"));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealList)
#include "test_real_list.moc"
