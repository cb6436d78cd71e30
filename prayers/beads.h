// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The beads that every walk prays on, as entries of the chaplet's position
// table, and the prayers of the catalogue the walks show on them.
#pragma once

#include <array>
#include <cstdint>

namespace prayers {

// PrayerText indices.
inline constexpr int16_t SignOfTheCross = 0;  // with the Apostles' Creed
inline constexpr int16_t OurFather = 1;
inline constexpr int16_t HailMary = 2;
inline constexpr int16_t GloryBe = 3;  // with the prayer for forgiveness
inline constexpr int16_t HailHolyQueen = 4;
inline constexpr int16_t ClosingPrayer = 5;

// The pendant's beads from the crucifix up: the end of the cross-beam, the
// large bead above it and the three small ones.
inline constexpr std::array<int16_t, 5> Pendant = {66, 65, 64, 63, 62};
inline constexpr int16_t Medal = 67;

// The beads of each decade: the chain point of the Glory Be that leads into
// it, its large bead, and the first of its ten small beads, which run on from
// there.
struct DecadeBeads {
    int16_t gloryBe, ourFather, firstHailMary;
};
inline constexpr std::array<DecadeBeads, 5> Decades = {
    {{75, 61, 10}, {68, 3, 20}, {69, 2, 30}, {70, 1, 40}, {71, 5, 50}}};

}  // namespace prayers
