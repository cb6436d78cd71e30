// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The step sequence that walks the devotion one prayer at a time: the step
// counter, its wrap rules, the prayer and decade of every step, and the
// mystery shown for the chosen set.
#pragma once

#include "catalogue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace prayers {

// Booleans are held in 16-bit Integers.
inline constexpr int16_t True = -1;
inline constexpr int16_t False = 0;

// The closing prayer's step; 67 to 99 never occur.
inline constexpr int16_t ClosingStep = 100;
inline constexpr int16_t LastBeadStep = 66;

class Devotion : public Catalogue {
public:
    int16_t whichmystery = 0;  // 1 Joyful, 2 Sorrowful, 3 Glorious, 4 Luminous
    bool withLight = false;    // the list offers the Luminous set too
    int16_t Moved = False;     // True from the first Next or Previous on
    int16_t Decade = 0;        // 0 when no mystery belongs to the step

    // The PrayerText index shown at a step, or nothing for a value that is not
    // a step.
    static std::optional<int16_t> prayerAt(int16_t step);
    // The decade a step belongs to, or nothing for the steps that keep the
    // decade they find (the closing prayer, and values that are not steps).
    static std::optional<int16_t> decadeAt(int16_t step);
    // Where a step is on the chaplet, in words a screen reader can speak, in
    // the language in use.
    static std::string whereAt(int16_t step);

protected:
    int16_t PrayerStep = 0;

    // The counter moves of the Next and Previous buttons, wrap rules included;
    // both count as the user's first move.
    void stepForward();
    void stepBack();
    // The prayer of the current step; nullptr when the step has none.
    const std::string* prayerOfStep() const;
    // Sets Decade from the step table when the step has an entry there.
    void takeDecadeOfStep();
    // MysteryText at (whichmystery, Decade); empty outside the table.
    const std::string& mysteryOfDecade() const;
    // A choice in the list of sets, by its 0-based position in the list.
    void chooseSet(int16_t position);
};

}  // namespace prayers
