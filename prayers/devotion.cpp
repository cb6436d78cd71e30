// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "devotion.h"

#include "luminous.h"

#include <QCoreApplication>

namespace prayers {

namespace {

// Turns a step number into its prayer, its decade and its spoken place, and moves the step
// counter. The steps are 1 to 66 and then 100; prayerAt, decadeAt and whereAt depend on the step
// alone and must agree on that layout. Moving the counter leaves Decade as it was:
// takeDecadeOfStep has to follow a move before mysteryOfDecade gives the mystery for the new step.
// These constants are indexes into PrayerText, in the order fillPrayerText uses.
constexpr int16_t SignOfTheCross = 0;
constexpr int16_t OurFather = 1;
constexpr int16_t HailMary = 2;
constexpr int16_t GloryBe = 3;
constexpr int16_t HailHolyQueen = 4;
constexpr int16_t ClosingPrayer = 5;

// Steps 6 to 65 repeat every twelve steps: Glory Be, Our Father, ten Hail Marys.
constexpr int16_t FirstDecadeStep = 6;
// Five times twelve steps from 6 on end at 65, just before LastBeadStep.
constexpr int16_t DecadeLength = 12;

bool inDecades(int16_t step)
{
    return step >= FirstDecadeStep && step < LastBeadStep;
}

}  // namespace

std::optional<int16_t> Devotion::prayerAt(int16_t step)
{
    if (step == 1)
        return SignOfTheCross;
    if (step == 2)
        return OurFather;
    if (step >= 3 && step <= 5)
        return HailMary;
    if (inDecades(step)) {
        // The place within the decade: step 18 gives 0, Glory Be; 19 gives 1, Our Father; 20 to 29
        // give 2 to 11, the Hail Marys.
        const int k = (step - FirstDecadeStep) % DecadeLength;
        return k == 0 ? GloryBe : k == 1 ? OurFather : HailMary;
    }
    if (step == LastBeadStep)
        return HailHolyQueen;
    if (step == ClosingStep)
        return ClosingPrayer;
    return std::nullopt;
}

// 0 and nothing differ: 0 clears the mystery, nothing leaves the current one in place.
std::optional<int16_t> Devotion::decadeAt(int16_t step)
{
    if (step >= 1 && step < FirstDecadeStep)
        return 0;
    // Step 17 gives 11 / 12 + 1 = 1 and step 18 gives 2, so a Glory Be counts to the decade it
    // opens.
    if (inDecades(step))
        return static_cast<int16_t>((step - FirstDecadeStep) / DecadeLength + 1);
    if (step == LastBeadStep)
        return 0;
    return std::nullopt;
}

std::string Devotion::whereAt(int16_t step)
{
    // Spoken by a screen reader after every step; whole sentences, so that a
    // translation may order them as its language does.
    QString where;
    if (step == 1) {
        where = QCoreApplication::translate("Devotion", "Sign of the Cross and Apostles' Creed, at the crucifix");
    } else if (step == 2) {
        where = QCoreApplication::translate("Devotion", "Opening prayers, Our Father");
    } else if (step >= 3 && step <= 5) {
        //: %1 is the Hail Mary's place among the three, 1 to 3.
        where = QCoreApplication::translate("Devotion", "Opening prayers, Hail Mary %1 of 3").arg(step - 2);
    } else if (inDecades(step)) {
        const int k = (step - FirstDecadeStep) % DecadeLength;
        const int decade = (step - FirstDecadeStep) / DecadeLength + 1;
        if (k == 0)
            //: %1 is the decade that follows, 1 to 5.
            where = QCoreApplication::translate("Devotion", "Glory Be, before decade %1").arg(decade);
        else if (k == 1)
            //: %1 is the decade, 1 to 5.
            where = QCoreApplication::translate("Devotion", "Decade %1, Our Father").arg(decade);
        else
            //: %1 is the decade, 1 to 5; %2 the Hail Mary's place in it, 1 to 10.
            where = QCoreApplication::translate("Devotion", "Decade %1, Hail Mary %2 of 10").arg(decade).arg(k - 1);
    } else if (step == LastBeadStep) {
        where = QCoreApplication::translate("Devotion", "Hail, Holy Queen, at the centre medal");
    } else if (step == ClosingStep) {
        where = QCoreApplication::translate("Devotion", "Closing prayer, at the centre medal");
    }
    // Still empty for a value that is not a step.
    return where.toStdString();
}

void Devotion::stepForward()
{
    PrayerStep += 1;
    Moved = True;
    // Tested first, because 101 is also above LastBeadStep: 100 goes on to 1, while 66 becomes 67
    // and then 100.
    if (PrayerStep > ClosingStep)
        PrayerStep = 1;
    else if (PrayerStep > LastBeadStep)
        PrayerStep = ClosingStep;
}

void Devotion::stepBack()
{
    PrayerStep -= 1;
    Moved = True;
    // Back from step 1 leads to 66, not to the closing prayer; from 100 the counter reaches 99 and
    // falls to 66 as well.
    if (PrayerStep < 1)
        PrayerStep = LastBeadStep;
    else if (PrayerStep > LastBeadStep && PrayerStep < ClosingStep)
        PrayerStep = LastBeadStep;
}

const std::string* Devotion::prayerOfStep() const
{
    const std::optional<int16_t> prayer = prayerAt(PrayerStep);
    return prayer ? &PrayerText[static_cast<size_t>(*prayer)] : nullptr;
}

void Devotion::takeDecadeOfStep()
{
    if (const std::optional<int16_t> decade = decadeAt(PrayerStep))
        Decade = *decade;
}

const std::string& Devotion::mysteryOfDecade() const
{
    // Static, so that the reference returned stays valid after the call.
    static const std::string none;
    if (whichmystery < 0 || whichmystery >= static_cast<int16_t>(MysteryText.size()))
        return none;
    const auto& set = MysteryText[static_cast<size_t>(whichmystery)];
    if (Decade < 0 || Decade >= static_cast<int16_t>(set.size()))
        return none;
    return set[static_cast<size_t>(Decade)];
}

void Devotion::chooseSet(int16_t position)
{
    // Position 1 gives set 4 with the Luminous set listed, set 2 without.
    whichmystery = setAtPosition(position, withLight);
}

}  // namespace prayers
