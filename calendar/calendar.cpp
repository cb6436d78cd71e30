// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Beadora project
#include "calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace calendar {

namespace {

constexpr double noDate = std::numeric_limits<double>::quiet_NaN();

// Returns the number of days from 1970-01-01 to the civil date y-m-d
// (proleptic Gregorian; negative before 1970).
int daysFromCivil(int y, int m, int d)
{
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Returns the number of the `count` decimal digits of `text` at `pos`, or -1
// if any of them is no digit.
int digitsAt(const std::string& text, std::size_t pos, std::size_t count)
{
    int number = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        number = number * 10 + (text[i] - '0');
    }
    return number;
}

// Returns the quotient of a and b rounded toward zero, formed as a Double
// division.
int16_t quotient(int a, int b)
{
    return static_cast<int16_t>(static_cast<double>(a) / b);
}

// Returns the weekday's number, Tue 1 to Mon 7, of a three-letter
// abbreviation; 0 for any other text.
int16_t weekdayNumber(const std::string& day)
{
    static const std::string week = "TueWedThuFriSatSunMon";
    const std::size_t found = week.find(day);
    if (day.size() != 3 || found == std::string::npos || found % 3 != 0)
        return 0;
    const std::size_t p = found + 1;
    return static_cast<int16_t>((p + 2) / 3.0);
}

}  // namespace

LocalDateTime readSystemClock()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local))
        return {std::numeric_limits<int16_t>::min(), 1, 1, 0, 0, 0};
    // A year beyond 16 bits is held at the nearest end, which lies outside
    // the years the calendar accepts, rather than wrapped into them.
    const long long year = std::clamp(static_cast<long long>(local.tm_year) + 1900,
                                      static_cast<long long>(std::numeric_limits<int16_t>::min()),
                                      static_cast<long long>(std::numeric_limits<int16_t>::max()));
    return {static_cast<int16_t>(year), static_cast<int16_t>(local.tm_mon + 1),
            static_cast<int16_t>(local.tm_mday), static_cast<int16_t>(local.tm_hour),
            static_cast<int16_t>(local.tm_min), static_cast<int16_t>(std::min(local.tm_sec, 59))};
}

double Calendar::MyJdate(const double& d) const
{
    return d + 2415018.5;
}

double Calendar::VBDate(const double& j) const
{
    return j - 2415018.5;
}

double Calendar::Jdate(const std::string& Gd) const
{
    const bool withTime = Gd.size() == 19;
    if (Gd.size() != 10 && !withTime)
        return noDate;
    if (Gd[2] != '-' || Gd[5] != '-')
        return noDate;
    if (withTime && (Gd[10] != ' ' || Gd[13] != ':' || Gd[16] != ':'))
        return noDate;

    const int month = digitsAt(Gd, 0, 2);
    const int day = digitsAt(Gd, 3, 2);
    const int year = digitsAt(Gd, 6, 4);
    if (month < 1 || month > 12 || year < 0 || day < 1
        || day > Eom(static_cast<int16_t>(month), static_cast<int16_t>(year)))
        return noDate;

    int seconds = 0;
    if (withTime) {
        const int hour = digitsAt(Gd, 11, 2);
        const int minute = digitsAt(Gd, 14, 2);
        const int second = digitsAt(Gd, 17, 2);
        if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
            return noDate;
        seconds = (hour * 60 + minute) * 60 + second;
    }

    const double value = daysFromCivil(year, month, day) - daysFromCivil(1899, 12, 30) + seconds / 86400.0;
    return MyJdate(value);
}

std::string Calendar::Dow(const double& jd) const
{
    double j = std::floor(jd);
    // From noon to midnight the instant belongs to the civil day that began
    // on the previous Julian day number.
    if (jd - j < 0.5)
        j = std::floor(j - 0.5);
    const double n = j - 7 * std::floor(j / 7) + 1;
    // NaN, the infinities and values beyond whole-day precision can leave 1 to 7.
    if (!(n >= 1 && n <= 7))
        return DayName[0];
    return DayName[static_cast<std::size_t>(n)];
}

int16_t Calendar::Eom(const int16_t& MM, const int16_t& YYYY) const
{
    switch (MM) {
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    case 2:
        if (YYYY % 4 != 0)
            return 28;
        if (YYYY % 100 != 0)
            return 29;
        if (YYYY % 400 == 0)
            return 29;
        return 28;
    default:
        return 31;
    }
}

std::string Calendar::Rjust(const int16_t& Number, const int16_t& Size) const
{
    if (Size < 1)
        return {};
    const std::string padded = std::string(Size, '0') + std::to_string(std::abs(static_cast<int>(Number)));
    return padded.substr(padded.size() - Size);
}

double Calendar::Easter(const int16_t& y) const
{
    const int16_t a = y % 19;
    const int16_t b = quotient(y, 100);
    const int16_t c = y % 100;
    const int16_t d = quotient(b, 4);
    const int16_t e = b % 4;
    const int16_t f = quotient(b + 8, 25);
    const int16_t g = quotient(b - f + 1, 3);
    const int16_t h = (19 * a + b - d - g + 15) % 30;
    const int16_t i = quotient(c, 4);
    const int16_t k = c % 4;
    const int16_t l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int16_t m = quotient(a + 11 * h + 22 * l, 451);
    const int16_t month = quotient(h + l - 7 * m + 114, 31);
    const int16_t dayOfMonth = (h + l - 7 * m + 114) % 31 + 1;
    return Jdate(Rjust(month, 2) + "-" + Rjust(dayOfMonth, 2) + "-" + Rjust(y, 4));
}

double Calendar::Epiphany(const int16_t& Yr) const
{
    double j = Jdate("01-06-" + Rjust(Yr, 4));
    const std::string day = Dow(j).substr(0, 3);
    if (day == "Mon")
        j -= 1;
    else if (day == "Tue")
        j -= 2;
    else if (day == "Wed")
        j -= 3;
    else if (day == "Thu")
        j -= 4;
    else if (day == "Fri")
        j += 2;
    else if (day == "Sat")
        j += 1;
    else if (day != "Sun")
        return noDate;
    return j;
}

double Calendar::Advent(const int16_t& Yr) const
{
    return FromLastDay(1, "Sun", 12, Yr) - 28;
}

double Calendar::FromLastDay(const int16_t& which, const std::string& day, const int16_t& Month,
                             const int16_t& Yr) const
{
    const int16_t wantedNo = weekdayNumber(day);
    const int16_t monthDays = Eom(Month, Yr);
    const double jLast = Jdate(Rjust(Month, 2) + "-" + Rjust(monthDays, 2) + "-" + Rjust(Yr, 4));
    const int16_t lastNo = weekdayNumber(Dow(jLast).substr(0, 3));
    if (wantedNo == 0 || lastNo == 0)
        return noDate;
    const int stepBack = wantedNo > lastNo ? 7 - (wantedNo - lastNo) : lastNo - wantedNo;
    return jLast - stepBack - 7 * (which - 1);
}

void Calendar::InitVars(int16_t& whichmystery)
{
    DayName = {"", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday", "Monday"};

    const LocalDateTime now = clock();
    // A date text holds the years 0000 to 9999; the year of a clock outside
    // them would lose digits or its sign on the way and name another year.
    if (now.year < FirstYear || now.year > LastYear) {
        jToday = jEaster = jEpiphany = jAdvent = noDate;
        whichmystery = 1;
        return;
    }
    jToday = Jdate(Rjust(now.month, 2) + "-" + Rjust(now.day, 2) + "-" + Rjust(now.year, 4) + " "
                   + Rjust(now.hour, 2) + ":" + Rjust(now.minute, 2) + ":" + Rjust(now.second, 2));
    const int16_t year = now.year;
    const std::string today = Dow(jToday).substr(0, 3);

    jEaster = Easter(year);
    jEpiphany = Epiphany(year);
    jAdvent = Advent(year);

    if (today == "Mon" || today == "Thu")
        whichmystery = 1;
    else if (today == "Tue" || today == "Fri")
        whichmystery = 2;
    else if (today == "Wed" || today == "Sat")
        whichmystery = 3;
    // A Sunday, by the season; a jToday of NaN fails both windows.
    else if (jEaster <= jToday && jToday < jAdvent)
        whichmystery = 3;
    else if (jEaster - 40 <= jToday && jToday < jEaster)
        whichmystery = 2;
    else
        whichmystery = 1;
}

void Calendar::InitVarsWithLight(int16_t& whichmystery)
{
    InitVars(whichmystery);
    const std::string today = Dow(jToday).substr(0, 3);
    if (today == "Mon" || today == "Sat")
        whichmystery = 1;
    else if (today == "Tue" || today == "Fri")
        whichmystery = 2;
    else if (today == "Wed")
        whichmystery = 3;
    else if (today == "Thu")
        whichmystery = 4;
}

std::string Calendar::DayOfClock() const
{
    const LocalDateTime now = clock();
    // Rjust would write -1 or 113 as a month that exists.
    if (now.year < FirstYear || now.year > LastYear || now.month < 1 || now.month > 12 || now.day < 1
        || now.day > 31)
        return {};
    const std::string day = Rjust(now.month, 2) + "-" + Rjust(now.day, 2) + "-" + Rjust(now.year, 4);
    return std::isnan(Jdate(day)) ? std::string() : day;
}

}  // namespace calendar
