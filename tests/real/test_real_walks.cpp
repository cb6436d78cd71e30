// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The walks beside the five decades in the real program: each chosen by
// keyboard in the menu and remembered for the next start, each walked whole
// with the pointer's bead on the screen checked at every decade's first step
// against the same window drawn in memory, and going on where one stopped
// inside the third set of the twenty mysteries.
#include "beadora.h"
#include "picturesurface.h"
#include "realprogram.h"

#include <QDir>
#include <QSettings>
#include <QTest>

namespace {

// On a bare X server the client area sits where the window asks, (8, 24);
// the picture lies inside the surface's one-pixel frame at (12, 12).
const QPoint PictureOnScreen(8 + 12 + 1, 24 + 12 + 1);

// Each decade's large bead, as the chaplet numbers them.
const int LargeBeads[5] = {61, 3, 2, 1, 5};

// A settings file of its own, and a clock on Tuesday 21 October 2025, whose
// set of the day is the Sorrowful.
class Home {
public:
    explicit Home(const QByteArray& content = {})
    {
        QDir().mkpath(home.filePath("beadora"));
        if (!content.isEmpty())
            writeTextFile(path(), content);
    }
    QString path() const { return home.filePath("beadora/beadora.conf"); }
    QString value(const QString& key) const { return QSettings(path(), QSettings::IniFormat).value(key).toString(); }
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = fakedClock("UTC", "@2025-10-21 12:00:00");
        env.insert("XDG_CONFIG_HOME", home.path());
        return env;
    }

private:
    QTemporaryDir home;
};

QString place(RealProgram& program)
{
    return program.node([](const QJsonObject& n) { return n.value("name").toString() == "Chaplet"; })
        .value("description")
        .toString();
}

QStringList listed(RealProgram& program)
{
    QStringList names;
    for (const QJsonValue& node : program.controls())
        if (node.toObject().value("role").toString() == "list item")
            names << node.toObject().value("name").toString();
    return names;
}

bool menuIsOpen(const Desktop& desktop, RealProgram& program)
{
    return desktop.search({"--all", "--onlyvisible", "--pid", QString::number(program.pid()), "--name", ".*"}).size()
        > 1;
}

// What shows that a start is on the walk: on a Tuesday the five decades
// list three sets, the Sorrowful shown; the twenty mysteries four, from the
// Joyful; the Divine Mercy chaplet its own first place and no sets.
bool onWalk(RealProgram& p, const QString& walk)
{
    const QString set = p.node("combo box").value("name").toString();
    if (walk == "twentyMysteries")
        return set == "Joyful Mysteries" && listed(p).size() == 4;
    if (walk == "divineMercy")
        return place(p) == "Sign of the Cross, at the crucifix" && set == "No sets of mysteries in this chaplet";
    return set == "Sorrowful Mysteries" && listed(p).size() == 3;
}

// The window drawn in memory, walked as the program is.
struct Reference : Beadora {
    using Beadora::PrayerStep;
    using Chaplet::PointerBead;
    QImage picture() const
    {
        QImage image = Pic->image().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1);
        return image;
    }
};

bool screenShows(const Desktop& desktop, const QImage& picture)
{
    const QImage shot = desktop.screenshot().convertToFormat(QImage::Format_RGB32);
    return shot.copy(QRect(PictureOnScreen, picture.size())) == picture;
}

}  // namespace

class TestRealWalks : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { SKIP_WITHOUT_NEEDED_TOOLS(); }
    void chosenByKeyboardAndRemembered_data();
    void chosenByKeyboardAndRemembered();
    void walkedWhole_data();
    void walkedWhole();
    void goesOnInTheThirdSet();
};

void TestRealWalks::chosenByKeyboardAndRemembered_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("keys");  // in the open menu, whose last group is the walks
    QTest::addColumn<QString>("walk");
    QTest::newRow("the Divine Mercy chaplet, Shift+F10") << "shift+F10" << "Up" << "divineMercy";
    QTest::newRow("all twenty mysteries, the Menu key") << "Menu" << "Up Up" << "twentyMysteries";
}

void TestRealWalks::chosenByKeyboardAndRemembered()
{
    QFETCH(QString, opener);
    QFETCH(QString, keys);
    QFETCH(QString, walk);
    Desktop desktop;
    QVERIFY(desktop.isReady());
    Home home;
    {
        RealProgram program(desktop, home.environment());
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitForControls());
        QVERIFY(program.waitFor([](RealProgram& p) { return onWalk(p, "fiveDecades"); }));
        program.key("alt+n");
        QVERIFY(program.waitFor([](RealProgram& p) { return place(p) == "Opening prayers, Our Father"; }));
        program.key(opener);
        QVERIFY(program.waitFor([&](RealProgram& p) { return menuIsOpen(desktop, p); }));
        for (const QString& key : keys.split(' '))
            program.key(key);
        program.key("Return");
        // A fresh start of the walk chosen.
        QVERIFY(program.waitFor([&](RealProgram& p) { return onWalk(p, walk); }));
        QVERIFY(place(program).startsWith("Sign of the Cross"));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QCOMPARE(home.value("walk"), walk);
    RealProgram again(desktop, home.environment());
    QVERIFY(again.waitForWindow());
    QVERIFY(again.waitFor([&](RealProgram& p) { return onWalk(p, walk); }));
    again.key("Escape");
    QCOMPARE(again.waitForExit(), 0);
}

void TestRealWalks::walkedWhole_data()
{
    QTest::addColumn<QString>("walk");
    QTest::addColumn<int>("decades");  // first steps of a decade on the way
    QTest::newRow("all twenty mysteries") << "twentyMysteries" << 20;
    QTest::newRow("the Divine Mercy chaplet") << "divineMercy" << 5;
}

// Every decade's first step shows the pointer on its large bead, pixel for
// pixel as the window in memory draws it; Next from the last step begins the
// walk again.
void TestRealWalks::walkedWhole()
{
    QFETCH(QString, walk);
    QFETCH(int, decades);
    const prayers::Walk* steps = prayers::walkNamed(walk.toStdString());
    QVERIFY(steps);
    Reference reference;
    reference.walk = steps;
    reference.Form_Load();

    Desktop desktop;
    QVERIFY(desktop.isReady());
    Home home("[General]\nwalk=" + walk.toLatin1() + "\n");
    RealProgram program(desktop, home.environment());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitFor([&](RealProgram&) { return screenShows(desktop, reference.picture()); }));

    // To each decade's first step in one burst of keys, then to the last.
    QList<int> targets;
    int16_t decade = 0;
    for (const prayers::Step& step : steps->steps) {
        if (step.decade > 0 && step.decade != decade)
            targets << step.number;
        if (step.decade != prayers::Kept)
            decade = step.decade;
    }
    QCOMPARE(targets.size(), decades);
    targets << steps->last() << steps->first();
    for (const int target : targets) {
        int presses = 0;
        do {
            reference.btnNext->click();
            ++presses;
        } while (reference.PrayerStep != target);
        desktop.run("xdotool", QStringList{"key", "--delay", "0"} + QStringList(presses, "alt+n"));
        const QString where = QString::fromStdString(steps->whereAt(int16_t(target)));
        QVERIFY2(program.waitFor([&](RealProgram& p) { return place(p) == where; }), qPrintable(where));
        if (const prayers::Step* step = steps->find(int16_t(target)); step->decade > 0)
            QCOMPARE(reference.PointerBead, LargeBeads[step->decade - 1]);
        QVERIFY2(program.waitFor([&](RealProgram&) { return screenShows(desktop, reference.picture()); }),
                 qPrintable(where));
    }
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

// Inside the Sorrowful set, the third of the twenty mysteries: a start on the
// same day goes on there, the list and the mystery with it; with the other
// walk chosen since, the start is at that walk's first prayer.
void TestRealWalks::goesOnInTheThirdSet()
{
    Desktop desktop;
    QVERIFY(desktop.isReady());
    Home home("[General]\nwalk=twentyMysteries\ngoOnWhereStopped=true\n");
    const QString where = "Sorrowful Mysteries, decade 2, Hail Mary 4 of 10";
    {
        RealProgram program(desktop, home.environment());
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitForControls());
        desktop.run("xdotool", QStringList{"key", "--delay", "0"} + QStringList(142, "alt+n"));
        QVERIFY(program.waitFor([&](RealProgram& p) { return place(p) == where; }));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    QCOMPARE(home.value("place/step"), "143");
    QCOMPARE(home.value("place/walk"), "twentyMysteries");
    {
        RealProgram program(desktop, home.environment());
        QVERIFY(program.waitForWindow());
        QVERIFY(program.waitFor([&](RealProgram& p) { return place(p) == where; }));
        QCOMPARE(program.node("combo box").value("name").toString(), "Sorrowful Mysteries");
        QVERIFY2(program.mystery().startsWith("2. The Scourging at the Pillar"), qPrintable(program.mystery()));
        program.key("alt+n");
        QVERIFY(program.waitFor([](RealProgram& p) {
            return place(p) == "Sorrowful Mysteries, decade 2, Hail Mary 5 of 10";
        }));
        program.key("Escape");
        QCOMPARE(program.waitForExit(), 0);
    }
    {
        QSettings file(home.path(), QSettings::IniFormat);
        file.setValue("walk", "divineMercy");
    }
    RealProgram program(desktop, home.environment());
    QVERIFY(program.waitForWindow());
    QVERIFY(program.waitFor([](RealProgram& p) { return onWalk(p, "divineMercy"); }));
    program.key("Escape");
    QCOMPARE(program.waitForExit(), 0);
}

QTEST_MAIN(TestRealWalks)
#include "test_real_walks.moc"
