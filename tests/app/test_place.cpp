// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Going on where one stopped, without the window: which kept places a start
// can go on from, and the day a place is kept under.
#include "calendar.h"
#include "place.h"

#include <QTest>

#include <chrono>

using calendar::LocalDateTime;

// Lets a LocalDateTime travel as a column of test data: dayOfClock_data() stores it and QFETCH
// takes it out again by its type.
Q_DECLARE_METATYPE(LocalDateTime)

class TestPlace : public QObject {
    Q_OBJECT
private slots:
    void placesGoneOnFrom_data();
    void placesGoneOnFrom();
    void placesPassedOver_data();
    void placesPassedOver();
    void dayOfClock_data();
    void dayOfClock();
};

// Each row gives the three texts as they are kept, the highest set on offer, and the numbers they
// must be read as. The values follow the columns in order.
void TestPlace::placesGoneOnFrom_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("day");
    // The highest set number that counts: 3 for the three sets, 4 once the Mysteries of Light are
    // among them.
    QTest::addColumn<int>("lastSet");
    QTest::addColumn<int>("stepNumber");
    QTest::addColumn<int>("setNumber");
    QTest::newRow("the first prayer") << "1" << "1" << "04-20-2025" << 3 << 1 << 1;
    QTest::newRow("the sixth, Glorious") << "6" << "3" << "04-20-2025" << 3 << 6 << 3;
    QTest::newRow("the Hail, Holy Queen") << "66" << "2" << "12-31-1999" << 3 << 66 << 2;
    QTest::newRow("the closing prayer") << "100" << "1" << "02-29-2000" << 3 << 100 << 1;
    // Step and set are compared as numbers, so "06" must come back as 6 and "02" as 2.
    QTest::newRow("a leading zero") << "06" << "02" << "04-20-2025" << 3 << 6 << 2;
    QTest::newRow("Luminous, with the Mysteries of Light") << "30" << "4" << "04-24-2025" << 4 << 30 << 4;
}

void TestPlace::placesGoneOnFrom()
{
    QFETCH(QString, step);
    QFETCH(QString, set);
    QFETCH(QString, day);
    QFETCH(int, lastSet);
    QFETCH(int, stepNumber);
    QFETCH(int, setNumber);
    std::string problem;
    const std::optional<Place> place =
        readPlace(step.toStdString(), set.toStdString(), day.toStdString(), int16_t(lastSet), problem);
    // A failed check leaves the function here, so the lines below never look into an empty place.
    QVERIFY2(place, problem.c_str());
    QCOMPARE(place->step, stepNumber);
    QCOMPARE(place->set, setNumber);
    QCOMPARE(QString::fromStdString(place->day), day);
}

// Each row spoils one of the three texts and leaves the other two good, so the problem named can
// only be that one.
void TestPlace::placesPassedOver_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("lastSet");
    QTest::addColumn<QString>("problem");
    const QString day = "04-20-2025";
    const QString noStep = "the step \"%1\" is no step of the devotion";
    // 67, 80 and 99 fall in the gap between step 66 and the closing prayer at 100. "+6", " 6",
    // "6.0" and "0x6" hold a usable number but are refused for the way they are written.
    for (const char* step : {"0", "67", "80", "99", "101", "-1", "+6", " 6", "6 ", "6.0", "0x6", "1000", "", "six"})
        QTest::addRow("step \"%s\"", step) << step << "1" << day << 3 << noStep.arg(step);
    const QString noSet = "the set \"%1\" is not one of the %2 sets on offer";
    // The first arg() fills %1, the lowest marker left, and the second fills %2 with the count of
    // sets.
    QTest::newRow("set 0") << "6" << "0" << day << 3 << noSet.arg("0").arg(3);
    QTest::newRow("set 4, without the Mysteries of Light") << "6" << "4" << day << 3 << noSet.arg("4").arg(3);
    QTest::newRow("set 5, with them") << "6" << "5" << day << 4 << noSet.arg("5").arg(4);
    QTest::newRow("set -1") << "6" << "-1" << day << 3 << noSet.arg("-1").arg(3);
    QTest::newRow("no set") << "6" << "" << day << 3 << noSet.arg("").arg(3);
    const QString noDay = "the day \"%1\" is no date";
    // 2025 is no leap year, so its 29 February is refused where that of 2000 is taken. The texts
    // from "2025-04-20" to "04/20/2025" name a real day, but not as two digits, two digits and
    // four with hyphens.
    for (const char* text : {"02-30-2025", "02-29-2025", "13-01-2025", "00-10-2025", "2025-04-20", "4-20-2025",
                             "04-20-2025 10:00:00", "04/20/2025", ""})
        QTest::addRow("day \"%s\"", text) << "6" << "1" << text << 3 << noDay.arg(text);
}

// The first thing wrong is the one named.
void TestPlace::placesPassedOver()
{
    QFETCH(QString, step);
    QFETCH(QString, set);
    QFETCH(QString, day);
    QFETCH(int, lastSet);
    QFETCH(QString, problem);
    std::string said;
    QVERIFY(!readPlace(step.toStdString(), set.toStdString(), day.toStdString(), int16_t(lastSet), said));
    QCOMPARE(QString::fromStdString(said), problem);
}

void TestPlace::dayOfClock_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<QString>("day");
    using namespace std::chrono;
    // The whole local day, written as the date text that Jdate reads back to
    // that day's 00:00; a reference from <chrono> for the Julian day.
    QTest::newRow("00:00:00") << LocalDateTime{2025, 4, 20, 0, 0, 0} << "04-20-2025";
    QTest::newRow("23:59:59") << LocalDateTime{2025, 4, 20, 23, 59, 59} << "04-20-2025";
    QTest::newRow("29 February") << LocalDateTime{2000, 2, 29, 12, 0, 0} << "02-29-2000";
    QTest::newRow("year 0") << LocalDateTime{0, 1, 1, 12, 0, 0} << "01-01-0000";
    // The years that have a day run from 0 to 9999, what four digits can hold; -1 and 10000 below
    // lie just outside.
    QTest::newRow("year 9999") << LocalDateTime{9999, 12, 31, 12, 0, 0} << "12-31-9999";
    // No day: nothing to keep a place under, nor one to go on from.
    QTest::newRow("30 February") << LocalDateTime{2025, 2, 30, 12, 0, 0} << "";
    QTest::newRow("month 13") << LocalDateTime{2025, 13, 1, 12, 0, 0} << "";
    QTest::newRow("month -1") << LocalDateTime{2025, -1, 1, 12, 0, 0} << "";
    QTest::newRow("day 113") << LocalDateTime{2025, 1, 113, 12, 0, 0} << "";
    QTest::newRow("year -1") << LocalDateTime{-1, 4, 20, 12, 0, 0} << "";
    QTest::newRow("year 10000") << LocalDateTime{10000, 4, 20, 12, 0, 0} << "";
}

void TestPlace::dayOfClock()
{
    QFETCH(LocalDateTime, now);
    QFETCH(QString, day);
    calendar::Calendar c;
    // The calendar asks this clock for the time, so the row's reading stands in for the real one.
    c.clock = [now] { return now; };
    QCOMPARE(QString::fromStdString(c.DayOfClock()), day);
    // A row without a day ends with the empty text; Jdate is asked only about real dates.
    if (!day.isEmpty()) {
        using namespace std::chrono;
        const sys_days date = year{now.year} / now.month / now.day;
        // Days since 1 January 1970 plus the Julian date of that day's 00:00. For 20 April 2025
        // that is 20198 + 2440587.5 = 2460785.5, the same at 00:00:00 as at 23:59:59.
        QCOMPARE(c.Jdate(c.DayOfClock()), date.time_since_epoch().count() + 2440587.5);
    }
}

// Nothing here draws, so the test runs on a core application and needs no display.
QTEST_GUILESS_MAIN(TestPlace)
#include "test_place.moc"
