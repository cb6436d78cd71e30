// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program started on many days of a year, in zones far from UTC and
// in zones whose clocks jump at midnight, must preselect the set of mysteries
// of the local date; and at the earliest and latest years it accepts, and
// beyond them, it must start and show a defined set. The set expected is
// worked out here from the rule itself, by other means than the program's
// calendar (another computus, the weekday from <chrono>, Advent counted back
// from Christmas), so that a wrong rule in the calendar fails these tests as
// well as a wrong wiring.
#include "calendar.h"
#include "catalogue.h"
#include "realprogram.h"

#include <QTimeZone>
#include <QTest>

#include <chrono>

namespace {

using namespace std::chrono;

QString setName(int16_t set)
{
    return QString::fromStdString(prayers::Catalogue::mysterySetNames().at(set - 1));
}

// Easter Sunday of a year of the Gregorian calendar by the epact method of
// Lilius and Clavius, as Knuth gives it (The Art of Computer Programming,
// 1.3.2, exercise 14): the golden number, the century's solar and lunar
// corrections, the epact, the paschal full moon and the Sunday after it.
year_month_day easterByEpact(int y)
{
    const int golden = y % 19 + 1;
    const int century = y / 100 + 1;
    const int solar = 3 * century / 4 - 12;
    const int lunar = (8 * century + 5) / 25 - 5;
    const int sunday = 5 * y / 4 - solar - 10;
    int epact = (11 * golden + 20 + lunar - solar) % 30;
    if (epact < 0)
        epact += 30;
    if ((epact == 25 && golden > 11) || epact == 24)
        ++epact;
    int n = 44 - epact;
    if (n < 21)
        n += 30;
    n += 7 - (sunday + n) % 7;
    return n > 31 ? year{y} / April / (n - 31) : year{y} / March / n;
}

// The First Sunday of Advent: the fourth Sunday before Christmas Day.
sys_days advent(int y)
{
    const sys_days christmas{year{y} / December / 25};
    const days sinceSunday = weekday{christmas} - Sunday;
    return christmas - (sinceSunday == days{0} ? days{7} : sinceSunday) - weeks{3};
}

// The set of the day by the rule: Monday and Thursday Joyful, Tuesday and
// Friday Sorrowful, Wednesday and Saturday Glorious; on Sundays Glorious from
// Easter to the last Sunday before Advent, Sorrowful in the forty days before
// Easter, Joyful otherwise.
QString expectedSet(const year_month_day& date)
{
    const sys_days day{date};
    const weekday w{day};
    if (w == Monday || w == Thursday)
        return setName(1);
    if (w == Tuesday || w == Friday)
        return setName(2);
    if (w == Wednesday || w == Saturday)
        return setName(3);
    const sys_days easter{easterByEpact(int(date.year()))};
    if (easter <= day && day < advent(int(date.year())))
        return setName(3);
    if (easter - days{40} <= day && day < easter)
        return setName(2);
    return setName(1);
}

QString expectedSet(const QDateTime& local)
{
    const QDate d = local.date();
    return expectedSet(year{d.year()} / d.month() / d.day());
}

// The set the calendar chooses at this local date and time.
QString setOfTheDay(const year_month_day& date, int hour, int minute, int second)
{
    calendar::Calendar c;
    const calendar::LocalDateTime now{int16_t(int(date.year())), int16_t(unsigned(date.month())),
                                      int16_t(unsigned(date.day())), int16_t(hour), int16_t(minute),
                                      int16_t(second)};
    c.clock = [now] { return now; };
    int16_t set = 0;
    c.InitVars(set);
    return setName(set);
}

// Starts the program with the faked clock and returns the set its list shows
// at start-up; with `walk`, also checks that Next still works.
QString setShown(Desktop& desktop, const QString& zone, const QString& fakeTime, bool walk = false)
{
    QProcessEnvironment env = fakedClock(zone, fakeTime);
    // The calendar reads the wall clock; the monotonic clock of the event
    // loop's timers stays as it is, as on a machine whose date is set.
    env.insert("FAKETIME_DONT_FAKE_MONOTONIC", "1");
    RealProgram program(desktop, env);
    if (walk && !program.waitForWindow())
        return QStringLiteral("(no window)");
    if (!program.waitForControls())
        return QStringLiteral("(not on the accessibility bus)");
    QString shown;
    program.waitFor([&](RealProgram& p) { return !(shown = p.node("combo box").value("name").toString()).isEmpty(); });
    if (walk) {
        program.key("alt+n");
        if (!program.waitFor([](RealProgram& p) {
                return p.control("label", 304, 16).value("name").toString().startsWith("Our Father");
            }))
            return shown + QStringLiteral(" (but Next does not work)");
        program.key("Escape");
        if (program.waitForExit() != 0)
            return shown + QStringLiteral(" (but it did not end with status 0)");
    }
    return shown;
}

// A moment to start the program at: the local date and time that faketime
// is given, and the one the program must read.
struct Moment {
    QString fake;
    QDateTime local;
};

// A local date and time; one that the clocks skip reads as the same time on
// the offset in force before the jump, the way faketime takes it.
Moment wallClock(const QDate& day, const QTime& time, const QTimeZone& zone)
{
    const QString fake = "@" + day.toString("yyyy-MM-dd") + " " + time.toString("HH:mm:ss");
    const QDateTime local(day, time, zone);
    if (local.isValid())
        return {fake, local};
    const int offsetBefore = zone.offsetFromUtc(QDateTime(day.addDays(-1), time, zone));
    return {fake, QDateTime(day, time, QTimeZone(offsetBefore)).toTimeZone(zone)};
}

// An instant; a local time that the clocks pass twice names the same local
// date and time either way.
Moment instant(const QDateTime& utc, const QTimeZone& zone)
{
    const QDateTime local = utc.toTimeZone(zone);
    return {"@" + local.toString("yyyy-MM-dd HH:mm:ss"), local};
}

// The moments of 2025 to try in a zone: every Sunday, at a time of day that
// goes round from just after midnight to just before the next; the days of
// Easter week; the Sundays on which a season begins, at both ends of the day
// and the evening before; and both sides of every change of the zone's
// clocks.
QList<Moment> momentsOf2025(const QTimeZone& zone)
{
    QList<Moment> moments;
    const QTime times[] = {QTime(0, 0, 5), QTime(7, 30), QTime(12, 0), QTime(18, 45), QTime(23, 59, 50)};
    int turn = 0;
    for (QDate day(2025, 1, 5); day.year() == 2025; day = day.addDays(7))
        moments << wallClock(day, times[turn++ % 5], zone);
    for (QDate day(2025, 4, 21); day <= QDate(2025, 4, 26); day = day.addDays(1))
        moments << wallClock(day, times[turn++ % 5], zone);
    // Easter, the Second Sunday of Lent (the first in the forty days) and the
    // First Sunday of Advent.
    for (const QDate sunday : {QDate(2025, 4, 20), QDate(2025, 3, 16), QDate(2025, 11, 30)})
        moments << wallClock(sunday.addDays(-1), QTime(23, 59, 50), zone)
                << wallClock(sunday, QTime(0, 0, 5), zone) << wallClock(sunday, QTime(23, 59, 50), zone);
    const QDateTime yearStart(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc());
    for (const QTimeZone::OffsetData& change : zone.transitions(yearStart, yearStart.addYears(1)))
        moments << instant(change.atUtc.addSecs(-10), zone) << instant(change.atUtc.addSecs(5), zone);
    return moments;
}

}  // namespace

class TestDates : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void referenceEaster_data();
    void referenceEaster();
    void sweep_data();
    void sweep();
    void yearRange_data();
    void yearRange();
};

// The computus of this test against published dates of Easter, among them
// the earliest and the latest a Gregorian Easter can fall on.
void TestDates::referenceEaster_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    const int dates[][3] = {{1818, 3, 22}, {1943, 4, 25}, {1997, 3, 30}, {2000, 4, 23}, {2008, 3, 23},
                            {2011, 4, 24}, {2019, 4, 21}, {2024, 3, 31}, {2025, 4, 20}, {2038, 4, 25},
                            {2285, 3, 22}};
    for (const auto& date : dates)
        QTest::addRow("%d", date[0]) << date[0] << date[1] << date[2];
}

void TestDates::referenceEaster()
{
    QFETCH(int, y);
    QFETCH(int, month);
    QFETCH(int, day);
    QCOMPARE(easterByEpact(y), year{y} / month / day);
    // Advent begins between 27 November and 3 December, on a Sunday.
    const year_month_day first{advent(y)};
    QCOMPARE(weekday{advent(y)}, Sunday);
    QVERIFY(first >= year{y} / November / 27 && first <= year{y} / December / 3);
}

void TestDates::sweep_data()
{
    QTest::addColumn<QString>("zone");
    // Santiago's clocks jump from 24:00 to 01:00 and back to 23:00 on
    // Saturday nights, Havana's at midnight; Kiritimati and Pago Pago are the
    // farthest from UTC on either side.
    for (const char* zone : {"America/Santiago", "America/Havana", "Pacific/Kiritimati", "Pacific/Pago_Pago"})
        QTest::newRow(zone) << QString::fromLatin1(zone);
}

void TestDates::sweep()
{
    QFETCH(QString, zone);
    const QTimeZone timeZone(zone.toLatin1());
    QVERIFY(timeZone.isValid());
    Desktop desktop;
    QVERIFY(desktop.isReady());
    QStringList wrong;
    const QList<Moment> moments = momentsOf2025(timeZone);
    for (const Moment& moment : moments) {
        const QString expected = expectedSet(moment.local);
        const QString shown = setShown(desktop, zone, moment.fake);
        if (shown != expected)
            wrong << QStringLiteral("%1, read as %2 %3: %4, not %5")
                         .arg(moment.fake, moment.local.toString("ddd yyyy-MM-dd HH:mm:ss"),
                              moment.local.timeZoneAbbreviation(), shown, expected);
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + " of " + QString::number(moments.size())
                                         + " starts show the wrong set:\n" + wrong.join('\n')));
}

void TestDates::yearRange_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("set");
    // The first Sunday after Easter, Glorious by the season rule; outside
    // the years the calendar accepts, the program shows the Joyful set.
    const QString glorious = setName(3);
    const QString joyful = setName(1);
    QTest::newRow("year 0, the earliest") << 0 << glorious;
    QTest::newRow("year 9999, the latest") << 9999 << glorious;
    QTest::newRow("year -1") << -1 << joyful;
    QTest::newRow("year 10000") << 10000 << joyful;
    QTest::newRow("year 32768, beyond 16 bits") << 32768 << joyful;
    // 65536 years on from 2025: a 16-bit year that wrapped would read 2025.
    QTest::newRow("year 67561") << 67561 << joyful;
}

void TestDates::yearRange()
{
    QFETCH(int, year);
    QFETCH(QString, set);
    // A week after Easter Sunday; outside the years the calendar accepts, the
    // date of 2025's.
    const bool accepted = year >= 0 && year <= 9999;
    const year_month_day sunday{sys_days(easterByEpact(accepted ? year : 2025)) + days{7}};
    const unsigned sundayMonth = unsigned(sunday.month());
    const unsigned sundayDay = unsigned(sunday.day());
    if (accepted) {
        QCOMPARE(expectedSet(std::chrono::year{year} / sundayMonth / sundayDay), set);
        QCOMPARE(setOfTheDay(std::chrono::year{year} / sundayMonth / sundayDay, 12, 0, 0), set);
    }

    Desktop desktop;
    QVERIFY(desktop.isReady());
    // faketime takes four-digit years only as a date; other years are an
    // offset from now.
    // QDate counts no year 0: the year before 1 is -1.
    const QDateTime noon(QDate(year > 0 ? year : year - 1, int(sundayMonth), int(sundayDay)), QTime(12, 0),
                         QTimeZone::utc());
    const qint64 offset = noon.toSecsSinceEpoch() - QDateTime::currentSecsSinceEpoch();
    const QString fake = accepted ? QStringLiteral("@%1-%2-%3 12:00:00")
                                        .arg(year, 4, 10, QLatin1Char('0'))
                                        .arg(sundayMonth, 2, 10, QLatin1Char('0'))
                                        .arg(sundayDay, 2, 10, QLatin1Char('0'))
                                  : (offset >= 0 ? "+" : "") + QString::number(offset);
    QCOMPARE(setShown(desktop, "UTC", fake, true), set);
}

QTEST_GUILESS_MAIN(TestDates)
#include "test_dates.moc"
