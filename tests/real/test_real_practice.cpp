// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The real program under faketime with the ways of praying chosen in its
// settings file: the Mysteries of Light (the set of the day against a
// reference worked out here, the four sets of the list, a Luminous decade)
// and going on where one stopped (the same day, the next day, a place that
// cannot be gone on from).
#include "lightreference.h"
#include "luminous.h"
#include "realprogram.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using namespace std::chrono;

// On a bare X server the client area sits where the window asks, (8, 24);
// the picture lies inside the surface's one-pixel frame at (12, 12).
const QRect PictureOnScreen(8 + 12 + 1, 24 + 12 + 1, 283, 343);

// A settings file of its own, as the menu would have written it; none for
// no content.
class Settings {
public:
    explicit Settings(const QByteArray& content)
    {
        QDir().mkpath(home.filePath("beadora"));
        QFile file(path());
        if (!content.isEmpty() && file.open(QIODevice::WriteOnly))
            file.write(content);
    }
    QString path() const { return home.filePath("beadora/beadora.conf"); }
    QString read() const { return readTextFile(path()); }
    QProcessEnvironment at(const QString& moment) const
    {
        QProcessEnvironment env = fakedClock("UTC", "@" + moment);
        env.insert("XDG_CONFIG_HOME", home.path());
        return env;
    }

private:
    QTemporaryDir home;
};

QString setName(int set)
{
    const std::vector<std::string> names = prayers::listedSetNames(true);
    return QString::fromStdString(names.at(size_t(prayers::positionOfSet(int16_t(set), true))));
}

QString shownSet(RealProgram& program)
{
    QString shown;
    program.waitFor([&](RealProgram& p) { return !(shown = p.node("combo box").value("name").toString()).isEmpty(); });
    return shown;
}

QString place(RealProgram& program)
{
    return program.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; })
        .value("description")
        .toString();
}

// Alt+N, waiting until the chaplet tells the place it leads to.
bool next(RealProgram& program, const QString& to)
{
    program.key("alt+n");
    return program.waitFor([&](RealProgram& p) { return place(p) == to; });
}

const QStringList FirstSteps{"Opening prayers, Our Father", "Opening prayers, Hail Mary 1 of 3",
                             "Opening prayers, Hail Mary 2 of 3", "Opening prayers, Hail Mary 3 of 3",
                             "Glory Be, before decade 1"};

QImage pictureShown(const Desktop& desktop)
{
    return desktop.settledScreenshot().convertToFormat(QImage::Format_RGB32).copy(PictureOnScreen);
}

}  // namespace

class TestRealPractice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void setOfTheDayWithLight_data();
    void setOfTheDayWithLight();
    void luminousDecade();
    void goesOnWhereItStopped();
    void placePassedOver();
};

void TestRealPractice::setOfTheDayWithLight_data()
{
    QTest::addColumn<QString>("moment");
    // Every day of a week, then the Sundays at the edges of the seasons of
    // 2025 (Easter on 20 April, Advent on 30 November), early and late in the
    // day.
    const char* const times[] = {"00:00:05", "23:59:50"};
    int turn = 0;
    for (sys_days day = 2025y / April / 21; day <= sys_days(2025y / April / 27); day += days{1}) {
        const year_month_day ymd{day};
        QTest::addRow("%s %04d-%02u-%02u", std::string(1, "SMTWTFS"[weekday{day}.c_encoding()]).c_str(),
                      int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()))
            << QString::asprintf("%04d-%02u-%02u %s", int(ymd.year()), unsigned(ymd.month()), unsigned(ymd.day()),
                                 times[turn++ % 2]);
    }
    for (const char* sunday : {"2025-01-05", "2025-03-09", "2025-03-16", "2025-04-13", "2025-04-20", "2025-11-23",
                               "2025-11-30", "2025-12-28"})
        QTest::addRow("Sunday %s", sunday) << QString(sunday) + " " + times[turn++ % 2];
}

void TestRealPractice::setOfTheDayWithLight()
{
    QFETCH(QString, moment);
    const QDate date = QDate::fromString(moment.left(10), Qt::ISODate);
    const QString expected =
        setName(lightreference::setOfTheDay(sys_days(year{date.year()} / date.month() / date.day())));

    Settings settings("[General]\nmysteriesOfLight=true\n");
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop, settings.at(moment));
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitForControls());
    QCOMPARE(shownSet(program), expected);
    QStringList listed;
    for (const QJsonValue& node : program.controls())
        if (node.toObject().value("role").toString() == "list item")
            listed << node.toObject().value("name").toString();
    QCOMPARE(listed, QStringList({"Joyful Mysteries", "Luminous Mysteries", "Sorrowful Mysteries",
                                  "Glorious Mysteries"}));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

void TestRealPractice::luminousDecade()
{
    Settings settings("[General]\nmysteriesOfLight=true\n");
    Desktop desktop;
    QVERIFY(desktop.isReady());
    RealProgram program(desktop, settings.at("2025-04-24 12:00:00"));
    QVERIFY(program.waitForWindow());
    QCOMPARE(shownSet(program), "Luminous Mysteries");
    for (const QString& to : FirstSteps)
        QVERIFY(next(program, to));
    QVERIFY(program.waitFor([](RealProgram& p) {
        // A screen reader reads the scripture references in words.
        const QString mystery = p.mystery();
        return mystery.startsWith("1. The Baptism in the Jordan (Matthew, chapter 3, verses 13 to 17")
            && mystery.contains(")\n\nJesus, ");
    }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// Five steps and an end; a start on the same day shows the sixth prayer with
// the pointer where a fresh walk of five steps draws it; a start the next day
// shows the first prayer.
void TestRealPractice::goesOnWhereItStopped()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());

    Settings fresh("");
    QImage walked;
    {
        RealProgram program(desktop, fresh.at("2025-04-20 12:00:00"));
        QVERIFY(program.waitForWindow());
        for (const QString& to : FirstSteps)
            QVERIFY(next(program, to));
        walked = pictureShown(desktop);
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY(!QFile::exists(fresh.path()));

    Settings goingOn("[General]\ngoOnWhereStopped=true\n");
    {
        RealProgram program(desktop, goingOn.at("2025-04-20 12:00:00"));
        QVERIFY(program.waitForWindow());
        for (const QString& to : FirstSteps)
            QVERIFY(next(program, to));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QVERIFY2(goingOn.read().contains("[place]\nday=04-20-2025\nset=3\nstep=6\n"), qPrintable(goingOn.read()));
    {
        RealProgram program(desktop, goingOn.at("2025-04-20 18:30:00"));
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitFor([](RealProgram& p) { return place(p) == "Glory Be, before decade 1"; }));
        QVERIFY(program.prayer().startsWith("Glory be to the Father"));
        QVERIFY(program.mystery().startsWith("1. The Resurrection"));
        QCOMPARE(shownSet(program), "Glorious Mysteries");
        QCOMPARE(pictureShown(desktop), walked);
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    {
        RealProgram program(desktop, goingOn.at("2025-04-21 08:00:00"));
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitFor([](RealProgram& p) {
            return place(p) == "Sign of the Cross and Apostles' Creed, at the crucifix";
        }));
        QVERIFY(program.prayer().startsWith("In the name of the Father"));
        QCOMPARE(shownSet(program), "Joyful Mysteries");
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
}

// A corrupt place: the first prayer and one line on standard error.
void TestRealPractice::placePassedOver()
{
    Settings corrupt("[General]\ngoOnWhereStopped=true\n[place]\nday=04-20-2025\nset=3\nstep=67\n");
    QTemporaryDir errors;
    const QString errorFile = errors.filePath("stderr");
    Desktop desktop;
    QVERIFY(desktop.isReady());
    {
        RealProgram program(desktop, corrupt.at("2025-04-20 12:00:00"), {}, errorFile);
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitFor([](RealProgram& p) {
            return place(p) == "Sign of the Cross and Apostles' Creed, at the crucifix";
        }));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    const QStringList lines = readTextFile(errorFile).split('\n', Qt::SkipEmptyParts);
    const QStringList said = lines.filter("place");
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first(), "The settings file " + corrupt.path()
                               + " keeps a place that cannot be gone on from: the step \"67\" is no step of the "
                                 "devotion; the devotion starts at the first prayer.");
}

QTEST_GUILESS_MAIN(TestRealPractice)
#include "test_real_practice.moc"
