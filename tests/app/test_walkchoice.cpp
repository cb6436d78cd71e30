// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What is prayed on the beads, chosen in the window's menu: a fresh start of
// the walk chosen, the list as each walk has it, and going on where one
// stopped on the walk of the place.
#include "language.h"
#include "picturesurface.h"
#include "settings.h"
#include "walkchoice.h"
#include "window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

namespace {

// Tuesday 21 October 2025: the Sorrowful set is the set of the day.
const calendar::LocalDateTime Tuesday{2025, 10, 21, 9, 30, 0};

struct WalkWindow : Window {
    using Chaplet::PointerBead;
};

std::unique_ptr<WalkWindow> loadOn(const prayers::Walk& walk, const settings::Practice& practice = {})
{
    auto window = std::make_unique<WalkWindow>();
    window->clock = [] { return Tuesday; };
    window->practice = practice;
    window->walk = &walk;
    window->Form_Load();
    return window;
}

// Chooses the entry with this text in the window's menu, opened as the Menu
// key opens it.
bool choose(Window& w, const QString& text)
{
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &menuKey);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("choices"));
    if (!menu)
        return false;
    menu->hide();
    for (QAction* item : menu->actions())
        if (item->text() == text) {
            item->trigger();
            return true;
        }
    return false;
}

QStringList listed(const Window& w)
{
    QStringList names;
    for (int i = 0; i < w.cmbMystery->count(); ++i)
        names << w.cmbMystery->itemText(i);
    return names;
}

QString where(const Window& w)
{
    return QAccessible::queryAccessibleInterface(w.Pic)->text(QAccessible::Description);
}

const QStringList FourSets{"Joyful Mysteries", "Luminous Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"};

}  // namespace

class TestWalkChoice : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { QFile::remove(file()); }
    void cleanup() { platform::useLanguage("en"); }

    void chosenInTheMenu_data();
    void chosenInTheMenu();
    void theListFollowsTheTwentyMysteries();
    void aSetChosenGoesToItsFirstDecade();
    void divineMercyHasNoSets();
    void aNewLanguageKeepsTheWalk();
    void theMysteriesOfLightOnEachWalk_data();
    void theMysteriesOfLightOnEachWalk();
    void goesOnOnTheWalkOfThePlace_data();
    void goesOnOnTheWalkOfThePlace();
    void rememberedWalk_data();
    void rememberedWalk();

private:
    QTemporaryDir home;
    QString file() const { return home.filePath("beadora/beadora.conf"); }
};

void TestWalkChoice::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
}

void TestWalkChoice::chosenInTheMenu_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("list");
    QTest::addColumn<int>("listed");  // the entry selected
    QTest::addColumn<QString>("where");
    QTest::newRow("twenty mysteries") << "All twent&y mysteries" << "twentyMysteries" << FourSets << 0
                                      << "Sign of the Cross and Apostles' Creed, at the crucifix";
    QTest::newRow("Divine Mercy") << "The Divine Mercy &chaplet" << "divineMercy"
                                  << QStringList{"No sets of mysteries in this chaplet"} << 0
                                  << "Sign of the Cross, at the crucifix";
    // Back from another walk, the set of the day as at a start.
    QTest::newRow("five decades") << "The fi&ve decades" << "fiveDecades"
                                  << QStringList{"Joyful Mysteries", "Sorrowful Mysteries", "Glorious Mysteries"} << 1
                                  << "Sign of the Cross and Apostles' Creed, at the crucifix";
}

// A fresh start of the walk chosen, wherever the walk before it was.
void TestWalkChoice::chosenInTheMenu()
{
    QFETCH(QString, entry);
    QFETCH(QString, name);
    QFETCH(QStringList, list);
    QFETCH(int, listed);
    QFETCH(QString, where);
    auto w = loadOn(name == "fiveDecades" ? prayers::TwentyMysteries : prayers::FiveDecades);
    for (int i = 0; i < 30; ++i)
        w->btnNext->click();
    QVERIFY(choose(*w, entry));

    QCOMPARE(w->walk, prayers::walkNamed(name.toStdString()));
    QCOMPARE(w->PrayerStep, 1);
    QCOMPARE(w->Moved, prayers::False);
    QCOMPARE(w->Decade, 0);
    QCOMPARE(w->PointerBead, 66);
    QCOMPARE(::listed(*w), list);
    QCOMPARE(w->cmbMystery->currentIndex(), listed);
    QCOMPARE(w->cmbMystery->isEnabled(), name != "divineMercy");
    QCOMPARE(::where(*w), where);
    QCOMPARE(w->txtMystery->text(), QString());
    QCOMPARE(QSettings(file(), QSettings::IniFormat).value("walk").toString(), name);
    // The menu says what is in use.
    QVERIFY(choose(*w, entry));
    QCOMPARE(w->walk, prayers::walkNamed(name.toStdString()));
}

void TestWalkChoice::theListFollowsTheTwentyMysteries()
{
    auto w = loadOn(prayers::TwentyMysteries);
    QCOMPARE(listed(*w), FourSets);
    QCOMPARE(w->cmbMystery->currentIndex(), 0);  // Joyful, not the set of the day
    while (w->PrayerStep != 67)
        w->btnNext->click();
    QCOMPARE(w->cmbMystery->currentIndex(), 1);
    QCOMPARE(where(*w), "Luminous Mysteries, decade 1, Our Father");
    QVERIFY2(w->txtMystery->text().startsWith("1. The Baptism in the Jordan"), qPrintable(w->txtMystery->text()));
    w->btnPrevious->click();
    QCOMPARE(w->cmbMystery->currentIndex(), 0);
    QCOMPARE(where(*w), "Joyful Mysteries, decade 5, Glory Be");
    QCOMPARE(w->PointerBead, 75);
}

void TestWalkChoice::aSetChosenGoesToItsFirstDecade()
{
    auto w = loadOn(prayers::TwentyMysteries);
    platform::setSelectedPosition(w->cmbMystery, 2);
    QCOMPARE(w->PrayerStep, 7 + 12 * 10);
    QCOMPARE(w->Decade, 1);
    QCOMPARE(w->PointerBead, 61);
    QCOMPARE(where(*w), "Sorrowful Mysteries, decade 1, Our Father");
    QVERIFY2(w->txtMystery->text().startsWith("1. The Agony in the Garden"), qPrintable(w->txtMystery->text()));
    QCOMPARE(w->Moved, prayers::True);
    // The set being prayed, chosen again, leaves the step where it is.
    w->btnNext->click();
    platform::setSelectedPosition(w->cmbMystery, 2);
    QCOMPARE(w->PrayerStep, 7 + 12 * 10 + 1);
    // An earlier set goes back to it.
    platform::setSelectedPosition(w->cmbMystery, 0);
    QCOMPARE(w->PrayerStep, 7);
}

void TestWalkChoice::divineMercyHasNoSets()
{
    auto w = loadOn(prayers::DivineMercy);
    QVERIFY(!w->cmbMystery->isEnabled());
    while (w->PrayerStep != 16)
        w->btnNext->click();
    QCOMPARE(where(*w), "Decade 2, Eternal Father");
    QCOMPARE(w->PointerBead, 3);
    QCOMPARE(w->txtMystery->text(), "Second decade\n\nJesus, have mercy on sinners, and on me a sinner.");
    QVERIFY2(w->txtPray->text().startsWith("Eternal Father, I offer you"), qPrintable(w->txtPray->text()));
    // The list's handler, as the Mysteries of Light would run it, changes nothing.
    platform::setSelectedPosition(w->cmbMystery, 0);
    QCOMPARE(w->PrayerStep, 16);
    QCOMPARE(w->txtMystery->text(), "Second decade\n\nJesus, have mercy on sinners, and on me a sinner.");
}

void TestWalkChoice::aNewLanguageKeepsTheWalk()
{
    auto w = loadOn(prayers::DivineMercy);
    while (w->PrayerStep != 6)
        w->btnNext->click();
    platform::useLanguage("es");
    QTRY_COMPARE(where(*w), "Decena 1, Por su dolorosa Pasión 1 de 10");
    QCOMPARE(w->PrayerStep, 6);
    QCOMPARE(w->txtPray->text(), "Por su dolorosa Pasión, ten misericordia de nosotros y del mundo entero.");
    QCOMPARE(listed(*w), QStringList{"No hay misterios en esta corona"});
    QVERIFY(w->txtMystery->text().startsWith("Primera decena"));
}

void TestWalkChoice::theMysteriesOfLightOnEachWalk_data()
{
    QTest::addColumn<const prayers::Walk*>("walk");
    QTest::addColumn<QStringList>("list");
    QTest::newRow("twenty mysteries") << &prayers::TwentyMysteries << FourSets;
    QTest::newRow("Divine Mercy") << &prayers::DivineMercy << QStringList{"No sets of mysteries in this chaplet"};
}

// Chosen or left on a walk with sets of its own or none, the list stays as
// the walk has it, and the step where it is.
void TestWalkChoice::theMysteriesOfLightOnEachWalk()
{
    QFETCH(const prayers::Walk*, walk);
    QFETCH(QStringList, list);
    auto w = loadOn(*walk);
    while (w->PrayerStep != 30)
        w->btnNext->click();
    const QString shown = w->cmbMystery->currentText();
    const QString mystery = w->txtMystery->text();
    for (const QString& entry : {"The &Mysteries of Light", "The &Mysteries of Light"}) {
        QVERIFY(choose(*w, entry));
        QCOMPARE(listed(*w), list);
        QCOMPARE(w->cmbMystery->currentText(), shown);
        QCOMPARE(w->PrayerStep, 30);
        QCOMPARE(w->txtMystery->text(), mystery);
    }
}

void TestWalkChoice::goesOnOnTheWalkOfThePlace_data()
{
    QTest::addColumn<QString>("placeWalk");
    QTest::addColumn<int>("step");  // where the start goes on
    QTest::addColumn<QString>("where");
    // Sorrowful, the third set of the walk, decade 2, Hail Mary 4.
    QTest::newRow("the same walk") << "twentyMysteries" << 143 << "Sorrowful Mysteries, decade 2, Hail Mary 4 of 10";
    QTest::newRow("another walk's place") << "divineMercy" << 1
                                          << "Sign of the Cross and Apostles' Creed, at the crucifix";
    QTest::newRow("a place of the five decades") << "" << 1 << "Sign of the Cross and Apostles' Creed, at the crucifix";
}

void TestWalkChoice::goesOnOnTheWalkOfThePlace()
{
    QFETCH(QString, placeWalk);
    QFETCH(int, step);
    QFETCH(QString, where);
    settings::Practice practice;
    practice.goOn = true;
    practice.placeKept = true;
    practice.step = "143";
    practice.set = "2";
    practice.day = "10-21-2025";
    practice.placeWalk = placeWalk;
    auto w = loadOn(prayers::TwentyMysteries, practice);
    QCOMPARE(w->PrayerStep, step);
    QCOMPARE(::where(*w), where);
    QCOMPARE(w->cmbMystery->currentIndex(), step == 1 ? 0 : 2);
    // The place kept from then on names its walk.
    w->btnNext->click();
    const QSettings kept(file(), QSettings::IniFormat);
    QCOMPARE(kept.value("place/walk").toString(), "twentyMysteries");
    QCOMPARE(kept.value("place/step").toInt(), step + 1);
}

void TestWalkChoice::rememberedWalk_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<const prayers::Walk*>("walk");
    QTest::newRow("none") << "" << &prayers::FiveDecades;
    QTest::newRow("twenty") << "twentyMysteries" << &prayers::TwentyMysteries;
    QTest::newRow("mercy") << "divineMercy" << &prayers::DivineMercy;
    QTest::newRow("unknown") << "fifteenDecades" << &prayers::FiveDecades;
}

void TestWalkChoice::rememberedWalk()
{
    QFETCH(QString, name);
    QFETCH(const prayers::Walk*, walk);
    if (name == "fifteenDecades")
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names the prayers \"fifteenDecades\""));
    QCOMPARE(&choices::rememberedWalk(name), walk);
}

QTEST_MAIN(TestWalkChoice)
#include "test_walkchoice.moc"
