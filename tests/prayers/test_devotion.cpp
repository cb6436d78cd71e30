// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The step sequence: what every step shows, the wrap rules, and a change of set.
#include "devotion.h"

#include <QTest>

#include <algorithm>

#include <vector>

namespace {

// The devotion as the window drives it, without the window: a refresh after
// every move takes the decade of the new step, as PlacePointer does.
struct Walk : prayers::Devotion {
    // The texts are filled before anything reads them, and PrayerStep is set before
    // takeDecadeOfStep, so that Decade agrees with step 1 from the start.
    Walk(int16_t set = 1)
    {
        buildCrlf();
        fillPrayerText();
        fillMysteryText();
        whichmystery = set;
        PrayerStep = 1;
        Decade = 0;
        takeDecadeOfStep();
    }
    void next()
    {
        stepForward();
        takeDecadeOfStep();
    }
    void previous()
    {
        stepBack();
        takeDecadeOfStep();
    }
    // Goes forward only, so an earlier step is reached by way of 66, 100 and 1. The number must be
    // one of the walk's steps, or the loop does not end.
    void goTo(int16_t step)
    {
        while (PrayerStep != step)
            next();
    }
    int16_t step() const { return PrayerStep; }
    // Texts as QString, so that a failed comparison prints them.
    QString prayer() const { return prayerOfStep() ? QString::fromStdString(*prayerOfStep()) : "<unchanged>"; }
    QString mystery() const { return QString::fromStdString(mysteryOfDecade()); }
    // The text up to the first line break; an empty mystery gives an empty title.
    QString mysteryTitle() const { return mystery().section("\r\n", 0, 0); }
    QString prayerText(int index) const { return QString::fromStdString(PrayerText[index]); }
    void choose(int16_t position) { chooseSet(position); }
};

// Every step in walking order, 1 to 66 and then 100.
std::vector<int16_t> allSteps()
{
    std::vector<int16_t> steps;
    for (int16_t s = 1; s <= 66; ++s)
        steps.push_back(s);
    // The numbers 67 to 99 are no steps: the closing prayer follows 66 as step 100, which makes 67
    // steps in all.
    steps.push_back(100);
    return steps;
}

// Indexed by set and then decade, both counted from 1, so row 0 and column 0 are fillers.
// Titles[2][3] is "The Crowning with Thorns".
const char* const Titles[4][6] = {
    {},
    {"", "1. The Annunciation (Lk 1:26-38; Is 7:10-15)", "2. The Visitation (Lk 1:41-50)",
     "3. The Birth of Jesus (Lk 2:1-14; Mt 2:1-14; Gal 4:1-7)", "4. The Presentation in the Temple (Lk 2:22-40)",
     "5. The Finding in the Temple (Lk 2:42-52)"},
    {"", "1. The Agony in the Garden (Mt 26:36-40)", "2. The Scourging at the Pillar (Mt 27:24-26; 1 Pt 2:21-25)",
     "3. The Crowning with Thorns (Mt 27:27-31)", "4. The Carrying of the Cross (Mt 27:32)",
     "5. The Crucifixion (Mt 27:33-50; Jn 19:31-37)"},
    {"", "1. The Resurrection (Mk 16:1-7; Jn 20:19-31)", "2. The Ascension (Mk 16:14-20; Acts 1:1-11)",
     "3. The Descent of the Holy Spirit (Jn 14:23-31; Acts 2:1-11)", "4. The Assumption (Lk 1:41-50; Ps 45; Gn 3:15)",
     "5. The Crowning of the Blessed Virgin (Rv 12:1; Jdt 13:22-25)"},
};

}  // namespace

class TestDevotion : public QObject {
    Q_OBJECT
private slots:
    void everyStep_data();
    void everyStep();
    void wrap_data();
    void wrap();
    void roundTrips();
    void firstMoveSetsMoved_data();
    void firstMoveSetsMoved();
    void changeOfSet_data();
    void changeOfSet();
    void whereAtNamesEveryStep();
};

// The step table written out range by range, as the devotion is prayed.
void TestDevotion::everyStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("prayer");
    QTest::addColumn<int>("decade");

    // Passes plain ints, because the type of each value must match its column and the QFETCH that
    // reads it.
    auto row = [](int step, int prayer, int decade) {
        QTest::addRow("step %d", step) << step << prayer << decade;
    };
    row(1, 0, 0);
    row(2, 1, 0);
    for (int s = 3; s <= 5; ++s)
        row(s, 2, 0);
    for (int decade = 1; decade <= 5; ++decade) {
        // A decade takes 12 steps and opens with its Glory Be. Decade 3 has it at 6 + 12 * 2 = 30,
        // the Our Father at 31 and the Hail Marys at 32 to 41.
        const int glory = 6 + 12 * (decade - 1);
        row(glory, 3, decade);
        row(glory + 1, 1, decade);
        for (int s = glory + 2; s <= glory + 11; ++s)
            row(s, 2, decade);
    }
    row(66, 4, 0);
    row(100, 5, 0);
}

void TestDevotion::everyStep()
{
    QFETCH(int, step);
    QFETCH(int, prayer);
    QFETCH(int, decade);
    // The steps, prayers and decades must be the same for all three sets; only the title depends
    // on the set.
    for (int16_t set = 1; set <= 3; ++set) {
        Walk walk(set);
        walk.goTo(static_cast<int16_t>(step));
        QCOMPARE(walk.prayer(), walk.prayerText(prayer));
        QCOMPARE(walk.Decade, decade);
        QCOMPARE(walk.mysteryTitle(), QString(decade ? Titles[set][decade] : ""));
        // The title is just the first line, so this also makes sure that no text follows an empty
        // one.
        QCOMPARE(walk.mystery().isEmpty(), decade == 0);
    }
}

void TestDevotion::wrap_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("decade");

    QTest::newRow("next 1 -> 2") << 1 << true << 2 << 0;
    QTest::newRow("next 5 -> 6, first mystery") << 5 << true << 6 << 1;
    QTest::newRow("next 17 -> 18, second mystery") << 17 << true << 18 << 2;
    // Step 18 is the Glory Be that already counts to decade 2, so one step back must bring the
    // first mystery back.
    QTest::newRow("previous 18 -> 17, first mystery again") << 18 << false << 17 << 1;
    QTest::newRow("next 65 -> 66") << 65 << true << 66 << 0;
    QTest::newRow("next 66 -> 100") << 66 << true << 100 << 0;
    QTest::newRow("next 100 -> 1") << 100 << true << 1 << 0;
    // Going back from 1 leads to 66 and passes over 100, so the closing prayer is reached only by
    // going forward from 66.
    QTest::newRow("previous 1 -> 66") << 1 << false << 66 << 0;
    QTest::newRow("previous 100 -> 66") << 100 << false << 66 << 0;
    QTest::newRow("previous 6 -> 5") << 6 << false << 5 << 0;
}

void TestDevotion::wrap()
{
    QFETCH(int, from);
    QFETCH(bool, forward);
    QFETCH(int, to);
    QFETCH(int, decade);
    Walk walk(2);
    walk.goTo(static_cast<int16_t>(from));
    forward ? walk.next() : walk.previous();
    QCOMPARE(walk.step(), to);
    QCOMPARE(walk.Decade, decade);
    QCOMPARE(walk.mystery().isEmpty(), decade == 0);
}

void TestDevotion::roundTrips()
{
    for (int16_t start : allSteps()) {
        Walk walk;
        walk.goTo(start);
        const int16_t decade = walk.Decade;
        std::vector<int16_t> seen;
        // Steps 1 to 66 and 100 make 67, so that many moves must end where they began.
        for (int i = 0; i < 67; ++i) {
            walk.next();
            seen.push_back(walk.step());
        }
        QCOMPARE(walk.step(), start);
        QCOMPARE(walk.Decade, decade);
        // Sorting puts equal steps side by side, where adjacent_find sees them. With 67 different
        // steps seen, the cycle has left none out.
        std::sort(seen.begin(), seen.end());
        QVERIFY2(std::adjacent_find(seen.begin(), seen.end()) == seen.end(), "a step came twice in one cycle");
        // Step 100 is not on the way back, so a backward walk from it could not return to it.
        if (start == 100)
            continue;
        // One move fewer than forward, as the backward cycle has the steps 1 to 66 without 100.
        for (int i = 0; i < 66; ++i) {
            walk.previous();
            QVERIFY(walk.step() != 100);
        }
        QCOMPARE(walk.step(), start);
        QCOMPARE(walk.Decade, decade);
    }
}

void TestDevotion::firstMoveSetsMoved_data()
{
    QTest::addColumn<bool>("forward");
    QTest::newRow("next") << true;
    QTest::newRow("previous at the first prayer") << false;
}

void TestDevotion::firstMoveSetsMoved()
{
    QFETCH(bool, forward);
    Walk walk;
    QCOMPARE(walk.Moved, prayers::False);
    forward ? walk.next() : walk.previous();
    QCOMPARE(walk.Moved, prayers::True);
    // Goes round through 66 and 100 to the first prayer: being back at the start must not clear
    // Moved.
    walk.goTo(1);
    QCOMPARE(walk.Moved, prayers::True);
}

void TestDevotion::changeOfSet_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("title");

    for (int step : {1, 2, 5, 66, 100})
        QTest::addRow("step %d, no decade", step) << step << 2 << QString();
    // Step 35 lies in decade 3, steps 30 to 41, and position 1 is set 2, so the title expected is
    // Titles[2][3].
    QTest::newRow("Sorrowful at step 35") << 35 << 1 << "3. The Crowning with Thorns (Mt 27:27-31)";
    QTest::newRow("Glorious at step 6") << 6 << 2 << "1. The Resurrection (Mk 16:1-7; Jn 20:19-31)";
    QTest::newRow("Joyful at step 54") << 54 << 0 << "5. The Finding in the Temple (Lk 2:42-52)";
}

void TestDevotion::changeOfSet()
{
    QFETCH(int, step);
    QFETCH(int, position);
    QFETCH(QString, title);
    Walk walk(3);
    walk.goTo(static_cast<int16_t>(step));
    // Prayer and decade are kept from before the choice, to show below that a new set changes the
    // mystery and not the place in the devotion.
    const QString prayer = walk.prayer();
    const int16_t decade = walk.Decade;
    walk.choose(static_cast<int16_t>(position));
    QCOMPARE(walk.whichmystery, position + 1);
    QCOMPARE(walk.mysteryTitle(), title);
    QCOMPARE(walk.step(), step);
    QCOMPARE(walk.Decade, decade);
    QCOMPARE(walk.prayer(), prayer);
    // The walk goes on with the new set.
    walk.next();
    // Some starts lead to another step without a decade, such as 1 to 2. From step 5 the walk
    // enters decade 1 and must show the new set's first title.
    if (walk.Decade)
        QCOMPARE(walk.mysteryTitle(), QString(Titles[position + 1][walk.Decade]));
}

void TestDevotion::whereAtNamesEveryStep()
{
    // Decade 3 begins at 30 with its Glory Be and has its Our Father at 31, so its fourth Hail
    // Mary is 31 + 4 = 35.
    QCOMPARE(QString::fromStdString(prayers::FiveDecades.whereAt(35)), QString("Decade 3, Hail Mary 4 of 10"));
    QCOMPARE(QString::fromStdString(prayers::FiveDecades.whereAt(19)), QString("Decade 2, Our Father"));
    // The Glory Be at 18 shows the mystery of decade 2, yet its position is worded as before that
    // decade.
    QCOMPARE(QString::fromStdString(prayers::FiveDecades.whereAt(18)), QString("Glory Be, before decade 2"));
    QCOMPARE(QString::fromStdString(prayers::FiveDecades.whereAt(4)), QString("Opening prayers, Hail Mary 2 of 3"));
    for (int16_t step : allSteps())
        QVERIFY2(!prayers::FiveDecades.whereAt(step).empty(), qPrintable(QString::number(step)));
    // 67 is the first number after 66 and no step, so it has no position to name.
    QVERIFY(prayers::FiveDecades.whereAt(67).empty());
}

// Runs on a QCoreApplication, so the tests need no display.
QTEST_GUILESS_MAIN(TestDevotion)
#include "test_devotion.moc"
