// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The Divine Mercy chaplet's own texts: its prayers, numbered on after the
// catalogue's, and a short sentence for each of its decades, in the
// language of the translator installed when they are filled.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace prayers {

// Prayer indices of a walk's steps beyond the catalogue's eleven.
// The catalogue's PrayerText has eleven entries.
inline constexpr int16_t SignOfTheCrossAlone = 11;
inline constexpr int16_t ApostlesCreedAlone = 12;
inline constexpr int16_t EternalFather = 13;
inline constexpr int16_t SorrowfulPassion = 14;
inline constexpr int16_t HolyGod = 15;
inline constexpr int16_t MercyClosingPrayer = 16;

struct MercyText {
    // From SignOfTheCrossAlone on.
    std::array<std::string, 6> prayers;
    // [decade], decade 0 empty.
    std::array<std::string, 6> decades;

    // The Sign of the Cross and the Creed are the catalogue's, parted at the
    // empty line that joins them in its first prayer.
    void fill(const std::string& crlf, const std::string& signAndCreed);
};

}  // namespace prayers
