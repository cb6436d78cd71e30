// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The built-in texts of the devotion: the six prayers, the fifteen mysteries
// with their meditations, and the names of the three sets of mysteries, in the
// language of the translator installed when they are filled. They are put
// together at start-up and again after a change of language, and only read in
// between.
#pragma once

#include <array>
#include <string>

class QTranslator;

namespace prayers {

// A text of the catalogue in the language of the translator installed now;
// without one, the English it is written in.
std::string translated(const char* text);

// The older wording of some prayers, read before the translator installed;
// none (the default) for the wording prayed today. The caller keeps it.
void useOlderWording(const QTranslator* older);

class Catalogue {
public:
    // Carriage return and line feed. Two of them leave an empty line between
    // the parts of a text, so it is built before any text is filled.
    std::string crlf;

    void buildCrlf();
    // PrayerText 0 to 5.
    void fillPrayerText();
    // MysteryText for sets 1 to 3, decades 1 to 5.
    void fillMysteryText();
    // MysteryText for the Luminous set (4), decades 1 to 5; luminous.cpp.
    void fillLuminousText();

    // The sets in the order of their numbers 1, 2 and 3, in the language
    // installed now.
    static std::array<std::string, 3> mysterySetNames();

protected:
    // 0 Sign of the Cross and Creed, 1 Our Father, 2 Hail Mary, 3 Glory Be and
    // the prayer for forgiveness, 4 Hail, Holy Queen, 5 closing prayer; 6 to
    // 10 stay empty.
    std::array<std::string, 11> PrayerText;
    // [set][decade]. Set 0 and decade 0 stay empty: looking them up is what
    // blanks the mystery label. Set 4 is the Luminous set of the Mysteries of
    // Light.
    std::array<std::array<std::string, 6>, 5> MysteryText;
};

}  // namespace prayers
