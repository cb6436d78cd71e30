// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// What a screen reader is told after a choice or a key that asks where the
// user is: once, as one announcement, in the language in use.
#include "language.h"
#include "picturesurface.h"
#include "window.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>

namespace {

struct Heard {
    QString name, description;
};
QList<Heard> heard;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* said = event->accessibleInterface();
    if (event->type() == QAccessible::ObjectShow && said && said->role() == QAccessible::Notification)
        heard.append({said->text(QAccessible::Name), said->text(QAccessible::Description)});
}

// The entry of the menu of choices, or of its Zoom submenu, with this text.
QAction* entry(Window& w, const QString& text)
{
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(10, 10), w.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&w, &menuKey);
    for (auto* menu : w.findChildren<QMenu*>()) {
        menu->hide();
        for (QAction* item : menu->actions())
            if (item->text() == text)
                return item;
    }
    return nullptr;
}

}  // namespace

class TestAnswers : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choiceAnswers_data();
    void choiceAnswers();
    void whereAmI_data();
    void whereAmI();
    void newLanguageSaysWhereInIt();

private:
    QTemporaryDir home;
};

void TestAnswers::initTestCase()
{
    QVERIFY(home.isValid());
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QAccessible::installUpdateHandler(hear);
    // The offscreen platform has no screen reader to make its accessibility
    // active; the test stands in for one.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
}

void TestAnswers::init()
{
    heard.clear();
}

void TestAnswers::cleanup()
{
    platform::useLanguage(platform::English);
}

void TestAnswers::choiceAnswers_data()
{
    // The entries chosen one after another; what the last one said.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("zoom in") << QStringList{"Zoom &in"} << "" << "125 %";
    // The offscreen screen of 800 x 800 pixels has no room for 150 %.
    QTest::newRow("zoom in beyond the screen")
        << QStringList{"Zoom &in", "Zoom &in"} << "" << "Lowered to 130 % to fit the screen";
    QTest::newRow("zoom back") << QStringList{"Zoom &in", "&Actual size"} << "" << "100 %";
    // The set of the day, Sorrowful, said with the sets, once.
    QTest::newRow("the Mysteries of Light")
        << QStringList{"The &Mysteries of Light"} << "Four sets of mysteries" << "Sorrowful Mysteries";
    QTest::newRow("the Mysteries of Light left")
        << QStringList{"The &Mysteries of Light", "The &Mysteries of Light"} << "Three sets of mysteries"
        << "Sorrowful Mysteries";
    QTest::newRow("going on") << QStringList{"&Go on where I stopped"} << "" << "The place will be kept";
    QTest::newRow("going on left") << QStringList{"&Go on where I stopped", "&Go on where I stopped"} << ""
                                   << "The place will not be kept";
}

void TestAnswers::choiceAnswers()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QString, description);
    auto w = openWindow();
    qsizetype before = 0;
    for (const QString& text : entries) {
        QAction* item = entry(*w, text);
        QVERIFY2(item, qPrintable(text));
        before = heard.size();
        item->trigger();
    }
    // One announcement for the last choice: the list's own, of a set
    // selected anew, is left to the choice.
    QCOMPARE(heard.size(), before + 1);
    QCOMPARE(heard.last().name, name);
    QCOMPARE(heard.last().description, description);
}

void TestAnswers::whereAmI_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("mystery");
    QTest::newRow("the first prayer") << 0 << "Sign of the Cross and Apostles' Creed, at the crucifix" << false;
    QTest::newRow("in the first decade") << 6 << "Decade 1, Our Father" << true;
}

void TestAnswers::whereAmI()
{
    QFETCH(int, steps);
    QFETCH(QString, where);
    QFETCH(bool, mystery);
    auto w = openWindow();
    for (int i = 0; i < steps; ++i)
        w->btnNext->click();
    heard.clear();
    QTest::keyClick(w.get(), Qt::Key_F6);
    QCOMPARE(heard.size(), 1);
    QCOMPARE(heard.last().name, where);
    const QString prayer = w->txtPray->accessibleName().isEmpty() ? w->txtPray->text() : w->txtPray->accessibleName();
    QVERIFY(heard.last().description.startsWith(prayer.left(20)));
    QCOMPARE(heard.last().description.contains("1. The Agony in the Garden"), mystery);
    // Where am I moves nothing.
    QCOMPARE(w->PrayerStep, int16_t(steps + 1));
}

void TestAnswers::newLanguageSaysWhereInIt()
{
    auto w = openWindow();
    QCoreApplication::processEvents();
    heard.clear();
    QAction* spanish = entry(*w, QString::fromUtf8("E&spañol"));
    QVERIFY(spanish);
    spanish->trigger();
    // Once the window has shown itself in the language.
    const auto said = [] {
        return std::count_if(heard.begin(), heard.end(),
                             [](const Heard& h) { return h.name.startsWith(QString::fromUtf8("Español. ")); });
    };
    QTRY_COMPARE(said(), 1);
    QCOMPARE(heard.last().name, QString::fromUtf8("Español. ") + w->Pic->accessibleDescription());
    QVERIFY2(w->Pic->accessibleDescription().startsWith(QString::fromUtf8("Señal de la cruz")),
             qPrintable(w->Pic->accessibleDescription()));
    QVERIFY(heard.last().description.startsWith(QString::fromUtf8("En el nombre del Padre")));
}

QTEST_MAIN(TestAnswers)
#include "test_answers.moc"
