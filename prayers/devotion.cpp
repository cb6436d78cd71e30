// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "devotion.h"

#include "luminous.h"

namespace prayers {

// Moves the step counter along the chosen walk's table and looks up what the step shows.
// takeDecadeOfStep copies the step's decade and set into the object, and mysteryOfDecade reads
// them from there, so it has to run after a move and before the text is read.
void Devotion::stepForward()
{
    PrayerStep = walk->after(PrayerStep);
    Moved = True;
}

void Devotion::stepBack()
{
    PrayerStep = walk->before(PrayerStep);
    Moved = True;
}

const std::string* Devotion::prayerOfStep() const
{
    const std::optional<int16_t> prayer = walk->prayerAt(PrayerStep);
    if (!prayer)
        return nullptr;
    const auto index = static_cast<size_t>(*prayer);
    // Prayer indices run on from the catalogue's eleven texts into the chaplet's six: 13 gives
    // mercy.prayers[13 - 11], the third. A walk's table must therefore keep them within 0 to 16.
    return index < PrayerText.size() ? &PrayerText[index] : &mercy.prayers[index - PrayerText.size()];
}

void Devotion::takeDecadeOfStep()
{
    if (const std::optional<int16_t> decade = walk->decadeAt(PrayerStep))
        Decade = *decade;
    if (const std::optional<int16_t> set = walk->setAt(PrayerStep))
        whichmystery = *set;
}

const std::string& Devotion::mysteryOfDecade() const
{
    static const std::string none;
    if (walk->sets == Sets::None)
        return Decade >= 0 && Decade < static_cast<int16_t>(mercy.decades.size()) ? mercy.decades[size_t(Decade)]
                                                                                 : none;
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
