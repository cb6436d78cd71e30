// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "devotion.h"

#include "luminous.h"

namespace prayers {

namespace {

constexpr int16_t SignOfTheCross = 0;
constexpr int16_t OurFather = 1;
constexpr int16_t HailMary = 2;
constexpr int16_t GloryBe = 3;
constexpr int16_t HailHolyQueen = 4;
constexpr int16_t ClosingPrayer = 5;

// Steps 6 to 65 repeat every twelve steps: Glory Be, Our Father, ten Hail Marys.
constexpr int16_t FirstDecadeStep = 6;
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
        const int k = (step - FirstDecadeStep) % DecadeLength;
        return k == 0 ? GloryBe : k == 1 ? OurFather : HailMary;
    }
    if (step == LastBeadStep)
        return HailHolyQueen;
    if (step == ClosingStep)
        return ClosingPrayer;
    return std::nullopt;
}

std::optional<int16_t> Devotion::decadeAt(int16_t step)
{
    if (step >= 1 && step < FirstDecadeStep)
        return 0;
    if (inDecades(step))
        return static_cast<int16_t>((step - FirstDecadeStep) / DecadeLength + 1);
    if (step == LastBeadStep)
        return 0;
    return std::nullopt;
}

std::string Devotion::whereAt(int16_t step)
{
    if (step == 1)
        return "Sign of the Cross and Apostles' Creed, at the crucifix";
    if (step == 2)
        return "Opening prayers, Our Father";
    if (step >= 3 && step <= 5)
        return "Opening prayers, Hail Mary " + std::to_string(step - 2) + " of 3";
    if (inDecades(step)) {
        const int k = (step - FirstDecadeStep) % DecadeLength;
        const std::string decade = std::to_string((step - FirstDecadeStep) / DecadeLength + 1);
        if (k == 0)
            return "Glory Be, before decade " + decade;
        if (k == 1)
            return "Decade " + decade + ", Our Father";
        return "Decade " + decade + ", Hail Mary " + std::to_string(k - 1) + " of 10";
    }
    if (step == LastBeadStep)
        return "Hail, Holy Queen, at the centre medal";
    if (step == ClosingStep)
        return "Closing prayer, at the centre medal";
    return {};
}

void Devotion::stepForward()
{
    PrayerStep += 1;
    Moved = True;
    if (PrayerStep > ClosingStep)
        PrayerStep = 1;
    else if (PrayerStep > LastBeadStep)
        PrayerStep = ClosingStep;
}

void Devotion::stepBack()
{
    PrayerStep -= 1;
    Moved = True;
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
    whichmystery = setAtPosition(position, withLight);
}

}  // namespace prayers
