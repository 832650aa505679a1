#pragma once

#include <cstdint>

#include "date/VxDate.h"

// Closed-form day arithmetic on the proleptic Gregorian calendar, shared by the
// date functions. No loops over years or months: the grid converts dates while
// it sorts, paints and filters, so every conversion is a handful of integer
// operations.
//
// The arithmetic counts in 400-year cycles (146097 days each) from 1 March of
// year 0. Starting the year in March puts the leap day at the end of the year,
// so the month lengths March..February follow the regular 153-days-per-5-months
// pattern and the day of the year is a linear expression of the month.
namespace vx::civil
{
inline constexpr unsigned short kFirstYear = 1800;
inline constexpr unsigned short kLastValidYear = 3000;
// The largest year the 16-bit field can hold; day numbers beyond its last day
// saturate to 31 December of it.
inline constexpr unsigned short kLastYear = 0xFFFF;

inline constexpr std::uint32_t kDaysPerCycle = 146097;

constexpr bool IsLeapYear(std::uint32_t year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

constexpr unsigned char DaysInMonth(std::uint32_t year, std::uint32_t month)
{
    constexpr unsigned char kLengths[13] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month == 2)
        return IsLeapYear(year) ? 29 : 28;
    return month <= 12 ? kLengths[month] : 31;
}

constexpr int DaysInYear(std::uint32_t year)
{
    return IsLeapYear(year) ? 366 : 365;
}

// Days from 1 March of year 0 to the first day of `month` (1..12) of `year`.
constexpr std::uint32_t DaysFromEraStart(std::uint32_t year, std::uint32_t month)
{
    const std::uint32_t marchYear = year - (month <= 2 ? 1 : 0);
    const std::uint32_t cycle = marchYear / 400;
    const std::uint32_t yearOfCycle = marchYear - cycle * 400;
    const std::uint32_t marchMonth = month > 2 ? month - 3 : month + 9;
    const std::uint32_t dayOfYear = (153 * marchMonth + 2) / 5;
    const std::uint32_t dayOfCycle =
        yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    return cycle * kDaysPerCycle + dayOfCycle;
}

inline constexpr std::uint32_t kDayZero = DaysFromEraStart(kFirstYear, 1);

// The day number of the first of `month` in `year` (year >= 1800). A month past
// December counts on with 31 days each, as the month lengths give them.
constexpr long DayNumberOfMonthStart(std::uint32_t year, std::uint32_t month)
{
    if (month > 12)
        return static_cast<long>(DaysFromEraStart(year + 1, 1) - kDayZero) + 31L * (month - 13);
    return static_cast<long>(DaysFromEraStart(year, month) - kDayZero);
}

// The day number of a date: 0 for an absent date or one before 1800; the day
// itself is counted, not checked.
constexpr long DayNumberOf(VX_DATE date)
{
    if (date.m_uiJahr < kFirstYear || date.m_bMonat == 0)
        return 0;
    return DayNumberOfMonthStart(date.m_uiJahr, date.m_bMonat) + date.m_bTag - 1;
}

inline constexpr long kLastDayNumber = DayNumberOfMonthStart(kLastYear, 12) + 30;

// The date of a day number 0..kLastDayNumber.
constexpr VX_DATE DateOfDayNumber(std::uint32_t dayNumber)
{
    const std::uint32_t days = dayNumber + kDayZero;
    const std::uint32_t cycle = days / kDaysPerCycle;
    const std::uint32_t dayOfCycle = days - cycle * kDaysPerCycle;
    // Each correction term removes the leap days before that point of the cycle.
    const std::uint32_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / (kDaysPerCycle - 1)) / 365;
    const std::uint32_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    const std::uint32_t marchMonth = (5 * dayOfYear + 2) / 153;
    const std::uint32_t day = dayOfYear - (153 * marchMonth + 2) / 5 + 1;
    const std::uint32_t month = marchMonth < 10 ? marchMonth + 3 : marchMonth - 9;
    const std::uint32_t year = cycle * 400 + yearOfCycle + (month <= 2 ? 1 : 0);
    return VX_DATE{static_cast<unsigned char>(day), static_cast<unsigned char>(month),
                   static_cast<unsigned short>(year)};
}

// 1 = Monday .. 7 = Sunday; day 0 was a Wednesday.
constexpr int WeekdayOfDayNumber(long dayNumber)
{
    return static_cast<int>((dayNumber + 2) % 7) + 1;
}

// Day of the year (1 = 1 January) of a valid date.
constexpr int DayOfYear(std::uint32_t year, std::uint32_t month, std::uint32_t day)
{
    constexpr unsigned short kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kDaysBefore[month] + static_cast<int>(day) + (month > 2 && IsLeapYear(year) ? 1 : 0);
}

// ISO 8601 week of day `dayOfYear` (1-based) in `year` >= 1800.
constexpr int IsoWeek(std::uint32_t year, int dayOfYear)
{
    const int weekdayOfNewYear = WeekdayOfDayNumber(DayNumberOfMonthStart(year, 1));
    // A year whose 1 January falls on Monday..Thursday has that day in week 1.
    const int week = (dayOfYear - 2 + weekdayOfNewYear) / 7 + (weekdayOfNewYear <= 4 ? 1 : 0);
    if (week == 0)
        return IsoWeek(year - 1, DaysInYear(year - 1));
    if (week == 53) {
        const int weekdayOfNextNewYear = (weekdayOfNewYear - 1 + DaysInYear(year)) % 7 + 1;
        if (weekdayOfNextNewYear <= 4)
            return 1;
    }
    return week;
}

static_assert(DayNumberOfMonthStart(1800, 1) == 0);
static_assert(DayNumberOfMonthStart(3000, 12) + 30 == 438655);
static_assert(DayNumberOfMonthStart(2026, 12) + 3 == 82882);
static_assert(WeekdayOfDayNumber(0) == 3, "1 January 1800 was a Wednesday");
static_assert(DateOfDayNumber(438655).m_uiJahr == 3000 && DateOfDayNumber(438655).m_bTag == 31);
}
