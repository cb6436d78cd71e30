// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The set of the day with the Mysteries of Light, against a reference worked
// out in the test: every weekday at both ends of the day, and the Sundays at
// the edges of the seasons over years of early and late Easters. Off, the
// three-set rule is InitVars itself, which test_calendar covers.
#include "calendar.h"
#include "lightreference.h"

#include <QTest>

#include <string>

using namespace std::chrono;
using calendar::Calendar;
using calendar::LocalDateTime;

Q_DECLARE_METATYPE(LocalDateTime)

namespace {

LocalDateTime momentOf(sys_days date, int hour, int minute, int second)
{
    const year_month_day ymd(date);
    return {int16_t(int(ymd.year())), int16_t(unsigned(ymd.month())), int16_t(unsigned(ymd.day())),
            int16_t(hour), int16_t(minute), int16_t(second)};
}

std::string nameOf(sys_days date)
{
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    const year_month_day ymd(date);
    char text[32];
    std::snprintf(text, sizeof text, "%s %04d-%02u-%02u", names[weekday(date).c_encoding()], int(ymd.year()),
                  unsigned(ymd.month()), unsigned(ymd.day()));
    return text;
}

// Both ends of the day: the set belongs to the local date, whatever the time.
void addDay(const std::string& what, sys_days date)
{
    const std::string name = nameOf(date) + (what.empty() ? "" : " " + what);
    const int set = lightreference::setOfTheDay(date);
    QTest::addRow("%s 00:00:00", name.c_str()) << momentOf(date, 0, 0, 0) << set;
    QTest::addRow("%s 23:59:59", name.c_str()) << momentOf(date, 23, 59, 59) << set;
}

// The set of the day at that moment, with the Mysteries of Light or without.
int16_t setOfTheDay(LocalDateTime now, bool light = true)
{
    Calendar c;
    c.clock = [now] { return now; };
    int16_t set = 0;
    if (light)
        c.InitVarsWithLight(set);
    else
        c.InitVars(set);
    return set;
}

}  // namespace

class TestLight : public QObject {
    Q_OBJECT
private slots:
    void reference_data();
    void reference();
    void weekdays_data();
    void weekdays();
    void sundays_data();
    void sundays();
    void clockWithoutADay_data();
    void clockWithoutADay();
};

// The reference against published dates of Easter, the earliest and the
// latest among them, and the First Sunday of Advent at both ends of its week.
void TestLight::reference_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("easterMonth");
    QTest::addColumn<int>("easterDay");
    QTest::addColumn<int>("adventMonth");
    QTest::addColumn<int>("adventDay");
    QTest::newRow("1818") << 1818 << 3 << 22 << 11 << 29;
    QTest::newRow("1943") << 1943 << 4 << 25 << 11 << 28;
    QTest::newRow("2000") << 2000 << 4 << 23 << 12 << 3;
    QTest::newRow("2011") << 2011 << 4 << 24 << 11 << 27;
    QTest::newRow("2025") << 2025 << 4 << 20 << 11 << 30;
    QTest::newRow("2038") << 2038 << 4 << 25 << 11 << 28;
    QTest::newRow("2285") << 2285 << 3 << 22 << 11 << 29;
}

void TestLight::reference()
{
    QFETCH(int, y);
    QFETCH(int, easterMonth);
    QFETCH(int, easterDay);
    QFETCH(int, adventMonth);
    QFETCH(int, adventDay);
    QCOMPARE(lightreference::easter(y), sys_days(year{y} / easterMonth / easterDay));
    QCOMPARE(lightreference::adventSunday(y), sys_days(year{y} / adventMonth / adventDay));
}

void TestLight::weekdays_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<int>("whichmystery");
    // The weekday alone decides, in every season: the week after Easter, the
    // week of Ash Wednesday, a week in Advent and the week of New Year.
    for (const sys_days monday : {sys_days(2025y / April / 21), sys_days(2025y / March / 3),
                                  sys_days(2025y / December / 1), sys_days(2024y / December / 30)})
        for (int d = 0; d < 6; ++d)
            addDay("", monday + days{d});
}

void TestLight::weekdays()
{
    QFETCH(LocalDateTime, now);
    QFETCH(int, whichmystery);
    QCOMPARE(setOfTheDay(now), whichmystery);
}

void TestLight::sundays_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<int>("whichmystery");
    // 1818 and 2285 have the earliest Easter, 22 March; 1943 and 2038 the
    // latest, 25 April; 2000 the latest Advent, 2011 the earliest.
    for (int y : {1818, 1943, 2000, 2011, 2025, 2038, 2285}) {
        const sys_days easter = lightreference::easter(y);
        const sys_days advent = lightreference::adventSunday(y);
        const sys_days newYear{year{y} / January / 1};
        addDay("first of the year", newYear + (Sunday - weekday{newYear}));
        addDay("first of Lent", easter - days{42});
        addDay("second of Lent", easter - days{35});
        addDay("Palm Sunday", easter - days{7});
        addDay("Easter", easter);
        addDay("last before Advent", advent - days{7});
        addDay("first of Advent", advent);
        addDay("last of the year", sys_days(year{y} / December / Sunday[last]));
    }
}

void TestLight::sundays()
{
    QFETCH(LocalDateTime, now);
    QFETCH(int, whichmystery);
    QCOMPARE(setOfTheDay(now), whichmystery);
    // On Sundays the four sets and the three agree.
    QCOMPARE(setOfTheDay(now, false), whichmystery);
}

void TestLight::clockWithoutADay_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::newRow("30 February") << LocalDateTime{2025, 2, 30, 10, 0, 0};
    QTest::newRow("hour 24") << LocalDateTime{2025, 4, 24, 24, 0, 0};
    QTest::newRow("year -1") << LocalDateTime{-1, 4, 24, 10, 0, 0};
    QTest::newRow("year 10000") << LocalDateTime{10000, 4, 24, 10, 0, 0};
}

// As without the Mysteries of Light: no weekday, the Joyful set.
void TestLight::clockWithoutADay()
{
    QFETCH(LocalDateTime, now);
    QCOMPARE(setOfTheDay(now), 1);
}

QTEST_GUILESS_MAIN(TestLight)
#include "test_light.moc"
