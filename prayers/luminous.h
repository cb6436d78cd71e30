// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The Mysteries of Light, a choice: the fourth set, Luminous, and where it
// stands in the list of sets. Its number is 4, after the three that every
// table is indexed by; the list shows it second, so that the sets follow the
// life of Christ: Joyful, Luminous, Sorrowful, Glorious. Without the choice
// the list holds the three sets in the order of their numbers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace prayers {

inline constexpr int16_t Luminous = 4;

// The set at a 0-based position of the list, and the position of a set. A
// position or a set that the list does not hold gives position + 1 and set - 1,
// as without the choice.
int16_t setAtPosition(int16_t position, bool withLight);
int16_t positionOfSet(int16_t set, bool withLight);

// The names of the sets in the order of the list, in the language installed now.
std::vector<std::string> listedSetNames(bool withLight);
// The name of a set by its number, 1 to 4, in the language installed now.
std::string setName(int16_t set);

}  // namespace prayers
