// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program, started on chosen local dates and times, preselects the
// set of mysteries of that day.
#include "realprogram.h"

#include <QTest>

class TestRealCalendar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void setOfTheDay_data();
    void setOfTheDay();
};

void TestRealCalendar::setOfTheDay_data()
{
    QTest::addColumn<QString>("zone");
    QTest::addColumn<QString>("moment");
    QTest::addColumn<QString>("set");

    // Sundays, whose set comes from the season, late and early in the local
    // day of zones far from UTC.
    QTest::newRow("Second Sunday of Lent, 23:59 in Kiritimati")
        << "Pacific/Kiritimati" << "2025-03-16 23:59:30" << "Sorrowful Mysteries";
    QTest::newRow("Easter Sunday, 00:00 in Los Angeles")
        << "America/Los_Angeles" << "2025-04-20 00:00:05" << "Glorious Mysteries";
    QTest::newRow("First Sunday of Advent, noon in Tokyo")
        << "Asia/Tokyo" << "2025-11-30 12:00:00" << "Joyful Mysteries";
}

void TestRealCalendar::setOfTheDay()
{
    QFETCH(QString, zone);
    QFETCH(QString, moment);
    QFETCH(QString, set);

    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop, fakedClock(zone, "@" + moment));
    QVERIFY(program.waitForWindow());
    QString shown;
    const bool found =
        program.waitFor([&](RealProgram& p) { return !(shown = p.node("combo box").value("name").toString()).isEmpty(); });
    QVERIFY(found);
    QCOMPARE(shown, set);
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_GUILESS_MAIN(TestRealCalendar)
#include "test_real_calendar.moc"
