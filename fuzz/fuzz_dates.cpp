// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The calendar on any date text and any clock reading. A date text is read
// the same as <chrono> reads it, or rejected where <chrono> finds no such
// date; the feasts, the weekday names and the set of the day are defined for
// every clock reading.
#include "calendar.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using namespace std::chrono;

bool digits(const std::string& text, std::size_t at, std::size_t count, int& number)
{
    number = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return false;
        number = number * 10 + (text[i] - '0');
    }
    return true;
}

// The Julian day of "MM-DD-YYYY" or "MM-DD-YYYY HH:MM:SS" by <chrono>, NaN
// for any other text.
double reference(const std::string& text)
{
    const double none = std::nan("");
    if (text.size() != 10 && text.size() != 19)
        return none;
    int month, day, yearNumber, hour = 0, minute = 0, second = 0;
    if (text[2] != '-' || text[5] != '-' || !digits(text, 0, 2, month) || !digits(text, 3, 2, day)
        || !digits(text, 6, 4, yearNumber))
        return none;
    if (text.size() == 19
        && (text[10] != ' ' || text[13] != ':' || text[16] != ':' || !digits(text, 11, 2, hour)
            || !digits(text, 14, 2, minute) || !digits(text, 17, 2, second) || hour > 23 || minute > 59
            || second > 59))
        return none;
    const year_month_day date{year{yearNumber}, std::chrono::month(unsigned(month)), std::chrono::day(unsigned(day))};
    if (!date.ok())
        return none;
    // 1970-01-01 at 00:00 is Julian day 2440587.5.
    return sys_days(date).time_since_epoch().count() + 2440587.5 + (hour * 3600 + minute * 60 + second) / 86400.0;
}

int16_t int16At(const uint8_t* data, size_t size, size_t at)
{
    return at + 1 < size ? int16_t(uint16_t(data[at] | data[at + 1] << 8)) : 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    calendar::Calendar c;

    const double julianDay = c.Jdate(text);
    const double expected = reference(text);
    if (std::isnan(expected) != std::isnan(julianDay) || (!std::isnan(expected) && std::abs(julianDay - expected) > 1e-6))
        std::abort();
    if (!std::isnan(julianDay) && c.MyJdate(c.VBDate(julianDay)) != julianDay)
        std::abort();

    // The same bytes as a clock reading and as the arguments of the feast
    // functions.
    const calendar::LocalDateTime now{int16At(data, size, 0), int16At(data, size, 2), int16At(data, size, 4),
                                      int16At(data, size, 6), int16At(data, size, 8), int16At(data, size, 10)};
    c.clock = [now] { return now; };
    int16_t set = 0;
    c.InitVars(set);
    if (set < 1 || set > 3)
        std::abort();
    (void)c.Dow(julianDay);
    (void)c.Rjust(now.year, int16_t(now.month % 64));
    (void)c.Eom(now.month, now.year);
    (void)c.Easter(now.year);
    (void)c.Epiphany(now.year);
    (void)c.Advent(now.year);
    (void)c.FromLastDay(now.hour, size > 15 ? text.substr(12, 3) : std::string("Sun"), now.month, now.year);
    return 0;
}
