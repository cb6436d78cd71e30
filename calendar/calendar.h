// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
// The liturgical calendar: date arithmetic on Julian days, the movable feasts
// of a year, and the set of mysteries of the day.
//
// A Julian day here is the astronomical Julian date of a local civil date and
// time, with no time-zone correction: 00:00 of a day ends in .5. A date-time
// value counts days from 30 December 1899 at 00:00; Julian day = value +
// 2415018.5. A date text is "MM-DD-YYYY", month first, as Rjust writes the
// numbers; the calendar is the proleptic Gregorian one.
//
// Inputs that never occur in use have these results:
// - Jdate reads exactly "MM-DD-YYYY" or "MM-DD-YYYY HH:MM:SS" (two, two, four
//   digits; a 24-hour time), the year 0000 to 9999. The time adds the elapsed
//   fraction of the day, so "12-25-1997 18:00:00" gives 2450808.25. Any other
//   text, or a date or time that does not exist ("02-29-1997", "24:00:00"),
//   gives NaN.
// - Dow gives the empty text of DayName's slot 0 for NaN, the infinities and
//   values so large that the weekday formula leaves 1 to 7; before InitVars
//   has filled DayName every name is empty.
// - Rjust with a Size below 1 gives the empty text.
// - FromLastDay with a day other than the seven abbreviations "Tue" ... "Mon"
//   exactly (case-sensitive) gives NaN, as do FromLastDay, Advent and Epiphany
//   while Dow names no weekday (before InitVars, or for a date text that Jdate
//   rejects, such as month 13). A which of 0 gives the first such weekday
//   after the month, -1 the one a week later, and so on.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace calendar {

struct LocalDateTime {
    int16_t year, month, day, hour, minute, second;
};

// Returns the current local date and time of the system clock; a leap second
// reads as second 59, so that the moment stays within its day. A year beyond
// the 16-bit range reads as the nearest end of it, and a clock that cannot be
// read as the year -32768.
LocalDateTime readSystemClock();

class Calendar {
public:
    double jToday = 0, jEaster = 0, jEpiphany = 0, jAdvent = 0;
    std::function<LocalDateTime()> clock = readSystemClock;

    // Returns the Julian day of the date-time value d.
    double MyJdate(const double& d) const;
    // Returns the date-time value of the Julian day j.
    double VBDate(const double& j) const;
    // Returns the Julian day of the date text Gd, plus the fraction of the day of its time if it has one.
    double Jdate(const std::string& Gd) const;
    // Returns the English weekday name, from DayName, of the civil day that contains the instant jd.
    std::string Dow(const double& jd) const;
    // Returns the number of days in month MM of year YYYY; months outside 1 to 12 have 31.
    int16_t Eom(const int16_t& MM, const int16_t& YYYY) const;
    // Returns the last Size characters of the digits of |Number| zero-padded on the left.
    std::string Rjust(const int16_t& Number, const int16_t& Size) const;
    // Returns the Julian day at 00:00 of Easter Sunday of year y.
    double Easter(const int16_t& y) const;
    // Returns the Julian day at 00:00 of the Sunday from 2 to 8 January of year Yr.
    double Epiphany(const int16_t& Yr) const;
    // Returns the Julian day at 00:00 of the First Sunday of Advent (27 November to 3 December) of year Yr.
    double Advent(const int16_t& Yr) const;
    // Returns the Julian day at 00:00 of the which-th last weekday day ("Tue" to "Mon") of month Month of year Yr.
    double FromLastDay(const int16_t& which, const std::string& day, const int16_t& Month, const int16_t& Yr) const;

    // The years a clock reading may name: those a date text can hold.
    static constexpr int16_t FirstYear = 0;
    static constexpr int16_t LastYear = 9999;

    // Fills DayName, reads clock() once, sets jToday, jEaster, jEpiphany and
    // jAdvent, and writes the set of the day (1, 2 or 3) into whichmystery. A
    // clock reading that is no valid date gives jToday NaN and the set 1; one
    // whose year lies outside FirstYear to LastYear gives all four Julian days
    // NaN and the set 1.
    void InitVars(int16_t& whichmystery);
    // InitVars for the four sets, with the Mysteries of Light (4, Luminous):
    // Monday and Saturday Joyful, Tuesday and Friday Sorrowful, Wednesday
    // Glorious, Thursday Luminous. A Sunday keeps the set of InitVars' season
    // rule, and so does a clock reading that InitVars finds no day in.
    void InitVarsWithLight(int16_t& whichmystery);

    // The date text of the local day that clock() reads now; empty for a
    // reading that is no date or whose year lies outside FirstYear to
    // LastYear.
    std::string DayOfClock() const;

protected:
    std::array<std::string, 8> DayName;
};

}  // namespace calendar
