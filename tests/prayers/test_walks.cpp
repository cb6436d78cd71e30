// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The walks beside the five decades, step by step against references written
// out here: the bead, the prayer, the decade, the set and the position; the
// wrap rules; the texts each step shows; and the new texts in every language.
#include "devotion.h"
#include "luminous.h"
#include "mercy.h"

#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

using prayers::Kept;

// The prayers by their PrayerText index, as the references name them.
enum Prayer : int16_t {
    SignAndCreed = 0,
    OurFather = 1,
    HailMary = 2,
    GloryBe = 3,
    HailHolyQueen = 4,
    Closing = 5,
    // The numbering jumps to 11 here. The six texts from SignAlone to MercyClosing must stay in a
    // row, because newTextsInEveryLanguage subtracts SignAlone to get an index from 0 to 5 into
    // mercy.prayers.
    SignAlone = 11,
    Creed = 12,
    EternalFather = 13,
    Passion = 14,
    HolyGod = 15,
    MercyClosing = 16,
};

// Each decade's large bead and its ten small beads, as the chaplet numbers
// them, and the chain points between decades, in the loop's order.
constexpr int16_t LargeBeads[5] = {61, 3, 2, 1, 5};
// Small bead n of a decade is the first one plus n - 1: decade 3 has the beads 30 to 39.
constexpr int16_t FirstSmallBeads[5] = {10, 20, 30, 40, 50};
// After decade 1 to 5: the points before decades 2 to 5, then back before 1.
constexpr int16_t ChainAfter[5] = {68, 69, 70, 71, 75};

// What one step is expected to give. Kept as bead or decade is met by a lookup that has no value
// or returns Kept itself; set 0 means that the step belongs to no set.
struct Row {
    int16_t step, bead, prayer, decade, set;
    QString where;
};

// Declares the columns that compareStep fetches by name, so names and types must agree in both. To
// be called from a data slot, after the row list is complete.
void addRows(const QList<Row>& rows)
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("bead");
    QTest::addColumn<int>("prayer");
    QTest::addColumn<int>("decade");
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("where");
    // The casts turn int16_t into the int of the columns, as QTest does not accept a value of
    // another type. The row's name carries step and position, so a failure tells where it
    // happened.
    for (const Row& r : rows)
        QTest::addRow("%d %s", r.step, qPrintable(r.where)) << int(r.step) << int(r.bead) << int(r.prayer)
                                                               << int(r.decade) << int(r.set) << r.where;
}

// Fetches from the row being run, so it works only when called from a test slot whose data slot
// used addRows. A failed check leaves this function alone; the slots that call it do nothing
// afterwards.
void compareStep(const prayers::Walk& walk)
{
    QFETCH(int, step);
    QFETCH(int, bead);
    QFETCH(int, prayer);
    QFETCH(int, decade);
    QFETCH(int, set);
    QFETCH(QString, where);
    // Asked first, so that an unknown step fails here and is not taken for one whose lookups
    // merely fall back to Kept or 0.
    QVERIFY(walk.find(int16_t(step)));
    QCOMPARE(walk.beadAt(int16_t(step)).value_or(Kept), bead);
    // -99 is no prayer index, so a step without a prayer cannot match a row.
    QCOMPARE(walk.prayerAt(int16_t(step)).value_or(-99), prayer);
    QCOMPARE(walk.decadeAt(int16_t(step)).value_or(Kept), decade);
    QCOMPARE(walk.setAt(int16_t(step)).value_or(0), set);
    QCOMPARE(QString::fromStdString(walk.whereAt(int16_t(step))), where);
}

// The devotion as the window drives it, on a walk.
struct Prayed : prayers::Devotion {
    // Holds the address of the walk, which must outlive this object; the tests pass the walks of
    // the prayers namespace. The walk is set before its first step is asked for, and the step
    // before its decade is taken.
    explicit Prayed(const prayers::Walk& on)
    {
        walk = &on;
        buildCrlf();
        fillPrayerText();
        fillMercyText();
        fillMysteryText();
        fillLuminousText();
        // A set other than the first, so that twentyMysteriesShowTheSetOfTheStep can see it
        // replaced by the set of step 1.
        whichmystery = 2;
        PrayerStep = walk->first();
        takeDecadeOfStep();
    }
    // Takes the decade after each single move, as the window does, and not just at the target. The
    // step must belong to the walk, or the loop does not end.
    void goTo(int16_t step)
    {
        while (PrayerStep != step) {
            stepForward();
            takeDecadeOfStep();
        }
    }
    QString prayer() const { return QString::fromStdString(*prayerOfStep()); }
    QString mystery() const { return QString::fromStdString(mysteryOfDecade()); }
    QString catalogue(int index) const { return QString::fromStdString(PrayerText[size_t(index)]); }
};

}  // namespace

class TestWalks : public QObject {
    Q_OBJECT
private slots:
    void twentyMysteries_data();
    void twentyMysteries() { compareStep(prayers::TwentyMysteries); }
    void divineMercy_data();
    void divineMercy() { compareStep(prayers::DivineMercy); }
    void wrapRules_data();
    void wrapRules();
    void namedInTheSettings();
    void twentyMysteriesShowTheSetOfTheStep();
    void divineMercyShowsItsOwnTexts();
    void newTextsInEveryLanguage_data();
    void newTextsInEveryLanguage();
};

void TestWalks::twentyMysteries_data()
{
    QList<Row> rows = {
        {1, 66, SignAndCreed, 0, 1, "Sign of the Cross and Apostles' Creed, at the crucifix"},
        {2, 65, OurFather, 0, 1, "Opening prayers, Our Father"},
        {3, 64, HailMary, 0, 1, "Opening prayers, Hail Mary 1 of 3"},
        {4, 63, HailMary, 0, 1, "Opening prayers, Hail Mary 2 of 3"},
        {5, 62, HailMary, 0, 1, "Opening prayers, Hail Mary 3 of 3"},
        {6, 75, GloryBe, 0, 1, "Opening prayers, Glory Be"},
    };
    // In the order they are prayed, which is not that of their numbers: the Luminous Mysteries are
    // set 4 but come second.
    const struct {
        int16_t set;
        QString name;
    } sets[] = {
        {1, "Joyful Mysteries"}, {4, "Luminous Mysteries"}, {2, "Sorrowful Mysteries"}, {3, "Glorious Mysteries"}};
    // Each set takes 5 * 12 = 60 steps: Joyful 7 to 66, Luminous 67 to 126, Sorrowful 127 to 186
    // and Glorious 187 to 246.
    int16_t step = 7;
    for (const auto& set : sets)
        for (int16_t d = 1; d <= 5; ++d) {
            const QString decade = QStringLiteral("%1, decade %2, ").arg(set.name).arg(d);
            rows.append({step++, LargeBeads[d - 1], OurFather, d, set.set, decade + "Our Father"});
            for (int16_t n = 1; n <= 10; ++n)
                rows.append({step++, int16_t(FirstSmallBeads[d - 1] + n - 1), HailMary, d, set.set,
                             decade + QStringLiteral("Hail Mary %1 of 10").arg(n)});
            // Here the Glory Be closes its decade and still counts to it, unlike in the five
            // decades, where it opens the next. After decade 5 it falls on point 75, the same as
            // the opening Glory Be.
            rows.append({step++, ChainAfter[d - 1], GloryBe, d, set.set, decade + "Glory Be"});
        }
    rows.append({247, 67, HailHolyQueen, 0, 3, "Hail, Holy Queen, at the centre medal"});
    rows.append({248, Kept, Closing, Kept, 3, "Closing prayer, at the centre medal"});
    // Checks the count of the loops above: 7 + 4 * 60 = 247, the step written out for the Hail,
    // Holy Queen.
    QCOMPARE(step, 247);
    // Each row looks at its own step only, so a surplus step in the walk would go unnoticed
    // without comparing the sizes.
    QCOMPARE(qsizetype(prayers::TwentyMysteries.steps.size()), rows.size());
    addRows(rows);
}

void TestWalks::divineMercy_data()
{
    QList<Row> rows = {
        {1, 66, SignAlone, 0, 0, "Sign of the Cross, at the crucifix"},
        {2, 65, OurFather, 0, 0, "Opening prayers, Our Father"},
        {3, 64, HailMary, 0, 0, "Opening prayers, Hail Mary"},
        {4, 63, Creed, 0, 0, "Opening prayers, Apostles' Creed"},
    };
    int16_t step = 5;
    // A decade has 11 steps, one large bead and ten small ones, with no Glory Be. The five begin
    // at 5, 16, 27, 38 and 49.
    for (int16_t d = 1; d <= 5; ++d) {
        rows.append(
            {step++, LargeBeads[d - 1], EternalFather, d, 0, QStringLiteral("Decade %1, Eternal Father").arg(d)});
        for (int16_t n = 1; n <= 10; ++n)
            rows.append({step++, int16_t(FirstSmallBeads[d - 1] + n - 1), Passion, d, 0,
                         QStringLiteral("Decade %1, For the sake of his sorrowful Passion %2 of 10").arg(d).arg(n)});
    }
    // All three stay on point 67, so steps 60 to 62 differ only in their position text.
    for (int16_t n = 1; n <= 3; ++n)
        rows.append({step++, 67, HolyGod, 0, 0, QStringLiteral("Holy God %1 of 3, at the centre medal").arg(n)});
    rows.append({step, Kept, MercyClosing, Kept, 0, "Closing prayer, at the centre medal"});
    // The last row uses step without moving it on: 5 + 5 * 11 + 3 = 63.
    QCOMPARE(step, 63);
    QCOMPARE(qsizetype(prayers::DivineMercy.steps.size()), rows.size());
    addRows(rows);
}

void TestWalks::wrapRules_data()
{
    QTest::addColumn<const prayers::Walk*>("walk");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("previous");
    const auto* twenty = &prayers::TwentyMysteries;
    const auto* mercy = &prayers::DivineMercy;
    // Going back from the first step passes over the closing prayer at 248, as in the five
    // decades.
    QTest::newRow("twenty: from the first back to the Hail, Holy Queen") << twenty << 1 << 2 << 247;
    // 66 is the Glory Be of the fifth Joyful decade and 67 the Our Father of the first Luminous
    // one; nothing lies between the sets.
    QTest::newRow("twenty: from one set into the next") << twenty << 66 << 67 << 65;
    QTest::newRow("twenty: the closing prayer, Next begins again") << twenty << 248 << 1 << 247;
    // A number before the first step acts as step 1 does when going back, but going forward it
    // leads to 1 itself.
    QTest::newRow("twenty: no step at 0") << twenty << 0 << 1 << 247;
    // Back from beyond the end lands on the last step, 248, whereas back from 248 gives 247.
    QTest::newRow("twenty: beyond the last") << twenty << 300 << 1 << 248;
    QTest::newRow("mercy: from the first back to the last Holy God") << mercy << 1 << 2 << 62;
    QTest::newRow("mercy: the closing prayer, Next begins again") << mercy << 63 << 1 << 62;
    // 59 is the tenth small bead of decade 5, whose large bead is 49.
    QTest::newRow("mercy: into the Holy God") << mercy << 59 << 60 << 58;
}

void TestWalks::wrapRules()
{
    QFETCH(const prayers::Walk*, walk);
    QFETCH(int, from);
    QFETCH(int, next);
    QFETCH(int, previous);
    QCOMPARE(walk->after(int16_t(from)), next);
    QCOMPARE(walk->before(int16_t(from)), previous);
}

void TestWalks::namedInTheSettings()
{
    QCOMPARE(prayers::walkNamed("fiveDecades"), &prayers::FiveDecades);
    QCOMPARE(prayers::walkNamed("twentyMysteries"), &prayers::TwentyMysteries);
    QCOMPARE(prayers::walkNamed("divineMercy"), &prayers::DivineMercy);
    QCOMPARE(prayers::walkNamed(""), nullptr);
    // The name must match in case too: a capital F finds no walk.
    QCOMPARE(prayers::walkNamed("FiveDecades"), nullptr);
    QCOMPARE(prayers::FiveDecades.sets, prayers::Sets::Chosen);
    QCOMPARE(prayers::TwentyMysteries.sets, prayers::Sets::Own);
    QCOMPARE(prayers::DivineMercy.sets, prayers::Sets::None);
}

// The step's set is the one whose mystery shows, whatever the list held.
void TestWalks::twentyMysteriesShowTheSetOfTheStep()
{
    Prayed w(prayers::TwentyMysteries);
    // The constructor chose set 2; taking the decade of step 1 has put the step's own set in its
    // place.
    QCOMPARE(w.whichmystery, 1);
    QCOMPARE(w.mystery(), QString());
    w.goTo(7);
    QVERIFY2(w.mystery().startsWith("1. The Annunciation"), qPrintable(w.mystery()));
    // 67 opens the Luminous set and two decades of 12 steps follow, which gives 91.
    w.goTo(67 + 12 * 2);  // Luminous, decade 3
    QCOMPARE(w.whichmystery, prayers::Luminous);
    QVERIFY2(w.mystery().startsWith("3. The Proclamation of the Kingdom"), qPrintable(w.mystery()));
    // Ten decades of the Joyful and Luminous sets and four Sorrowful ones come first: 7 + 120 + 48
    // = 175.
    w.goTo(7 + 12 * 10 + 12 * 4);  // Sorrowful, decade 5
    QCOMPARE(w.whichmystery, 2);
    QVERIFY2(w.mystery().startsWith("5. The Crucifixion"), qPrintable(w.mystery()));
    w.goTo(246);  // the Glory Be that closes the last decade of all
    QCOMPARE(w.whichmystery, 3);
    QVERIFY2(w.mystery().startsWith("5. The Crowning of the Blessed Virgin"), qPrintable(w.mystery()));
    QCOMPARE(w.prayer(), w.catalogue(GloryBe));
}

void TestWalks::divineMercyShowsItsOwnTexts()
{
    Prayed w(prayers::DivineMercy);
    // The catalogue keeps the Sign of the Cross and the Creed as one text, parted by a blank line.
    // The chaplet prays them separately, the first part at step 1 and the second at step 4.
    const QStringList signAndCreed = w.catalogue(SignAndCreed).split("\r\n\r\n");
    QCOMPARE(signAndCreed.size(), 2);
    QCOMPARE(w.prayer(), signAndCreed[0]);
    QCOMPARE(w.mystery(), QString());
    w.goTo(4);
    QCOMPARE(w.prayer(), signAndCreed[1]);
    w.goTo(5);
    QVERIFY2(w.prayer().startsWith("Eternal Father, I offer you"), qPrintable(w.prayer()));
    QCOMPARE(w.mystery().section("\r\n", 0, 0), "First decade");
    // 5 + 33 = 38 is the large bead of decade 4, so its first small bead is 39.
    w.goTo(5 + 11 * 3 + 1);  // decade 4, its first small bead
    QVERIFY2(w.prayer().startsWith("For the sake of his sorrowful Passion"), qPrintable(w.prayer()));
    QCOMPARE(w.mystery().section("\r\n", 0, 0), "Fourth decade");
    w.goTo(60);
    QVERIFY2(w.prayer().startsWith("Holy God, Holy Mighty One, Holy Immortal One"), qPrintable(w.prayer()));
    QCOMPARE(w.mystery(), QString());
    w.goTo(63);
    QVERIFY2(w.prayer().startsWith("Eternal God, in whom mercy is endless"), qPrintable(w.prayer()));
    // The set chosen in the list has no part in it.
    w.whichmystery = 3;
    QCOMPARE(w.mystery(), QString());
}

void TestWalks::newTextsInEveryLanguage_data()
{
    QTest::addColumn<QString>("code");
    for (const char* code : {"la", "es", "pt", "it", "fr", "de", "pl"})
        QTest::newRow(code) << code;
}

// Every new text translated, and the position names the set in the language.
void TestWalks::newTextsInEveryLanguage()
{
    QFETCH(QString, code);
    // Filled before a translator is installed, so it holds the English texts to compare with.
    const Prayed english(prayers::DivineMercy);
    // Sorrowful, decade 2, Hail Mary 4; and decade 5, small bead 4.
    constexpr int16_t SorrowfulStep = 7 + 12 * 10 + 12 + 4;
    // Comes to 53, four steps after the large bead of decade 5 at 49.
    constexpr int16_t PassionStep = 5 + 11 * 4 + 4;
    const QString englishWhere = QString::fromStdString(prayers::TwentyMysteries.whereAt(SorrowfulStep));

    // Installing a translator does not hand over its ownership, so the list keeps each one alive
    // while texts are read. If a check returns early, the destructor of QTranslator takes it out
    // of the application.
    std::vector<std::unique_ptr<QTranslator>> translators;
    for (const char* texts : {"beadora", "catalogue", "mercy"}) {
        auto translator = std::make_unique<QTranslator>();
        QVERIFY(translator->load(QStringLiteral(":/i18n/%1_%2.qm").arg(texts, code)));
        QVERIFY(QCoreApplication::installTranslator(translator.get()));
        translators.push_back(std::move(translator));
    }
    // Everything wanted in the language is read between installing and removing the translators,
    // as the texts are made in the language of that moment.
    Prayed translated(prayers::DivineMercy);
    const QString where = QString::fromStdString(prayers::TwentyMysteries.whereAt(SorrowfulStep));
    const QString sorrowful = QString::fromStdString(prayers::setName(2));
    const QString passionWhere = QString::fromStdString(prayers::DivineMercy.whereAt(PassionStep));
    // Removed before the comparisons, so that the last check's new call of whereAt gives English
    // again.
    for (const auto& translator : translators)
        QCoreApplication::removeTranslator(translator.get());

    // Runs from 11 to 16, that is over the indices 0 to 5 of mercy.prayers.
    for (int prayer = SignAlone; prayer <= MercyClosing; ++prayer) {
        const QString ours = QString::fromStdString(english.mercy.prayers[size_t(prayer - SignAlone)]);
        const QString theirs = QString::fromStdString(translated.mercy.prayers[size_t(prayer - SignAlone)]);
        QVERIFY2(!theirs.isEmpty() && theirs != ours, qPrintable(theirs));
    }
    for (size_t decade = 1; decade <= 5; ++decade) {
        const QStringList theirs = QString::fromStdString(translated.mercy.decades[decade]).split("\r\n\r\n");
        QCOMPARE(theirs.size(), 2);
        QVERIFY2(theirs[0] != QString::fromStdString(english.mercy.decades[decade]).section("\r\n", 0, 0),
                 qPrintable(theirs[0]));
    }
    QCOMPARE(englishWhere, "Sorrowful Mysteries, decade 2, Hail Mary 4 of 10");
    // Languages may order the words and numbers differently, so only the set's name has a fixed
    // place, at the front. A '%' left over would mean a placeholder that was not filled.
    QVERIFY2(where.startsWith(sorrowful + ", ") && where.contains('2') && where.contains('4')
                 && where.contains("10") && !where.contains('%'),
             qPrintable(where));
    QVERIFY2(passionWhere.contains('4') && passionWhere.contains('5') && !passionWhere.contains('%')
                 && passionWhere != QString::fromStdString(prayers::DivineMercy.whereAt(PassionStep)),
             qPrintable(passionWhere));
}

QTEST_GUILESS_MAIN(TestWalks)
#include "test_walks.moc"
