// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "place.h"

#include "calendar.h"

#include <cmath>

namespace {

// The number that a text of one to three decimal digits writes; nothing for
// any other text, a sign, a blank or a longer number among them.
std::optional<int16_t> numberIn(const std::string& text)
{
    if (text.empty() || text.size() > 3)
        return std::nullopt;
    int16_t number = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        number = static_cast<int16_t>(number * 10 + (c - '0'));
    }
    return number;
}

}  // namespace

std::optional<Place> readPlace(const std::string& step, const std::string& set, const std::string& day,
                               int16_t lastSet, std::string& problem, const prayers::Walk& walk)
{
    const std::optional<int16_t> stepNumber = numberIn(step);
    // The walk knows every step, and only those.
    if (!stepNumber || !walk.find(*stepNumber)) {
        problem = "the step \"" + step + "\" is no step of the devotion";
        return std::nullopt;
    }
    const std::optional<int16_t> setNumber = numberIn(set);
    if (!setNumber || *setNumber < 1 || *setNumber > lastSet) {
        problem = "the set \"" + set + "\" is not one of the " + std::to_string(lastSet) + " sets on offer";
        return std::nullopt;
    }
    // Jdate reads a time too; the day is the date alone.
    if (day.size() != 10 || std::isnan(calendar::Calendar().Jdate(day))) {
        problem = "the day \"" + day + "\" is no date";
        return std::nullopt;
    }
    return Place{*stepNumber, *setNumber, day};
}
