// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The calendar is checked against worked examples and, over wide ranges,
// against references written independently of it: the <chrono> civil calendar
// for dates and weekdays, and Gauss's Easter rule.
#include "calendar.h"

#include <QRandomGenerator>
#include <QTest>

#include <bit>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <vector>

using namespace std::chrono;
using calendar::Calendar;
using calendar::LocalDateTime;

// Drives the calendar from a clock reading to the set of mysteries for that day, and checks each
// calculation in between. Expected dates are worked out with <chrono> or Gauss's rule and turned
// into Julian days by jdOf, so both sides meet as doubles. Most calculations are asked of one
// shared calendar, started once before the first test because weekday names exist only after
// InitVars; tests of the day's set start a calendar of their own with a stopped clock. Tables hold
// the worked examples, while the sweeps over long ranges stop at the first difference. The
// declaration here lets a clock reading be a column of such a table.
Q_DECLARE_METATYPE(LocalDateTime)

namespace {

// The Julian day of 00:00 of a civil day: 1970-01-01 00:00 is 2440587.5.
double jdOf(sys_days date)
{
    // A civil day starts half a day into a Julian day, so these values end in .5, which a double
    // holds exactly. 6 January 1997 is day 9867 from 1970, which gives 2450454.5.
    return date.time_since_epoch().count() + 2440587.5;
}

double jdOf(int y, unsigned m, unsigned d)
{
    return jdOf(sys_days(year{y} / month{m} / day{d}));
}

// c_encoding counts from Sunday as 0 to Saturday as 6, so the table has to begin with Sunday.
std::string nameOf(weekday wd)
{
    static const char* const names[] = {"Sunday", "Monday", "Tuesday", "Wednesday",
                                        "Thursday", "Friday", "Saturday"};
    return names[wd.c_encoding()];
}

// The date text of a civil day, written without the calendar's Rjust.
std::string textOf(year_month_day date)
{
    // Made for years 0 to 9999. Each digit is the last one of a shortened number: for 1997 the
    // year's digits come from 1, 19, 199 and 1997.
    const unsigned m = unsigned(date.month()), d = unsigned(date.day()), y = unsigned(int(date.year()));
    const auto digit = [](unsigned n) { return char('0' + n % 10); };
    return {digit(m / 10), digit(m), '-', digit(d / 10), digit(d), '-',
            digit(y / 1000), digit(y / 100), digit(y / 10), digit(y)};
}

// Easter Sunday by Gauss's rule with the corrected lunar equation and its two
// exceptions.
sys_days gaussEaster(int y)
{
    // For 1997, a is 2, b 1, c 2 and k 19; p is 6 and q 4, so M is 24 and N 5. Then d is 2 and e
    // 6, and 8 days after 22 March is 30 March.
    const int a = y % 19, b = y % 4, c = y % 7, k = y / 100;
    const int p = (13 + 8 * k) / 25, q = k / 4;
    const int M = (15 - p + k - q) % 30, N = (4 + k - q) % 7;
    const int d = (19 * a + M) % 30, e = (2 * b + 4 * c + 6 * d + N) % 7;
    // Without this case the sum of 35 days would give 26 April, one day later than Easter can be;
    // it goes back a week.
    if (d == 29 && e == 6)
        return year{y} / April / 19;
    // The second exception takes 25 April back to the 18th. In 1954 M is 24, d 28 and e 6, and 275
    // leaves 5 when divided by 30, which is below 19, so Easter is 18 April.
    if (d == 28 && e == 6 && (11 * M + 11) % 30 < 19)
        return year{y} / April / 18;
    return sys_days(year{y} / March / 22) + days{d + e};
}

// The one Sunday among the seven days from `first` on.
sys_days sundayFrom(sys_days first)
{
    // Stays on the first day if that is a Sunday, and otherwise moves on by six days at most.
    while (weekday(first) != Sunday)
        first += days{1};
    return first;
}

// The result lies between 27 November and 3 December.
sys_days adventSunday(int y)
{
    return sundayFrom(year{y} / November / 27);
}

// The result lies between 2 and 8 January, the Sunday nearest to the 6th.
sys_days epiphanySunday(int y)
{
    return sundayFrom(year{y} / January / 2);
}

// chrono's year, month and day have to be unwrapped before they can be narrowed to the clock's
// 16-bit fields.
LocalDateTime momentOf(sys_days date, int hour, int minute, int second)
{
    const year_month_day ymd(date);
    return {int16_t(int(ymd.year())), int16_t(unsigned(ymd.month())), int16_t(unsigned(ymd.day())),
            int16_t(hour), int16_t(minute), int16_t(second)};
}

// A calendar that has been through start-up, its clock stopped at `now`.
Calendar startedAt(LocalDateTime now, int16_t& whichmystery)
{
    // The clock is set first because InitVars reads it. It holds its own copy of the moment, so
    // the calendar can be returned and used after this call ends. The set of the day comes back
    // through whichmystery.
    Calendar c;
    c.clock = [now] { return now; };
    c.InitVars(whichmystery);
    return c;
}

}  // namespace

// The shared calendar is filled in initTestCase and then asked by the tests that pass their own
// dates, years or Julian days.
class TestCalendar : public QObject {
    Q_OBJECT

    Calendar started;

    // Kept out of the private slots, because Qt Test would otherwise run it as a test of its own,
    // without rows.
    void checkSunday();

private slots:
    void initTestCase();

    void dateTimeValue_data();
    void dateTimeValue();
    void jdate_data();
    void jdate();
    void jdateRejects_data();
    void jdateRejects();
    void jdateAgainstChrono();
    void jdateTimeOfDay();
    void dow_data();
    void dow();
    void dowAgainstChrono_data();
    void dowAgainstChrono();
    void dowOfNoInstant_data();
    void dowOfNoInstant();
    void dowNeverLeavesTheTable();
    void eom_data();
    void eom();
    void eomAgainstChrono();
    void rjust_data();
    void rjust();

    void easter_data();
    void easter();
    void easterAgainstGauss();
    void epiphany_data();
    void epiphany();
    void advent_data();
    void advent();
    void epiphanyAndAdventAreSundaysInTheirWindows();
    void fromLastDay_data();
    void fromLastDay();
    void fromLastDayAgainstChrono();
    void fromLastDayUnknownWeekday_data();
    void fromLastDayUnknownWeekday();
    void beforeStartUp();

    void initVarsSetsTheDays_data();
    void initVarsSetsTheDays();
    void weekdays_data();
    void weekdays();
    void sundaysOfTheSeason_data();
    void sundaysOfTheSeason();
    void seasonBoundaries_data();
    void seasonBoundaries();
    void clockWithoutADate_data();
    void clockWithoutADate();
    void systemClockIsLocalTime_data();
    void systemClockIsLocalTime();
};

// Runs once, before the other slots. The set it gets is not needed; the call is there for the
// weekday names that InitVars fills in.
void TestCalendar::initTestCase()
{
    int16_t whichmystery = 0;
    started = startedAt({1997, 12, 25, 10, 0, 0}, whichmystery);
}

// Julian days and date-time values

void TestCalendar::dateTimeValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("julianDay");
    // Date-time values count days from 30 December 1899, so Christmas 1997 is 35789.
    const double christmas1997 = (sys_days(1997y / 12 / 25) - sys_days(1899y / 12 / 30)).count();
    QTest::newRow("1899-12-30 00:00") << 0.0 << 2415018.5;
    QTest::newRow("1997-12-25 00:00") << christmas1997 << 2450807.5;
    QTest::newRow("1997-12-25 12:00") << christmas1997 + 0.5 << 2450808.0;
    // Values below zero run straight back from that midnight: a day and a quarter before it is
    // 18:00 on the 28th.
    QTest::newRow("1899-12-28 18:00") << -1.25 << 2415017.25;
}

void TestCalendar::dateTimeValue()
{
    QFETCH(double, value);
    QFETCH(double, julianDay);
    // The two conversions are inverses, so each row is checked in both directions.
    QCOMPARE(started.MyJdate(value), julianDay);
    QCOMPARE(started.VBDate(julianDay), value);
}

void TestCalendar::jdate_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("julianDay");
    QTest::newRow("6 January 1997") << "01-06-1997" << 2450454.5;
    QTest::newRow("30 March 1997") << "03-30-1997" << 2450537.5;
    QTest::newRow("25 December 1997") << "12-25-1997" << 2450807.5;
    // The Julian day that lies at value 0, the 2415018.5 that jdateAgainstChrono takes off.
    QTest::newRow("day zero of date-time values") << "12-30-1899" << 2415018.5;
    QTest::newRow("leap day 2000") << "02-29-2000" << jdOf(2000, 2, 29);
    // Year 0 counts as an ordinary year, as it does in <chrono>.
    QTest::newRow("first day of year 0") << "01-01-0000" << jdOf(0, 1, 1);
    QTest::newRow("last day of year 9999") << "12-31-9999" << jdOf(9999, 12, 31);
    QTest::newRow("midnight") << "12-25-1997 00:00:00" << 2450807.5;
    QTest::newRow("noon") << "12-25-1997 12:00:00" << 2450808.0;
    // The time adds its share of a day to midnight: 18 hours are 0.75, so .5 becomes 1.25.
    QTest::newRow("18:00") << "12-25-1997 18:00:00" << 2450808.25;
    QTest::newRow("last second") << "12-25-1997 23:59:59" << 2450807.5 + 86399 / 86400.0;
}

void TestCalendar::jdate()
{
    QFETCH(QString, text);
    QFETCH(double, julianDay);
    // QCOMPARE allows doubles to differ by about one part in 10^12, which is some 0.2 seconds at
    // this size, so a result one second off still fails.
    QCOMPARE(started.Jdate(text.toStdString()), julianDay);
}

void TestCalendar::jdateRejects_data()
{
    QTest::addColumn<QString>("text");
    // The text must fit the form from end to end: two digits for month and day, four for the year,
    // and if a time follows, one space and a full hh:mm:ss. The date has to exist as well, so 29
    // February is refused in 1997 and in 1900, and an hour of 24 is refused too.
    for (const char* text : {"", "12/25/1997", "1-6-1997", "12-25-97", "12-25-19a7", "+1-25-1997",
                             "12-25-1997x", "12-25-1997 ", "12-25-1997 12:00", "12-25-1997T12:00:00",
                             "12-25-1997 12-00-00", "13-01-1997", "00-10-1997", "12-00-1997", "01-32-1997",
                             "04-31-2024", "02-29-1997", "02-29-1900", "02-30-2000", "12-25-1997 24:00:00",
                             "12-25-1997 12:60:00", "12-25-1997 12:00:60", "12-25-1997 -1:00:00"})
        QTest::addRow("\"%s\"", text) << text;
}

void TestCalendar::jdateRejects()
{
    QFETCH(QString, text);
    // Asked with isnan because NaN is not equal to anything, itself included.
    QVERIFY(std::isnan(started.Jdate(text.toStdString())));
}

void TestCalendar::jdateAgainstChrono()
{
    const sys_days epoch = 1899y / 12 / 30;
    // Covers each date that a four-digit year can name, 3652425 days in all.
    for (sys_days d = 0y / 1 / 1; d <= sys_days(9999y / 12 / 31); d += days{1}) {
        const std::string text = textOf(d);
        // Taking off the Julian day of 30 December 1899 leaves a whole number of days. Such values
        // are exact in a double, so they can be compared without a tolerance.
        const double value = started.Jdate(text) - 2415018.5;
        if (value != (d - epoch).count())
            QFAIL(qPrintable(QString("Jdate(%1) - 2415018.5 = %2").arg(text.c_str()).arg(value, 0, 'f', 6)));
    }
}

void TestCalendar::jdateTimeOfDay()
{
    // Every second of a Monday adds its fraction and stays on Monday.
    const double midnight = 2450454.5;
    // Second 3661, for example, is written as 01:01:01. The text has 19 characters and its end
    // mark, which fits the 24 of the buffer.
    for (int s = 0; s < 86400; ++s) {
        char text[24];
        std::snprintf(text, sizeof text, "01-06-1997 %02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
        const double jd = started.Jdate(text);
        // The tolerance is just under a thousandth of a second. Doubles of this size lie about
        // 5e-10 apart, so an exact comparison could fail on rounding alone.
        if (std::abs(jd - midnight - s / 86400.0) > 1e-8 || started.Dow(jd) != "Monday")
            QFAIL(qPrintable(QString("%1 gives %2, %3").arg(text).arg(jd, 0, 'f', 8).arg(started.Dow(jd).c_str())));
    }
}

// Weekdays

void TestCalendar::dow_data()
{
    QTest::addColumn<double>("julianDay");
    QTest::addColumn<QString>("name");
    // A Julian day number changes at noon but a weekday at midnight, so the whole part moves from
    // 2450454 to 2450455 in the middle of this Monday. Tuesday starts at the next .5.
    QTest::newRow("1997-01-06 00:00") << 2450454.5 << "Monday";
    QTest::newRow("1997-01-06 12:00") << 2450455.0 << "Monday";
    QTest::newRow("1997-01-06 18:00") << 2450455.25 << "Monday";
    QTest::newRow("1997-01-07 00:00") << 2450455.5 << "Tuesday";
    QTest::newRow("2000-01-01 00:00") << 2451544.5 << "Saturday";
    // Less than nine seconds before midnight, to show that the value is not rounded up into
    // Sunday.
    QTest::newRow("2000-01-01 23:59:51") << 2451545.4999 << "Saturday";
    QTest::newRow("2000-01-02 00:00") << 2451545.5 << "Sunday";
    QTest::newRow("Julian day 0, noon") << 0.0 << "Monday";
    // Below zero the day has to be found by rounding down. Cutting off the fraction would go
    // towards zero and could put these instants on the wrong day.
    QTest::newRow("Julian day 0, the midnight before") << -0.5 << "Monday";
    QTest::newRow("Julian day 0, the noon before") << -1.0 << "Sunday";
}

void TestCalendar::dow()
{
    QFETCH(double, julianDay);
    QFETCH(QString, name);
    QCOMPARE(QString::fromStdString(started.Dow(julianDay)), name);
}

void TestCalendar::dowAgainstChrono_data()
{
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    // Julian day 0 falls in November of the year -4713, so this range has Julian days on both
    // sides of zero.
    QTest::newRow("around Julian day 0") << -4716 << -4710;
    QTest::newRow("1600 to 2400") << 1600 << 2400;
}

void TestCalendar::dowAgainstChrono()
{
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    for (sys_days d = year{firstYear} / 1 / 1; d <= sys_days(year{lastYear} / 12 / 31); d += days{1}) {
        const std::string name = nameOf(weekday(d));
        const double midnight = jdOf(d);
        // The first instant, the noon at which the Julian day changes, and the last second must
        // all give the same name.
        for (double instant : {midnight, midnight + 0.5, midnight + 86399 / 86400.0}) {
            if (started.Dow(instant) != name)
                QFAIL(qPrintable(QString("Dow(%1) = %2, not %3")
                                     .arg(instant, 0, 'f', 6)
                                     .arg(started.Dow(instant).c_str(), name.c_str())));
        }
    }
}

// These values are no point in time, so Dow has no weekday to give and answers with an empty text.
void TestCalendar::dowOfNoInstant_data()
{
    QTest::addColumn<double>("julianDay");
    using limits = std::numeric_limits<double>;
    QTest::newRow("NaN") << limits::quiet_NaN();
    QTest::newRow("infinity") << limits::infinity();
    QTest::newRow("minus infinity") << -limits::infinity();
}

void TestCalendar::dowOfNoInstant()
{
    QFETCH(double, julianDay);
    QCOMPARE(started.Dow(julianDay), std::string());
}

void TestCalendar::dowNeverLeavesTheTable()
{
    // Whatever the double, Dow answers with an entry of the table.
    const std::set<std::string> table = {"", "Monday", "Tuesday", "Wednesday", "Thursday",
                                         "Friday", "Saturday", "Sunday"};
    using limits = std::numeric_limits<double>;
    // From 2^52 on a double has no fraction, and beyond 2^53 it cannot hold each whole number, so
    // adding half a day or taking a remainder may be rounded. The largest values are also far
    // outside the integer types, where a plain conversion would be undefined.
    std::vector<double> values = {limits::max(), limits::lowest(), limits::denorm_min(), 1e300, -1e300,
                                  0x1p52, 0x1p53, 0x1p53 + 2, -0x1p53, 0x1p60 - 1024, -0x1p62};
    // Random bit patterns reach every exponent, the NaNs and the subnormals.
    QRandomGenerator random(1997);
    // The generator starts from a fixed seed, so a failure comes back with the same values on the
    // next run.
    for (int i = 0; i < 100000; ++i)
        values.push_back(std::bit_cast<double>(random.generate64()));
    for (double value : values) {
        // The empty text is part of the table, as the answer for values without a weekday.
        if (!table.count(started.Dow(value)))
            QFAIL(qPrintable(QString("Dow(%1) left the table").arg(value)));
    }
}

// Month lengths and number texts

void TestCalendar::eom_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");
    QTest::newRow("February 1996") << 2 << 1996 << 29;
    QTest::newRow("February 1997") << 2 << 1997 << 28;
    // A century year is a leap year only if 400 divides it: 1900 and 2100 have 28 days in
    // February, 2000 has 29.
    QTest::newRow("February 1900") << 2 << 1900 << 28;
    QTest::newRow("February 2000") << 2 << 2000 << 29;
    QTest::newRow("February 2100") << 2 << 2100 << 28;
    QTest::newRow("April") << 4 << 1997 << 30;
    QTest::newRow("December") << 12 << 1997 << 31;
    // A month outside 1 to 12 is not refused but counts as one of 31 days. FromLastDay, by
    // contrast, does not accept such a month.
    QTest::newRow("month 13") << 13 << 1997 << 31;
    QTest::newRow("month 0") << 0 << 1997 << 31;
    QTest::newRow("month -2") << -2 << 1997 << 31;
}

void TestCalendar::eom()
{
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(int, days);
    // The columns are plain int and are narrowed here to the 16 bits that the calendar takes.
    QCOMPARE(started.Eom(int16_t(month), int16_t(year)), days);
}

void TestCalendar::eomAgainstChrono()
{
    // The whole Integer range of years, negative ones included.
    for (int y = -32767; y <= 32767; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            // `last` lets <chrono> find the final day of the month, so no table of month lengths
            // is repeated here.
            const unsigned expected = unsigned((year{y} / month{m} / last).day());
            const int16_t got = started.Eom(int16_t(m), int16_t(y));
            if (got != int(expected))
                QFAIL(qPrintable(QString("Eom(%1, %2) = %3, not %4").arg(m).arg(y).arg(got).arg(expected)));
        }
    }
}

void TestCalendar::rjust_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("text");
    QTest::newRow("5, 2") << 5 << 2 << "05";
    QTest::newRow("12, 2") << 12 << 2 << "12";
    QTest::newRow("0, 2") << 0 << 2 << "00";
    QTest::newRow("1997, 4") << 1997 << 4 << "1997";
    QTest::newRow("999, 4") << 999 << 4 << "0999";
    // A number too long for the size keeps its right-hand digits, so 12345 in four places is 2345.
    QTest::newRow("12345, 4") << 12345 << 4 << "2345";
    // The sign is dropped and the digits are filled up with zeros: -5 in two places is 05.
    QTest::newRow("-5, 2") << -5 << 2 << "05";
    // The magnitude 32768 does not fit into 16 bits, so negating the number in its own type would
    // not give it.
    QTest::newRow("-32768, 5") << -32768 << 5 << "32768";
    QTest::newRow("0, 1") << 0 << 1 << "0";
    QTest::newRow("7, 6") << 7 << 6 << "000007";
    // A size of zero or less leaves no place for a digit, and the answer is an empty text.
    QTest::newRow("size 0") << 7 << 0 << "";
    QTest::newRow("size -1") << 7 << -1 << "";
    QTest::newRow("size -32768") << 7 << -32768 << "";
}

void TestCalendar::rjust()
{
    QFETCH(int, number);
    QFETCH(int, size);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(started.Rjust(int16_t(number), int16_t(size))), text);
}

// Movable feasts

void TestCalendar::easter_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("julianDay");
    // The value is the midnight at which Easter Sunday begins, hence the .5.
    QTest::newRow("1997, 30 March") << 1997 << 2450537.5;
    QTest::newRow("1998, 12 April") << 1998 << 2450915.5;
    QTest::newRow("2000, 23 April") << 2000 << 2451657.5;
    QTest::newRow("2008, 23 March") << 2008 << 2454548.5;
    QTest::newRow("2011, 24 April") << 2011 << 2455675.5;
    QTest::newRow("2019, 21 April") << 2019 << jdOf(2019, 4, 21);
    QTest::newRow("2024, 31 March") << 2024 << jdOf(2024, 3, 31);
    QTest::newRow("2025, 20 April") << 2025 << 2460785.5;
    // One of the years in which Gauss's rule needs its exception: the plain sum would give 25
    // April.
    QTest::newRow("1954, 18 April") << 1954 << jdOf(1954, 4, 18);
    QTest::newRow("1900, 15 April") << 1900 << jdOf(1900, 4, 15);
    QTest::newRow("2100, 28 March") << 2100 << jdOf(2100, 3, 28);
    // 22 March is the earliest date Easter can have, and 25 April, in the row for 2038, the
    // latest.
    QTest::newRow("1818, 22 March") << 1818 << jdOf(1818, 3, 22);
    QTest::newRow("2285, 22 March") << 2285 << jdOf(2285, 3, 22);
    QTest::newRow("2038, 25 April") << 2038 << jdOf(2038, 4, 25);
}

void TestCalendar::easter()
{
    QFETCH(int, year);
    QFETCH(double, julianDay);
    QCOMPARE(started.Easter(int16_t(year)), julianDay);
}

void TestCalendar::easterAgainstGauss()
{
    // 1583 is the first full year of the Gregorian calendar, which both calculations assume.
    for (int y = 1583; y <= 9999; ++y) {
        const double got = started.Easter(int16_t(y));
        const double expected = jdOf(gaussEaster(y));
        if (got != expected)
            QFAIL(qPrintable(QString("Easter(%1) = %2, not %3").arg(y).arg(got, 0, 'f', 1).arg(expected, 0, 'f', 1)));
    }
}

void TestCalendar::epiphany_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("day");
    // The feast is kept on the Sunday nearest to 6 January. With the 6th on Monday to Thursday
    // that is the Sunday before, from the 5th back to the 2nd; with Friday or Saturday it is the
    // one after, the 8th or the 7th.
    QTest::newRow("1997, 6th a Monday") << 1997 << 5;
    QTest::newRow("2015, 6th a Tuesday") << 2015 << 4;
    QTest::newRow("2016, 6th a Wednesday") << 2016 << 3;
    QTest::newRow("2000, 6th a Thursday") << 2000 << 2;
    QTest::newRow("2022, 6th a Thursday") << 2022 << 2;
    QTest::newRow("2017, 6th a Friday") << 2017 << 8;
    QTest::newRow("2023, 6th a Friday") << 2023 << 8;
    QTest::newRow("2001, 6th a Saturday") << 2001 << 7;
    QTest::newRow("2024, 6th a Saturday") << 2024 << 7;
    QTest::newRow("2008, 6th a Sunday") << 2008 << 6;
    QTest::newRow("2019, 6th a Sunday") << 2019 << 6;
}

void TestCalendar::epiphany()
{
    QFETCH(int, year);
    QFETCH(int, day);
    QCOMPARE(started.Epiphany(int16_t(year)), jdOf(year, 1, day));
}

void TestCalendar::advent_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("julianDay");
    QTest::newRow("1997, 30 November") << 1997 << 2450782.5;
    // The latest case comes when 27 November is a Monday, so that the Sunday is six days on; the
    // earliest when the 27th is a Sunday itself.
    QTest::newRow("2000, 3 December, latest") << 2000 << jdOf(2000, 12, 3);
    QTest::newRow("2017, 3 December, latest") << 2017 << jdOf(2017, 12, 3);
    QTest::newRow("2011, 27 November, earliest") << 2011 << jdOf(2011, 11, 27);
    QTest::newRow("2016, 27 November, earliest") << 2016 << jdOf(2016, 11, 27);
    QTest::newRow("2022, 27 November, earliest") << 2022 << jdOf(2022, 11, 27);
    QTest::newRow("2024, 1 December") << 2024 << jdOf(2024, 12, 1);
    QTest::newRow("2025, 30 November") << 2025 << jdOf(2025, 11, 30);
}

void TestCalendar::advent()
{
    QFETCH(int, year);
    QFETCH(double, julianDay);
    QCOMPARE(started.Advent(int16_t(year)), julianDay);
}

void TestCalendar::epiphanyAndAdventAreSundaysInTheirWindows()
{
    // Both feasts are found through weekday names, so this also tries Dow and FromLastDay or their
    // like over ten thousand years.
    for (int y = 0; y <= 9999; ++y) {
        const double epiphany = started.Epiphany(int16_t(y));
        const double advent = started.Advent(int16_t(y));
        if (epiphany != jdOf(epiphanySunday(y)) || advent != jdOf(adventSunday(y)))
            QFAIL(qPrintable(QString("year %1: Epiphany %2, Advent %3").arg(y).arg(epiphany, 0, 'f', 1).arg(advent, 0, 'f', 1)));
    }
}

void TestCalendar::fromLastDay_data()
{
    QTest::addColumn<int>("which");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<double>("julianDay");
    // A count of 1 means the last such weekday of the month, and each further one goes a week
    // back: the last Sunday is the 28th, the second last the 21st.
    QTest::newRow("last Sunday of December 1997") << 1 << "Sun" << 12 << 1997 << 2450810.5;
    QTest::newRow("second last Sunday") << 2 << "Sun" << 12 << 1997 << jdOf(1997, 12, 21);
    QTest::newRow("the last day itself") << 1 << "Wed" << 12 << 1997 << jdOf(1997, 12, 31);
    // The farthest that a last weekday can lie from the month's end: Thursday the 25th, with the
    // 31st a Wednesday.
    QTest::newRow("six days back") << 1 << "Thu" << 12 << 1997 << jdOf(1997, 12, 25);
    QTest::newRow("last Monday of May 1997") << 1 << "Mon" << 5 << 1997 << jdOf(1997, 5, 26);
    QTest::newRow("last Saturday of February 1997") << 1 << "Sat" << 2 << 1997 << jdOf(1997, 2, 22);
    QTest::newRow("leap day 2000") << 1 << "Tue" << 2 << 2000 << jdOf(2000, 2, 29);
    // Four weeks before 28 December is 30 November; the count is not held inside the month.
    QTest::newRow("fifth reaches November") << 5 << "Sun" << 12 << 1997 << jdOf(1997, 11, 30);
    // Below 1 the count goes on forward, past the month's end.
    QTest::newRow("which 0") << 0 << "Sun" << 12 << 1997 << jdOf(1998, 1, 4);
    // Two weeks after the last Sunday, 28 December, as the distance is seven days times the count
    // less one.
    QTest::newRow("which -1") << -1 << "Sun" << 12 << 1997 << jdOf(1998, 1, 11);
    // The distance of 229362 days is more than 16 bits can hold, so the product has to be worked
    // out in a wider type. The row below does the same forwards, where even the count less one no
    // longer fits.
    QTest::newRow("which 32767") << 32767 << "Sun" << 12 << 1997 << 2450810.5 - 7.0 * 32766;
    QTest::newRow("which -32768") << -32768 << "Sun" << 12 << 1997 << 2450810.5 + 7.0 * 32769;
}

void TestCalendar::fromLastDay()
{
    QFETCH(int, which);
    QFETCH(QString, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(double, julianDay);
    QCOMPARE(started.FromLastDay(int16_t(which), day.toStdString(), int16_t(month), int16_t(year)), julianDay);
}

void TestCalendar::fromLastDayAgainstChrono()
{
    static const char* const abbreviations[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int y = 1600; y <= 2400; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            for (unsigned wd = 0; wd < 7; ++wd) {
                // `weekday{wd}[last]` is the last such weekday of the month. It numbers the days
                // from Sunday as 0, so the abbreviations above must keep that order.
                const double expected = jdOf(year{y} / month{m} / weekday{wd}[last]);
                const double got = started.FromLastDay(1, abbreviations[wd], int16_t(m), int16_t(y));
                if (got != expected)
                    QFAIL(qPrintable(QString("FromLastDay(1, %1, %2, %3) = %4, not %5")
                                         .arg(abbreviations[wd]).arg(m).arg(y)
                                         .arg(got, 0, 'f', 1).arg(expected, 0, 'f', 1)));
            }
        }
    }
}

void TestCalendar::fromLastDayUnknownWeekday_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("month");
    // The name has to be one of the seven abbreviations, with the same capitals. "unM" and "ueW"
    // are pieces that appear when the names are joined, as in SunMon and TueWed, so a plain search
    // in such a string would wrongly accept them.
    for (const char* day : {"sun", "SUN", "Sunday", "Su", "", "ueW", "unM", "Xyz", "TueWed", " Sun"})
        QTest::newRow(qPrintable(QString("day \"%1\"").arg(day))) << day << 12;
    // A month that does not exist gives NaN here, although Eom has an answer of 31 days for it.
    QTest::newRow("month 13") << "Sun" << 13;
    QTest::newRow("month 0") << "Sun" << 0;
}

void TestCalendar::fromLastDayUnknownWeekday()
{
    QFETCH(QString, day);
    QFETCH(int, month);
    QVERIFY(std::isnan(started.FromLastDay(1, day.toStdString(), int16_t(month), 1997)));
}

void TestCalendar::beforeStartUp()
{
    // Until InitVars fills the weekday names, no weekday can be named, so the
    // Sundays found through names are not a number; Easter needs no names.
    const Calendar fresh;
    // The same Julian day is a Monday once the calendar has been started.
    QCOMPARE(fresh.Dow(2450454.5), std::string());
    QVERIFY(std::isnan(fresh.Epiphany(1997)));
    QVERIFY(std::isnan(fresh.Advent(1997)));
    QVERIFY(std::isnan(fresh.FromLastDay(1, "Sun", 12, 1997)));
    QCOMPARE(fresh.Easter(1997), 2450537.5);
    // Reading a date from text needs no weekday names either.
    QCOMPARE(fresh.Jdate("12-25-1997"), 2450807.5);
}

// The mystery of the day

void TestCalendar::initVarsSetsTheDays_data()
{
    QTest::addColumn<LocalDateTime>("now");
    // The time matters as well as the date: today's value carries the time of day, while the
    // feasts are kept at midnight.
    QTest::newRow("Easter 2025, 13:45:30") << LocalDateTime{2025, 4, 20, 13, 45, 30};
    QTest::newRow("New Year's Eve 1997, 23:59:59") << LocalDateTime{1997, 12, 31, 23, 59, 59};
    QTest::newRow("New Year 2038, 00:00:00") << LocalDateTime{2038, 1, 1, 0, 0, 0};
}

void TestCalendar::initVarsSetsTheDays()
{
    QFETCH(LocalDateTime, now);
    Calendar c;
    int reads = 0;
    // Captures by reference so that the count reaches the test. The calendar is used only inside
    // this function, so the references stay valid.
    c.clock = [&] {
        ++reads;
        return now;
    };
    int16_t whichmystery = 0;
    c.InitVars(whichmystery);

    // A single reading has to serve for all the days. With two, midnight or the new year could
    // fall between them and the feasts would belong to another year than today.
    QCOMPARE(reads, 1);
    // The time is added as seconds over 86400: 13:45:30 is 49530 seconds, or about 0.573 of a day.
    QCOMPARE(c.jToday, jdOf(now.year, now.month, now.day) + ((now.hour * 60 + now.minute) * 60 + now.second) / 86400.0);
    QCOMPARE(c.jEaster, jdOf(gaussEaster(now.year)));
    QCOMPARE(c.jEpiphany, jdOf(epiphanySunday(now.year)));
    QCOMPARE(c.jAdvent, jdOf(adventSunday(now.year)));
    QCOMPARE(c.Dow(c.jToday), nameOf(weekday(year{now.year} / now.month / now.day)));
}

void TestCalendar::weekdays_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<int>("whichmystery");
    // On weekdays the set depends on the day's name alone: 1 on Monday and Thursday, 2 on Tuesday
    // and Friday, 3 on Wednesday and Saturday. 5 March 2025 is Ash Wednesday and still has 3, so
    // the season does not reach weekdays.
    const struct {
        unsigned month, day;
        int set;
    } days2025[] = {{4, 21, 1}, {4, 22, 2}, {4, 23, 3}, {4, 24, 1}, {4, 25, 2}, {4, 26, 3}, {3, 5, 3}};
    for (const auto& d : days2025) {
        const sys_days date = 2025y / month{d.month} / day{d.day};
        const std::string name = nameOf(weekday(date)) + " " + textOf(date);
        // The first and the last second of the day are both tried, so the set may change at
        // midnight but not at noon.
        QTest::addRow("%s 00:00:00", name.c_str()) << momentOf(date, 0, 0, 0) << d.set;
        QTest::addRow("%s 23:59:59", name.c_str()) << momentOf(date, 23, 59, 59) << d.set;
    }
}

void TestCalendar::weekdays()
{
    QFETCH(LocalDateTime, now);
    QFETCH(int, whichmystery);
    int16_t set = 0;
    // The calendar returned here is not needed; the set has already been written to the variable.
    startedAt(now, set);
    QCOMPARE(set, whichmystery);
}

void TestCalendar::sundaysOfTheSeason_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<int>("whichmystery");
    // A Sunday's set follows the season: 2 in the weeks before Easter, 3 from Easter until Advent,
    // 1 for the rest. The change to 2 lies between 42 and 35 days before Easter: in 2025 Easter is
    // 20 April, 9 March still has 1 and 16 March has 2.
    const struct {
        int year;
        unsigned month, day;
        int set;
    } sundays[] = {{2025, 1, 5, 1},   {2025, 3, 2, 1},   {2025, 3, 9, 1},   {2025, 3, 16, 2},
                   {2025, 4, 13, 2},  {2025, 4, 20, 3},  {2025, 11, 23, 3}, {2025, 11, 30, 1},
                   {2025, 12, 28, 1}, {1997, 2, 16, 1},  {1997, 2, 23, 2},  {1997, 3, 30, 3},
                   {1997, 11, 23, 3}, {1997, 11, 30, 1}, {1997, 12, 21, 1}};
    for (const auto& s : sundays) {
        const sys_days date = year{s.year} / month{s.month} / day{s.day};
        const std::string text = textOf(date);
        QTest::addRow("%s 00:00:00", text.c_str()) << momentOf(date, 0, 0, 0) << s.set;
        QTest::addRow("%s 23:59:59", text.c_str()) << momentOf(date, 23, 59, 59) << s.set;
    }
}

// Fetches the row of whichever test calls it. A failed comparison returns from this function
// alone, so the callers do nothing after it.
void TestCalendar::checkSunday()
{
    QFETCH(LocalDateTime, now);
    QFETCH(int, whichmystery);
    int16_t set = 0;
    const Calendar c = startedAt(now, set);
    // Makes sure that the row is a Sunday; on another day the set would come from the weekday and
    // say nothing about the season.
    QCOMPARE(c.Dow(c.jToday), std::string("Sunday"));
    QCOMPARE(set, whichmystery);
}

void TestCalendar::sundaysOfTheSeason()
{
    checkSunday();
}

void TestCalendar::seasonBoundaries_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<int>("whichmystery");
    // 1818 and 2285 have the earliest Easter, 22 March; 2038 the latest, 25 April.
    for (int y : {1818, 1900, 2000, 2024, 2038, 2100, 2285}) {
        // The boundaries are counted from the reference dates, not from the calendar's own. For
        // 2024, Easter is 31 March, so the first two Sundays of Lent are 18 and 25 February;
        // Advent starts on 1 December, and the Sunday before it is 24 November.
        const sys_days easter = gaussEaster(y);
        const sys_days advent = adventSunday(y);
        const struct {
            const char* name;
            sys_days date;
            int set;
        } sundays[] = {{"first Sunday of the year", sundayFrom(year{y} / 1 / 1), 1},
                       {"first Sunday of Lent", easter - days{42}, 1},
                       {"second Sunday of Lent", easter - days{35}, 2},
                       {"Palm Sunday", easter - days{7}, 2},
                       {"Easter", easter, 3},
                       {"last Sunday before Advent", advent - days{7}, 3},
                       {"first Sunday of Advent", advent, 1},
                       {"last Sunday of the year", year{y} / December / Sunday[last], 1}};
        for (const auto& s : sundays) {
            const std::string text = textOf(s.date);
            // The text carries date, name and time, so that a failing row tells the year and the
            // boundary by itself.
            QTest::addRow("%s %s 00:00:00", text.c_str(), s.name) << momentOf(s.date, 0, 0, 0) << s.set;
            QTest::addRow("%s %s 23:59:59", text.c_str(), s.name) << momentOf(s.date, 23, 59, 59) << s.set;
        }
    }
}

void TestCalendar::seasonBoundaries()
{
    checkSunday();
}

void TestCalendar::clockWithoutADate_data()
{
    QTest::addColumn<LocalDateTime>("now");
    // Each row breaks one field in a different way: the month, the day, a day its month does not
    // have, and the hour.
    QTest::newRow("month 13") << LocalDateTime{1997, 13, 1, 10, 0, 0};
    QTest::newRow("day 0") << LocalDateTime{1900, 1, 0, 0, 0, 0};
    QTest::newRow("30 February") << LocalDateTime{2000, 2, 30, 10, 0, 0};
    QTest::newRow("hour 24") << LocalDateTime{1997, 12, 28, 24, 0, 0};
}

void TestCalendar::clockWithoutADate()
{
    QFETCH(LocalDateTime, now);
    int16_t set = 0;
    const Calendar c = startedAt(now, set);
    QVERIFY(std::isnan(c.jToday));
    // The variable starts at 0, so the 1 was written by InitVars: without a valid date today the
    // set falls back to the first.
    QCOMPARE(set, 1);
}

void TestCalendar::systemClockIsLocalTime_data()
{
    QTest::addColumn<QByteArray>("tz");
    QTest::addColumn<int>("offsetMinutes");
    QTest::newRow("UTC") << QByteArray("UTC0") << 0;
    // In TZ the sign is the reverse of the usual one, as it tells what to add to local time to get
    // UTC. -5:30 is therefore east of Greenwich, 330 minutes ahead, and the 10 in the next row is
    // 600 behind.
    QTest::newRow("UTC+05:30") << QByteArray("<+0530>-5:30") << 330;
    QTest::newRow("UTC-10") << QByteArray("<-10>10") << -600;
}

void TestCalendar::systemClockIsLocalTime()
{
    QFETCH(QByteArray, tz);
    QFETCH(int, offsetMinutes);

    // Asked separately because an unset variable and an empty one read the same through qgetenv
    // but have to be put back differently.
    const bool hadTz = qEnvironmentVariableIsSet("TZ");
    const QByteArray savedTz = qgetenv("TZ");
    qputenv("TZ", tz);
    // Makes the C library take up the new zone, which it may otherwise not notice.
    tzset();
    // The clock is read on both sides of the call, because a new second may start in between.
    const sys_seconds before = floor<seconds>(system_clock::now());
    const LocalDateTime now = calendar::readSystemClock();
    const sys_seconds after = floor<seconds>(system_clock::now());
    // The zone is restored before any check, since a failed QVERIFY leaves the function at once
    // and later tests would run in the wrong zone.
    if (hadTz)
        qputenv("TZ", savedTz);
    else
        qunsetenv("TZ");
    tzset();

    // Moves a UTC time by the zone's offset and compares all six fields. The offset is added
    // before the date is split off because it can change the day: 20:00 UTC is 01:30 on the next
    // day at +05:30.
    const auto isLocal = [&](sys_seconds t) {
        t += minutes{offsetMinutes};
        const sys_days date = floor<days>(t);
        const year_month_day ymd(date);
        const hh_mm_ss time(t - date);
        return now.year == int(ymd.year()) && now.month == int(unsigned(ymd.month()))
               && now.day == int(unsigned(ymd.day())) && now.hour == time.hours().count()
               && now.minute == time.minutes().count() && now.second == time.seconds().count();
    };
    // The reading may belong to either second, so one match is enough.
    QVERIFY(isLocal(before) || isLocal(after));
}

// The calendar needs no windows, so the tests run without a display.
QTEST_GUILESS_MAIN(TestCalendar)
#include "test_calendar.moc"
