// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The set of the day with the Mysteries of Light, worked out from the rule by
// other means than the calendar's: the weekday from <chrono>, Easter by
// Oudin's algorithm, the First Sunday of Advent as the Sunday from 27
// November on. The calendar tests and the real-program tests check against it.
#pragma once

#include <chrono>

namespace lightreference {

using namespace std::chrono;

// Easter Sunday of a Gregorian year by Oudin's algorithm (1940): the paschal
// full moon counted in days after 21 March, then the Sunday after it.
inline sys_days easter(int y)
{
    const int g = y % 19;
    const int c = y / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (y + y / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    const int month = 3 + (l + 40) / 44;
    const int dayOfMonth = l + 28 - 31 * (month / 4);
    return year{y} / month / dayOfMonth;
}

inline sys_days adventSunday(int y)
{
    const sys_days earliest{year{y} / November / 27};
    return earliest + (Sunday - weekday{earliest});
}

// 1 Joyful, 2 Sorrowful, 3 Glorious, 4 Luminous: Monday and Saturday Joyful,
// Tuesday and Friday Sorrowful, Wednesday Glorious, Thursday Luminous; on
// Sundays Glorious from Easter to the last Sunday before Advent, Sorrowful in
// the forty days before Easter, Joyful otherwise.
inline int setOfTheDay(sys_days day)
{
    const weekday w{day};
    if (w == Monday || w == Saturday)
        return 1;
    if (w == Tuesday || w == Friday)
        return 2;
    if (w == Wednesday)
        return 3;
    if (w == Thursday)
        return 4;
    const int y = int(year_month_day{day}.year());
    if (easter(y) <= day && day < adventSunday(y))
        return 3;
    if (easter(y) - days{40} <= day && day < easter(y))
        return 2;
    return 1;
}

}  // namespace lightreference
