// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program, walked with the keyboard as a person walks it.
#include "realprogram.h"

#include <QTest>

namespace {

// Presses the keys and waits until the prayer label shows the expected start.
bool pressAndSee(RealProgram& program, const QString& keys, const QString& prayerStart)
{
    program.key(keys);
    // Only the start is compared, as the label can hold more than one prayer. If it already starts
    // that way, the wait succeeds at once, without the press having shown anything new.
    return program.waitFor([&](RealProgram& p) { return p.prayer().startsWith(prayerStart); });
}

}  // namespace

class TestRealKeyboard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void walksWithTheAccessKeys();
    void escapeEndsWithStatusZero_data();
    void escapeEndsWithStatusZero();
};

void TestRealKeyboard::walksWithTheAccessKeys()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitFor([](RealProgram& p) { return p.prayer().startsWith("In the name of the Father"); }));
    QVERIFY(program.prayer().contains("\n\nI believe in God"));
    QCOMPARE(program.mystery(), QString());

    QVERIFY(pressAndSee(program, "alt+n", "Our Father, who art in heaven"));
    // Hail Marys in a row look alike to this check, so it is the Glory Be after them that shows
    // exactly three steps were taken.
    for (int i = 0; i < 3; ++i)
        QVERIFY(pressAndSee(program, "alt+n", "Hail Mary, full of grace"));
    QVERIFY(pressAndSee(program, "alt+n", "Glory be to the Father"));
    QVERIFY(program.mystery().startsWith("1. The "));
    QVERIFY(pressAndSee(program, "alt+p", "Hail Mary, full of grace"));
    QVERIFY(program.waitFor([](RealProgram& p) { return p.mystery().isEmpty(); }));
    // Back past the first prayer to the Hail, Holy Queen.
    for (int i = 0; i < 4; ++i)
        program.key("alt+p");
    // Four steps back from the third Hail Mary: the second, the first, the Our Father, then the
    // opening.
    QVERIFY(program.waitFor([](RealProgram& p) { return p.prayer().startsWith("In the name of the Father"); }));
    // The way round differs by direction: one step back from the first prayer gives the Hail, Holy
    // Queen, but from there it takes two steps on, through the closing prayer, to return.
    QVERIFY(pressAndSee(program, "alt+p", "Hail, holy Queen"));
    QVERIFY(pressAndSee(program, "alt+n", "Oh God, whose only-begotten Son"));
    QVERIFY(pressAndSee(program, "alt+n", "In the name of the Father"));

    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealKeyboard::escapeEndsWithStatusZero_data()
{
    // The test turns a row with keys into a key press and the row without any into a click on the
    // close box.
    QTest::addColumn<QString>("keys");  // empty: the close box
    QTest::newRow("Esc") << "Escape";
    QTest::newRow("Alt+X") << "alt+x";
    QTest::newRow("close box") << "";
}

void TestRealKeyboard::escapeEndsWithStatusZero()
{
    QFETCH(QString, keys);
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    // A filled label shows that the window has its content before it is told to close.
    QVERIFY(program.waitFor([](RealProgram& p) { return !p.prayer().isEmpty(); }));
    if (keys.isEmpty())
        QVERIFY(program.clickCloseBox());
    else
        program.key(keys);
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealKeyboard)
#include "test_real_keyboard.moc"
