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
    // The set of mysteries the step prays, 1 to 4 as the devotion numbers
    // them, or 0: the one chosen in the list. A step of a decade of a set of
    // its own names the set in its sentence as %1, its numbers following.
    int16_t set = 0;
};

// What a walk does with the list of sets: prays the set chosen there, prays
// sets of its own that the list follows, or has none.
enum class Sets { Chosen, Own, None };

// The steps in walking order, their numbers ascending. Next goes to the step
// after, and from the last to the first; Previous goes to the step before,
// and from the first to the last step with a bead of its own.
class Walk {
public:
    // `name` is how the settings file names the walk; `context` the
    // translation context of its sentences.
    constexpr explicit Walk(std::span<const Step> steps, const char* name = "fiveDecades",
                            Sets sets = Sets::Chosen, const char* context = "Devotion")
        : steps(steps), name(name), sets(sets), context(context)
    {
    }

    std::span<const Step> steps;
    const char* name;
    Sets sets;
    const char* context;

    // The step with this number, or nullptr for a value that is not a step.
    const Step* find(int16_t number) const;
    // The PrayerText index shown at a step, or nothing for a value that is not
    // a step.
    std::optional<int16_t> prayerAt(int16_t number) const;
    // The decade a step belongs to, or nothing for the steps that keep the
    // decade they find (and values that are not steps).
    std::optional<int16_t> decadeAt(int16_t number) const;
    // The set a step prays, or nothing for the steps that pray the one chosen
    // in the list (and values that are not steps).
    std::optional<int16_t> setAt(int16_t number) const;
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

// All twenty mysteries (walks.cpp): the opening prayers once, the Joyful,
// Luminous, Sorrowful and Glorious sets in turn, five decades each closed by
// the Glory Be, then the Hail, Holy Queen and the closing prayer.
extern const Walk TwentyMysteries;
// The Divine Mercy chaplet (walks.cpp), on the same beads, with no sets.
extern const Walk DivineMercy;

// The walks on offer, in the order of the menu.
inline constexpr const Walk* Walks[] = {&FiveDecades, &TwentyMysteries, &DivineMercy};
// The walk that the settings file names so; nullptr for any other name.
const Walk* walkNamed(const std::string& name);

}  // namespace prayers
