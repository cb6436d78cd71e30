// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A burst of key presses sent to the real program as fast as the X server
// takes them: every press counts once, and the pointer is drawn once.
#include "devotion.h"
#include "realprogram.h"

#include <QTest>

namespace {

// The step that a number of presses of Next or Previous from step 1 reach,
// by the step arithmetic alone.
int16_t stepAfter(int presses, bool forward)
{
    int16_t step = 1;
    for (int i = 0; i < presses; ++i) {
        if (forward)
            step = step == 66 ? 100 : step == 100 ? 1 : step + 1;
        else
            step = step == 1 || step == 100 ? 66 : step - 1;
    }
    return step;
}

QString whereShown(RealProgram& program)
{
    return program.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; }).value("description").toString();
}

// The chaplet drawing as the screen shows it once the program has painted
// it (the description changes before the picture is painted), and once it
// is the expected drawing if one is given.
QImage drawing(Desktop& desktop, RealProgram& program, const QImage& expected = {})
{
    const QJsonArray extents = program.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; }).value("extents").toArray();
    if (extents.size() != 4)
        return {};
    const QRect chaplet(extents[0].toInt(), extents[1].toInt(), extents[2].toInt(), extents[3].toInt());
    return desktop
        .settledScreenshot([&](const QImage& shot) { return expected.isNull() || shot.copy(chaplet) == expected; })
        .copy(chaplet);
}

// Waits until the chaplet's description is the expected one and stays so.
bool settlesOn(RealProgram& program, const QString& where)
{
    if (!program.waitFor([&](RealProgram& p) { return whereShown(p) == where; }))
        return false;
    // That no press is counted twice late only a fixed wait can show.
    QTest::qWait(500);
    return whereShown(program) == where;
}

}  // namespace

class TestKeyBurst : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void twoThousandPresses();
};

void TestKeyBurst::twoThousandPresses()
{
    constexpr int Presses = 2000;
    const int16_t step = stepAfter(Presses, true);
    const QString where = QString::fromStdString(prayers::FiveDecades.whereAt(step));

    Desktop desktop;
    QVERIFY(desktop.isReady());
    QImage burst;
    {
        RealProgram program(desktop);
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitForControls());
        QVERIFY(program.waitFor([](RealProgram& p) { return !whereShown(p).isEmpty(); }));
        // One xdotool call, no delay between the keys.
        desktop.run("xdotool", QStringList{"key", "--delay", "0"} + QStringList(Presses, "alt+n"), 120000);
        const bool settled = settlesOn(program, where);
        if (!settled)
            qWarning("2000 presses from step 1 should reach step %d, \"%s\"; the program shows \"%s\"", step,
                     qPrintable(where), qPrintable(whereShown(program)));
        QVERIFY(settled);
        burst = drawing(desktop, program);
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }

    // The same step reached by a walk of one press at a time, each waited
    // for, once round the chaplet and on to the step: the drawing must be the
    // same, with one pointer. Lifting a pointer draws its lines in black,
    // which takes with it any bit of the chain a pointer ever crossed, so the
    // walk has to visit every bead as the burst did.
    RealProgram program(desktop);
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    QVERIFY(program.waitFor([](RealProgram& p) { return !whereShown(p).isEmpty(); }));
    for (int presses = 1; presses <= 66 || stepAfter(presses - 1, false) != step; ++presses) {
        program.key("alt+p");
        const QString next = QString::fromStdString(prayers::FiveDecades.whereAt(stepAfter(presses, false)));
        QVERIFY(program.waitFor([&](RealProgram& p) { return whereShown(p) == next; }));
    }
    const QImage walked = drawing(desktop, program, burst);
    QVERIFY(!walked.isNull());
    QCOMPARE(burst.size(), walked.size());
    QVERIFY(burst == walked);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestKeyBurst)
#include "test_key_burst.moc"
