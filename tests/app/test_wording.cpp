// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The traditional wording, chosen in the window's menu: the older prayers in
// the languages that have them, shown at once and after a change of language,
// remembered in the settings file; greyed, with its reason, in the languages
// of one wording.
#include "window.h"
#include "language.h"
#include "picturesurface.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The wording's entry, the menu opened as the Menu key opens it.
QAction* wording(Window& w)
{
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &menuKey);
    auto* menu = w.findChild<QMenu*>(QStringLiteral("choices"));
    menu->hide();
    // The last of the ways of praying, before the group of what is prayed on
    // the beads.
    const QList<QAction*> items = menu->actions();
    qsizetype last = items.size() - 1;
    while (!items[last]->isSeparator())
        --last;
    return items[last - 1];
}

// Loaded and walked to a step: the Creed is the first, the Our Father the
// second.
std::unique_ptr<Window> loadAt(int step, const settings::Practice& practice = {})
{
    auto w = std::make_unique<Window>();
    w->clock = [] { return calendar::LocalDateTime{2025, 10, 21, 9, 30, 0}; };
    w->practice = practice;
    w->Form_Load();
    while (w->PrayerStep != step)
        w->btnNext->click();
    return w;
}

}  // namespace

class TestWording : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void entryInEachLanguage_data();
    void entryInEachLanguage();
    void chosenInTheMenu();
    void followsAChangeOfLanguage();

private:
    QTemporaryDir home;
};

void TestWording::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
}

void TestWording::cleanup()
{
    platform::useLanguage(platform::English);
    QFile::remove(settings::path());
}

void TestWording::entryInEachLanguage_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enabled");
    // A step whose prayer differs where the wordings do, and words of today's
    // wording and of the older one there.
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("today");
    QTest::addColumn<QString>("older");
    QTest::newRow("en") << "en" << "&Traditional wording: this language has only one" << false << 2
                        << "who art in heaven" << "who art in heaven";
    QTest::newRow("la") << "la" << "Verba &tradita: haec lingua unam tantum formam habet" << false << 2
                        << "qui es in caelis" << "qui es in caelis";
    QTest::newRow("es") << "es" << "Te&xto tradicional" << true << 2 << "perdona nuestras ofensas"
                        << "perdónanos nuestras deudas";
    QTest::newRow("pt") << "pt" << "Te&xto tradicional" << true << 1 << "desceu à mansão dos mortos"
                        << "desceu aos infernos";
    QTest::newRow("it") << "it" << "Testo &tradizionale" << true << 2 << "non abbandonarci alla tentazione"
                        << "non ci indurre in tentazione";
    QTest::newRow("fr") << "fr" << "Texte &traditionnel" << true << 2 << "ne nous laisse pas entrer en tentation"
                        << "ne nous laissez pas succomber";
    QTest::newRow("de") << "de" << "&Traditioneller Wortlaut" << true << 2 << "Vater unser im Himmel"
                        << "Vater unser, der du bist im Himmel";
    QTest::newRow("pl") << "pl" << "Tradycyjne &brzmienie: ten język ma tylko jedno" << false << 2
                        << "któryś jest w niebie" << "któryś jest w niebie";
}

// The entry in each language, and the prayer a window started without the
// choice and with it shows.
void TestWording::entryInEachLanguage()
{
    QFETCH(QString, code);
    QFETCH(QString, entry);
    QFETCH(bool, enabled);
    QFETCH(int, step);
    QFETCH(QString, today);
    QFETCH(QString, older);
    platform::useLanguage(code);
    auto w = loadAt(step);
    QAction* choice = wording(*w);
    QCOMPARE(choice->text(), entry);
    QCOMPARE(choice->isEnabled(), enabled);
    QVERIFY(!choice->isChecked());
    QVERIFY2(w->txtPray->text().contains(today), qPrintable(w->txtPray->text()));
    settings::Practice traditional;
    traditional.traditional = true;
    auto chosen = loadAt(step, traditional);
    QVERIFY2(chosen->txtPray->text().contains(older), qPrintable(chosen->txtPray->text()));
    QVERIFY(wording(*chosen)->isChecked());
}

// Chosen and left in the menu: the prayer shown changes at once, the step,
// the mystery and the pointer stay, and the choice is remembered.
void TestWording::chosenInTheMenu()
{
    platform::useLanguage(QStringLiteral("de"));
    auto w = loadAt(2);
    // The Glory Be, with the first decade's mystery.
    for (int i = 0; i < 4; ++i)
        w->btnNext->click();
    const int16_t step = w->PrayerStep;
    const QString mystery = w->txtMystery->text();
    const QImage picture = w->Pic->image();
    const QString today = w->txtPray->text();
    while (w->PrayerStep != 2)
        w->btnPrevious->click();
    QVERIFY(w->txtPray->text().startsWith(QStringLiteral("Vater unser im Himmel")));

    wording(*w)->trigger();
    QVERIFY2(w->txtPray->text().startsWith(QStringLiteral("Vater unser, der du bist im Himmel")),
             qPrintable(w->txtPray->text()));
    QCOMPARE(QSettings(settings::path(), QSettings::IniFormat).value(settings::WordingKey).toString(), "true");
    QCOMPARE(w->PrayerStep, 2);
    while (w->PrayerStep != step)
        w->btnNext->click();
    QCOMPARE(w->txtMystery->text(), mystery);
    QCOMPARE(w->Pic->image(), picture);
    // The Glory Be is the older one too.
    QVERIFY2(w->txtPray->text() != today, qPrintable(today));

    wording(*w)->trigger();
    QCOMPARE(w->txtPray->text(), today);
    QCOMPARE(QSettings(settings::path(), QSettings::IniFormat).value(settings::WordingKey).toString(), "false");
}

// With the choice made, a change of language shows the new language's older
// wording, and English as it always is.
void TestWording::followsAChangeOfLanguage()
{
    auto english = loadAt(2);
    const QString ourFather = english->txtPray->text();
    settings::Practice traditional;
    traditional.traditional = true;
    auto w = loadAt(2, traditional);
    QCOMPARE(w->txtPray->text(), ourFather);
    platform::useLanguage(QStringLiteral("it"));
    QTRY_VERIFY2(w->txtPray->text().contains(QStringLiteral("come noi li rimettiamo")), qPrintable(w->txtPray->text()));
    platform::useLanguage(QStringLiteral("es"));
    QTRY_VERIFY2(w->txtPray->text().contains(QStringLiteral("perdónanos nuestras deudas")),
                 qPrintable(w->txtPray->text()));
    platform::useLanguage(platform::English);
    QTRY_COMPARE(w->txtPray->text(), ourFather);
}

QTEST_MAIN(TestWording)
#include "test_wording.moc"
