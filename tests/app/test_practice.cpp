// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The ways of praying chosen in the window's menu, in the window: the
// Mysteries of Light in the list and the calendar, and going on where one
// stopped, against a walk of the same steps and the settings file written.
#include "aloud.h"
#include "luminous.h"
#include "picturesurface.h"
#include "window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

using calendar::LocalDateTime;

// Tuesday 21 October 2025, the Sorrowful set; the Thursday after it.
const LocalDateTime Tuesday{2025, 10, 21, 9, 30, 0};
const LocalDateTime Thursday{2025, 10, 23, 9, 30, 0};

std::unique_ptr<Window> loadWith(const settings::Practice& practice, const LocalDateTime& now = Tuesday)
{
    auto window = std::make_unique<Window>();
    window->clock = [now] { return now; };
    window->practice = practice;
    window->Form_Load();
    return window;
}

settings::Practice goingOnFrom(const QString& step, const QString& set, const QString& day = "10-21-2025")
{
    settings::Practice practice;
    practice.goOn = true;
    practice.placeKept = true;
    practice.step = step;
    practice.set = set;
    practice.day = day;
    return practice;
}

QStringList listed(const Window& w)
{
    QStringList names;
    for (int i = 0; i < w.cmbMystery->count(); ++i)
        names << w.cmbMystery->itemText(i);
    return names;
}

// The item of the window's menu with this text, the menu opened as the Menu
// key opens it.
QAction* choice(Window& w, const QString& text)
{
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &menuKey);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("choices"));
    if (!menu)
        return nullptr;
    menu->hide();
    for (QAction* item : menu->actions())
        if (item->text() == text)
            return item;
    return nullptr;
}

QString description(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

}  // namespace

class TestPractice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void offIsAsEver();
    void setOfTheDayWithLight_data();
    void setOfTheDayWithLight();
    void luminousMysteriesShown();
    void lightChosenInTheMenu();

    void goesOnWhereItStopped_data();
    void goesOnWhereItStopped();
    void placeOfAnotherDay();
    void placePassedOver_data();
    void placePassedOver();
    void placeKeptAsItChanges();
    void nothingWrittenWhileOff();
    void goingOnChosenInTheMenu();

    void aloudInTheMenu_data();
    void aloudInTheMenu();

private:
    QTemporaryDir home;
    QString file() const { return home.filePath("beadora/beadora.conf"); }
    // The file as QSettings, a reader of its own, reads it: from a copy under
    // a new name each time, as QSettings caches a parse by the file's name
    // and misses a rewrite within the same moment.
    std::unique_ptr<QSettings> written()
    {
        const QString copy = home.filePath(QStringLiteral("copy%1.conf").arg(++copies));
        QFile::copy(file(), copy);
        return std::make_unique<QSettings>(copy, QSettings::IniFormat);
    }
    int copies = 0;
};

void TestPractice::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QCOMPARE(settings::path(), file());
}

void TestPractice::init()
{
    QFile::remove(file());
}

// All off: the three sets in the order of their numbers, the calendar's set.
void TestPractice::offIsAsEver()
{
    auto w = loadWith({}, Thursday);
    QCOMPARE(listed(*w), QStringList({"Joyful Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"}));
    QCOMPARE(w->whichmystery, 1);
    QCOMPARE(w->cmbMystery->currentIndex(), 0);
    QVERIFY(!QFile::exists(file()));
}

void TestPractice::setOfTheDayWithLight_data()
{
    QTest::addColumn<LocalDateTime>("now");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    QTest::newRow("Monday") << LocalDateTime{2025, 10, 20, 9, 0, 0} << "Joyful Mysteries" << 0;
    QTest::newRow("Tuesday") << Tuesday << "Sorrowful Mysteries" << 2;
    QTest::newRow("Wednesday") << LocalDateTime{2025, 10, 22, 9, 0, 0} << "Glorious Mysteries" << 3;
    QTest::newRow("Thursday") << Thursday << "Luminous Mysteries" << 1;
    QTest::newRow("Saturday") << LocalDateTime{2025, 10, 25, 9, 0, 0} << "Joyful Mysteries" << 0;
    QTest::newRow("Sunday after Easter") << LocalDateTime{2025, 4, 27, 9, 0, 0} << "Glorious Mysteries" << 3;
    QTest::newRow("Palm Sunday") << LocalDateTime{2025, 4, 13, 9, 0, 0} << "Sorrowful Mysteries" << 2;
}

void TestPractice::setOfTheDayWithLight()
{
    QFETCH(LocalDateTime, now);
    QFETCH(QString, shown);
    QFETCH(int, position);
    settings::Practice light;
    light.light = true;
    auto w = loadWith(light, now);
    QCOMPARE(listed(*w),
             QStringList({"Joyful Mysteries", "Luminous Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"}));
    QCOMPARE(w->cmbMystery->currentText(), shown);
    QCOMPARE(w->cmbMystery->currentIndex(), position);
    QCOMPARE(w->whichmystery, prayers::setAtPosition(int16_t(position), true));
}

void TestPractice::luminousMysteriesShown()
{
    settings::Practice light;
    light.light = true;
    auto w = loadWith(light, Thursday);
    for (int i = 0; i < 5; ++i)
        w->btnNext->click();
    // A line never ends inside a reference.
    QVERIFY(w->txtMystery->text().startsWith(
        QStringLiteral("1. The Baptism in the Jordan (Mt\u00A03:13\u201117; Lk\u00A03:21\u201122)\n\nJesus, ")));
    // Picked in the list, as the others are.
    platform::setSelectedPosition(w->cmbMystery, 3);
    QVERIFY(w->txtMystery->text().startsWith("1. The Resurrection"));
    platform::setSelectedPosition(w->cmbMystery, 1);
    QVERIFY(w->txtMystery->text().startsWith("1. The Baptism in the Jordan"));
}

// On and off from the menu: the list follows at once and the choice is
// remembered; the set chosen stays, the Luminous set giving way to the set of
// the day by the three sets' calendar.
void TestPractice::lightChosenInTheMenu()
{
    auto w = loadWith({}, Thursday);
    QAction* light = choice(*w, "The &Mysteries of Light");
    QVERIFY(light && light->isCheckable() && !light->isChecked());
    platform::setSelectedPosition(w->cmbMystery, 2);
    light->trigger();
    QCOMPARE(listed(*w).size(), 4);
    QCOMPARE(w->cmbMystery->currentText(), "Glorious Mysteries");
    QCOMPARE(w->whichmystery, 3);
    QCOMPARE(written()->value("mysteriesOfLight").toString(), "true");

    platform::setSelectedPosition(w->cmbMystery, 1);
    QCOMPARE(w->whichmystery, prayers::Luminous);
    QVERIFY(choice(*w, "The &Mysteries of Light")->isChecked());
    light->trigger();
    QCOMPARE(listed(*w).size(), 3);
    QCOMPARE(w->cmbMystery->currentText(), "Joyful Mysteries");
    QCOMPARE(w->whichmystery, 1);
    QCOMPARE(written()->value("mysteriesOfLight").toString(), "false");
}

void TestPractice::goesOnWhereItStopped_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("light");
    QTest::newRow("the Glory Be before the first decade, Joyful") << 6 << 0 << false;
    QTest::newRow("a Hail Mary of the third decade, Glorious") << 35 << 2 << false;
    QTest::newRow("the Hail, Holy Queen") << 66 << 1 << false;
    // The closing prayer keeps the pointer where the Hail, Holy Queen put it.
    QTest::newRow("the closing prayer") << 100 << 1 << false;
    QTest::newRow("the first prayer, the list changed") << 1 << 2 << false;
    QTest::newRow("the fourth decade, Luminous") << 50 << 1 << true;
}

// A start goes on as a walk of the same steps would leave the window: the
// step, the set, the texts, the drawing and what a screen reader reads.
void TestPractice::goesOnWhereItStopped()
{
    QFETCH(int, step);
    QFETCH(int, position);
    QFETCH(bool, light);
    const int16_t set = prayers::setAtPosition(int16_t(position), light);
    settings::Practice practice = goingOnFrom(QString::number(step), QString::number(set));
    practice.light = light;
    auto restored = loadWith(practice);

    settings::Practice lightOnly;
    lightOnly.light = light;
    auto walked = loadWith(lightOnly);
    platform::setSelectedPosition(walked->cmbMystery, int16_t(position));
    while (walked->PrayerStep != step)
        walked->btnNext->click();

    QCOMPARE(restored->PrayerStep, walked->PrayerStep);
    QCOMPARE(restored->whichmystery, set);
    QCOMPARE(restored->cmbMystery->currentIndex(), position);
    QCOMPARE(restored->Decade, walked->Decade);
    QCOMPARE(restored->txtPray->text(), walked->txtPray->text());
    QCOMPARE(restored->txtMystery->text(), walked->txtMystery->text());
    QCOMPARE(restored->pointerSegments(), walked->pointerSegments());
    QCOMPARE(restored->Pic->image(), walked->Pic->image());
    QCOMPARE(description(restored->Pic), description(walked->Pic));
    // A place gone on from counts as a move, so that the hint, which tells
    // how to begin at the first prayer, stays away; at the first prayer it
    // is what it says.
    QCOMPARE(restored->Moved, walked->Moved);
}

void TestPractice::placeOfAnotherDay()
{
    for (const char* day : {"10-20-2025", "10-22-2025", "10-21-2024"}) {
        auto w = loadWith(goingOnFrom("35", "3", day));
        QCOMPARE(w->PrayerStep, 1);
        QCOMPARE(w->whichmystery, 2);
        QCOMPARE(w->Moved, prayers::False);
    }
}

void TestPractice::placePassedOver_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("problem");
    QTest::newRow("step 67") << "67" << "1" << "10-21-2025" << "the step \"67\" is no step of the devotion";
    QTest::newRow("step 99") << "99" << "1" << "10-21-2025" << "the step \"99\" is no step of the devotion";
    QTest::newRow("no step") << "" << "1" << "10-21-2025" << "the step \"\" is no step of the devotion";
    QTest::newRow("Luminous, without the Mysteries of Light")
        << "6" << "4" << "10-21-2025" << "the set \"4\" is not one of the 3 sets on offer";
    QTest::newRow("a day that is no date") << "6" << "1" << "10-32-2025" << "the day \"10-32-2025\" is no date";
}

// One line on standard error, and the day's set at the first prayer.
void TestPractice::placePassedOver()
{
    QFETCH(QString, step);
    QFETCH(QString, set);
    QFETCH(QString, day);
    QFETCH(QString, problem);
    QTest::ignoreMessage(QtWarningMsg, qPrintable("The settings file " + file()
                                                  + " keeps a place that cannot be gone on from: " + problem
                                                  + "; the devotion starts at the first prayer."));
    auto w = loadWith(goingOnFrom(step, set, day));
    QCOMPARE(w->PrayerStep, 1);
    QCOMPARE(w->whichmystery, 2);
}

void TestPractice::placeKeptAsItChanges()
{
    settings::Practice practice;
    practice.goOn = true;
    auto w = loadWith(practice);
    // Start-up moves nothing, so it keeps nothing.
    QVERIFY(!QFile::exists(file()));
    const auto kept = [this] {
        const std::unique_ptr<QSettings> kept = written();
        return QStringList{kept->value("place/step").toString(), kept->value("place/set").toString(),
                           kept->value("place/day").toString()};
    };
    w->btnNext->click();
    QCOMPARE(kept(), QStringList({"2", "2", "10-21-2025"}));
    w->btnPrevious->click();
    w->btnPrevious->click();
    QCOMPARE(kept(), QStringList({"66", "2", "10-21-2025"}));
    platform::setSelectedPosition(w->cmbMystery, 2);
    QCOMPARE(kept(), QStringList({"66", "3", "10-21-2025"}));
    // Kept under the day of the change: past midnight, the next day.
    w->clock = [] { return LocalDateTime{2025, 10, 22, 0, 0, 1}; };
    w->btnNext->click();
    QCOMPARE(kept(), QStringList({"100", "3", "10-22-2025"}));
}

// Off, a place kept is not gone on from, and nothing is written.
void TestPractice::nothingWrittenWhileOff()
{
    settings::Practice practice = goingOnFrom("6", "1");
    practice.goOn = false;
    auto w = loadWith(practice);
    QCOMPARE(w->PrayerStep, 1);
    w->btnNext->click();
    w->btnPrevious->click();
    platform::setSelectedPosition(w->cmbMystery, 0);
    QVERIFY(!QFile::exists(file()));
}

// Chosen, the place is kept at once; no longer chosen, it is forgotten and
// nothing more is written.
void TestPractice::goingOnChosenInTheMenu()
{
    auto w = loadWith({});
    for (int i = 0; i < 7; ++i)
        w->btnNext->click();
    QAction* goingOn = choice(*w, "&Go on where I stopped");
    QVERIFY(goingOn && goingOn->isCheckable() && !goingOn->isChecked());
    goingOn->trigger();
    {
        const std::unique_ptr<QSettings> kept = written();
        QCOMPARE(kept->value("goOnWhereStopped").toString(), "true");
        QCOMPARE(kept->value("place/step").toString(), "8");
    }
    QVERIFY(choice(*w, "&Go on where I stopped")->isChecked());
    goingOn->trigger();
    const QByteArray off = [this] {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!off.contains("place"));
    QVERIFY(off.contains("goOnWhereStopped=false"));
    w->btnNext->click();
    QFile f(file());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), off);
}

void TestPractice::aloudInTheMenu_data()
{
    QTest::addColumn<bool>("aloud");
    QTest::addColumn<bool>("screenReader");
    QTest::addColumn<bool>("voice");
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("off") << false << false << false << "Pray &aloud" << true;
    QTest::newRow("off, with a screen reader") << false << true << false << "Pray aloud: left to the screen reader"
                                               << false;
    QTest::newRow("on, with a screen reader") << true << true << true << "Pray aloud: left to the screen reader"
                                              << false;
    QTest::newRow("on, no voice") << true << false << false << "Pray aloud: no voice for English is installed"
                                  << false;
}

// The engine is asked for a voice only once praying aloud is chosen; what
// stands in its way greys the choice, and the menu says why.
void TestPractice::aloudInTheMenu()
{
    QFETCH(bool, aloud);
    QFETCH(bool, screenReader);
    QFETCH(bool, voice);
    QFETCH(QString, item);
    QFETCH(bool, enabled);
    auto w = std::make_unique<Window>();
    w->clock = [] { return Tuesday; };
    w->room<ways::Aloud>().screenReaderRunning = [screenReader] { return screenReader; };
    bool asked = false;
    w->room<ways::Aloud>().hasVoiceFor = [&](const QLocale&) {
        asked = true;
        return voice;
    };
    w->practice.aloud = aloud;
    w->Form_Load();
    // Asked once the window is up.
    QCoreApplication::processEvents();
    QCOMPARE(asked, aloud && !screenReader);

    QAction* choice = nullptr;
    for (const char* text : {"Pray &aloud", "Pray aloud: left to the screen reader",
                                "Pray aloud: no voice for English is installed"})
        choice = choice ? choice : ::choice(*w, text);
    QVERIFY(choice);
    QCOMPARE(choice->text(), item);
    QCOMPARE(choice->isEnabled(), enabled);
    QCOMPARE(choice->isChecked(), aloud);
    // Nothing read, nothing goes on: the step is the first, not yet moved from.
    QCOMPARE(w->PrayerStep, 1);
    QCOMPARE(w->Moved, prayers::False);
}

QTEST_MAIN(TestPractice)
#include "test_practice.moc"
