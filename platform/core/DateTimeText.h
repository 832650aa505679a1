#pragma once

#include <cstdint>

#include "platform/core/BasicTypes.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// Calendar arithmetic and text shared by the date-time value classes.
namespace vx::datetime
{
// Broken-down calendar time in the proleptic Gregorian calendar.
struct CivilTime
{
    int year = 1899;
    int month = 12;      // 1..12
    int day = 30;        // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int dayOfWeek = 0;   // 0 = Sunday
    int dayOfYear = 1;   // 1..366
};

VXHOST_API bool IsLeapYear(int year) noexcept;
VXHOST_API int DaysInMonth(int year, int month) noexcept;
// Days since 1 January 1970 of a civil date and back (any date the 64-bit
// day count can hold).
VXHOST_API std::int64_t DaysFromCivil(int year, int month, int day) noexcept;
VXHOST_API void CivilFromDays(std::int64_t days, int& year, int& month, int& day) noexcept;
// Fills the derived fields (weekday, day of the year) from year, month and day.
VXHOST_API void CompleteCivil(CivilTime& time) noexcept;

// Local broken-down time of a UTC instant in seconds since 1970 (TZ-aware);
// false when the host cannot represent the instant.
VXHOST_API bool LocalFromUnix(std::int64_t unixSeconds, CivilTime& time) noexcept;
VXHOST_API bool UtcFromUnix(std::int64_t unixSeconds, CivilTime& time) noexcept;
// The UTC instant of a local civil time; `isDst` -1 lets the host decide.
VXHOST_API bool UnixFromLocal(const CivilTime& time, int isDst, std::int64_t& unixSeconds) noexcept;

// strftime-like formatting with German names and code page 1252 text:
// %a %A %b %B %c %d %H %I %j %m %M %p %S %U %w %W %x %X %y %Y %%; a '#'
// after '%' drops leading zeros. Unknown codes are copied as they stand.
VXHOST_API CString Format(const char* format, const CivilTime& time);

VXHOST_API const char* GermanDayName(int dayOfWeek) noexcept;   // 0 = Sunday
VXHOST_API const char* GermanMonthName(int month) noexcept;     // 1..12
}
