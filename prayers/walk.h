// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// A walk over the beads of the chaplet: the steps of one devotion as a table,
// each giving its bead, its prayer, its decade and where it is in words. The
// window, the drawing, the announcements and going on where one stopped read
// every step from it, so another walk over the same beads is another table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace prayers {

// A bead or decade that a step keeps from the step before it.
inline constexpr int16_t Kept = -1;

struct Step {
    int16_t number;  // the step's value of the step counter
    // The entry of the chaplet's position table that the pointer marks, or
    // Kept: the pointer stays where the step before left it.
    int16_t bead;
    int16_t prayer;  // the PrayerText index shown
    // The decade whose mystery of the chosen set is shown, 0 for none, or Kept.
    int16_t decade;
    // Where the step is, as a screen reader says it: an English sentence,
    // the source of its translation in the context "Devotion", with up to
    // two numbers (0: none) for its %1 and %2.
    const char* where;
    int16_t whereFirst = 0;
    int16_t whereSecond = 0;
};

// The steps in walking order, their numbers ascending. Next goes to the step
// after, and from the last to the first; Previous goes to the step before,
// and from the first to the last step with a bead of its own.
class Walk {
public:
    constexpr explicit Walk(std::span<const Step> steps) : steps(steps) {}

    std::span<const Step> steps;

    // The step with this number, or nullptr for a value that is not a step.
    const Step* find(int16_t number) const;
    // The PrayerText index shown at a step, or nothing for a value that is not
    // a step.
    std::optional<int16_t> prayerAt(int16_t number) const;
    // The decade a step belongs to, or nothing for the steps that keep the
    // decade they find (and values that are not steps).
    std::optional<int16_t> decadeAt(int16_t number) const;
    // The bead a step's pointer marks, or nothing for the steps that keep the
    // pointer where it is (and values that are not steps).
    std::optional<int16_t> beadAt(int16_t number) const;
    // Where a step is on the chaplet, in words a screen reader can speak, in
    // the language in use; empty for a value that is not a step.
    std::string whereAt(int16_t number) const;

    int16_t first() const { return steps.front().number; }
    int16_t last() const { return steps.back().number; }
    // Next from a step, or from any other value: the first step numbered
    // above it, else the first step.
    int16_t after(int16_t number) const;
    // Previous: the last step numbered below it, else the last step with a
    // bead of its own.
    int16_t before(int16_t number) const;
};

// The five decades: the Sign of the Cross and Creed, the Our Father and three
// Hail Marys, five decades (Glory Be, Our Father, ten Hail Marys), the Hail,
// Holy Queen at step 66 and the closing prayer at step 100.
extern const Walk FiveDecades;

}  // namespace prayers
