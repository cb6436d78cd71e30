// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The step sequence that walks the devotion one prayer at a time: the step
// counter, moved along a walk's table, and the mystery shown for the chosen
// set.
#pragma once

#include "catalogue.h"
#include "mercy.h"
#include "walk.h"

#include <cstdint>
#include <optional>
#include <string>

namespace prayers {

// Booleans are held in 16-bit Integers.
inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;

class Devotion : public Catalogue {
public:
    int16_t whichmystery = 0;  // 1 Joyful, 2 Sorrowful, 3 Glorious, 4 Luminous
    bool withLight = false;    // the list offers the Luminous set too
    int16_t Moved = False;     // True from the first Next or Previous on
    int16_t Decade = 0;        // 0 when no mystery belongs to the step

    // The walk over the beads that the steps follow; the five decades unless
    // another is chosen before start-up.
    const Walk* walk = &FiveDecades;

    int16_t step() const { return PrayerStep; }

    // The Divine Mercy chaplet's texts, filled beside the catalogue's.
    MercyText mercy;
    void fillMercyText() { mercy.fill(crlf, PrayerText[0]); }

protected:
    int16_t PrayerStep = 0;

    // The counter moves of the Next and Previous buttons, wrap rules included;
    // both count as the user's first move.
    void stepForward();
    void stepBack();
    // The prayer of the current step; nullptr when the step has none.
    const std::string* prayerOfStep() const;
    // Sets Decade from the walk when the step has a decade of its own, and
    // whichmystery when it has a set of its own.
    void takeDecadeOfStep();
    // MysteryText at (whichmystery, Decade), or the decade's text of a walk
    // without sets; empty outside the table.
    const std::string& mysteryOfDecade() const;
    // A choice in the list of sets, by its 0-based position in the list.
    void chooseSet(int16_t position);
};

}  // namespace prayers
