// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The beads that every walk prays on, as entries of the chaplet's position
// table, the prayers of the catalogue the walks show on them, and the
// sentences of the places they share.
#pragma once

#include <QtGlobal>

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

// The places that every walk's sentences share, translated in the context
// "Devotion".
inline constexpr const char* AtTheCrucifix =
    QT_TRANSLATE_NOOP("Devotion", "Sign of the Cross and Apostles' Creed, at the crucifix");
inline constexpr const char* OpeningOurFather = QT_TRANSLATE_NOOP("Devotion", "Opening prayers, Our Father");
//: %1 is the Hail Mary's place among the three, 1 to 3.
inline constexpr const char* OpeningHailMary = QT_TRANSLATE_NOOP("Devotion", "Opening prayers, Hail Mary %1 of 3");
inline constexpr const char* AtTheMedal = QT_TRANSLATE_NOOP("Devotion", "Hail, Holy Queen, at the centre medal");
inline constexpr const char* Closing = QT_TRANSLATE_NOOP("Devotion", "Closing prayer, at the centre medal");

}  // namespace prayers
