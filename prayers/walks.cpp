// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The walks beside the five decades, on the same beads: all twenty mysteries
// in one sitting, and the Divine Mercy chaplet.
#include "walk.h"

#include "beads.h"
#include "luminous.h"
#include "mercy.h"

#include <QCoreApplication>

namespace prayers {

namespace {

// A table built one step after another, numbered from 1 on.
template <size_t Size>
struct Table {
    std::array<Step, Size> steps{};
    size_t at = 0;
    constexpr void add(int16_t bead, int16_t prayer, int16_t decade, const char* where, int16_t first = 0,
                       int16_t second = 0, int16_t set = 0)
    {
        steps[at] = Step{int16_t(at + 1), bead, prayer, decade, where, first, second, set};
        ++at;
    }
};

constexpr const char* OpeningGloryBe = QT_TRANSLATE_NOOP("Walks", "Opening prayers, Glory Be");
//: %1 is the set of mysteries, %2 the decade, 1 to 5.
constexpr const char* SetOurFather = QT_TRANSLATE_NOOP("Walks", "%1, decade %2, Our Father");
//: %1 is the set of mysteries, %2 the decade, 1 to 5; %3 the Hail Mary's place in it, 1 to 10.
constexpr const char* SetHailMary = QT_TRANSLATE_NOOP("Walks", "%1, decade %2, Hail Mary %3 of 10");
//: %1 is the set of mysteries, %2 the decade, 1 to 5, that the Glory Be closes.
constexpr const char* SetGloryBe = QT_TRANSLATE_NOOP("Walks", "%1, decade %2, Glory Be");

// The sets in the order of the life of Christ.
constexpr std::array<int16_t, 4> SetsInTurn = {1, Luminous, 2, 3};

// Each decade's Glory Be closes it on the chain point that leads into the
// next decade; the last one's leads round into the first again, for the
// next set.
constexpr std::array<Step, 248> twentyMysteries()
{
    Table<248> t;
    t.add(Pendant[0], SignOfTheCross, 0, AtTheCrucifix, 0, 0, SetsInTurn[0]);
    t.add(Pendant[1], OurFather, 0, OpeningOurFather, 0, 0, SetsInTurn[0]);
    for (int16_t n = 1; n <= 3; ++n)
        t.add(Pendant[size_t(n) + 1], HailMary, 0, OpeningHailMary, n, 0, SetsInTurn[0]);
    t.add(Decades[0].gloryBe, GloryBe, 0, OpeningGloryBe, 0, 0, SetsInTurn[0]);
    for (const int16_t set : SetsInTurn)
        for (int16_t decade = 1; decade <= 5; ++decade) {
            const DecadeBeads& beads = Decades[size_t(decade) - 1];
            t.add(beads.ourFather, OurFather, decade, SetOurFather, decade, 0, set);
            for (int16_t n = 1; n <= 10; ++n)
                t.add(int16_t(beads.firstHailMary + n - 1), HailMary, decade, SetHailMary, decade, n, set);
            t.add(Decades[size_t(decade) % 5].gloryBe, GloryBe, decade, SetGloryBe, decade, 0, set);
        }
    t.add(Medal, HailHolyQueen, 0, AtTheMedal, 0, 0, SetsInTurn.back());
    // Reached only from the Hail, Holy Queen: its pointer stays.
    t.add(Kept, ClosingPrayer, Kept, Closing, 0, 0, SetsInTurn.back());
    return t.steps;
}

constexpr const char* MercyAtTheCrucifix = QT_TRANSLATE_NOOP("Walks", "Sign of the Cross, at the crucifix");
constexpr const char* OpeningHailMaryAlone = QT_TRANSLATE_NOOP("Walks", "Opening prayers, Hail Mary");
constexpr const char* OpeningCreed = QT_TRANSLATE_NOOP("Walks", "Opening prayers, Apostles' Creed");
//: %1 is the decade, 1 to 5.
constexpr const char* DecadeEternalFather = QT_TRANSLATE_NOOP("Walks", "Decade %1, Eternal Father");
//: %1 is the decade, 1 to 5; %2 the small bead's place in it, 1 to 10.
constexpr const char* DecadePassion =
    QT_TRANSLATE_NOOP("Walks", "Decade %1, For the sake of his sorrowful Passion %2 of 10");
//: %1 is the prayer's place among the three, 1 to 3.
constexpr const char* HolyGodAtTheMedal = QT_TRANSLATE_NOOP("Walks", "Holy God %1 of 3, at the centre medal");

constexpr std::array<Step, 63> divineMercy()
{
    Table<63> t;
    t.add(Pendant[0], SignOfTheCrossAlone, 0, MercyAtTheCrucifix);
    t.add(Pendant[1], OurFather, 0, OpeningOurFather);
    t.add(Pendant[2], HailMary, 0, OpeningHailMaryAlone);
    t.add(Pendant[3], ApostlesCreedAlone, 0, OpeningCreed);
    for (int16_t decade = 1; decade <= 5; ++decade) {
        const DecadeBeads& beads = Decades[size_t(decade) - 1];
        t.add(beads.ourFather, EternalFather, decade, DecadeEternalFather, decade);
        for (int16_t n = 1; n <= 10; ++n)
            t.add(int16_t(beads.firstHailMary + n - 1), SorrowfulPassion, decade, DecadePassion, decade, n);
    }
    for (int16_t n = 1; n <= 3; ++n)
        t.add(Medal, HolyGod, 0, HolyGodAtTheMedal, n);
    t.add(Kept, MercyClosingPrayer, Kept, Closing);
    return t.steps;
}

constexpr std::array<Step, 248> TwentyMysterySteps = twentyMysteries();
constexpr std::array<Step, 63> DivineMercySteps = divineMercy();
// Every entry of the tables filled.
static_assert(TwentyMysterySteps.back().number == 248 && DivineMercySteps.back().number == 63);

}  // namespace

constinit const Walk TwentyMysteries{TwentyMysterySteps, "twentyMysteries", Sets::Own, "Walks"};
constinit const Walk DivineMercy{DivineMercySteps, "divineMercy", Sets::None, "Walks"};

}  // namespace prayers
