// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// Going on where one stopped: the place that the settings file keeps (the
// step, the set and the local day of its last change) and which of those a
// start can go on from. Plain code, no window.
#pragma once

#include "walk.h"

#include <cstdint>
#include <optional>
#include <string>

struct Place {
    int16_t step = 1;
    int16_t set = 1;
    std::string day;  // a date text, MM-DD-YYYY, as the calendar writes it
};

// The place that the three texts read from the settings file name, or
// nothing, with `problem` saying why, when they name none that the program
// can be at: a step that is none of the walk's, a set outside 1 to lastSet,
// a day that is no date; a missing text names none either.
std::optional<Place> readPlace(const std::string& step, const std::string& set, const std::string& day,
                               int16_t lastSet, std::string& problem,
                               const prayers::Walk& walk = prayers::FiveDecades);
