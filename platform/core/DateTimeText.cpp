/*
 * Date and time support has two paths. DaysFromCivil and CivilFromDays convert between a proleptic
 * Gregorian date and a day count from 1 January 1970 with integer arithmetic alone, while
 * LocalFromUnix, UtcFromUnix and UnixFromLocal go through the C library's tm conversions. Both
 * paths fill a CivilTime, and CompleteCivil supplies weekday and day of the year for one built by
 * hand. Format walks a strftime-like pattern, writes German names from the two tables and padded
 * numbers through AppendNumber, and expands %c, %x and %X by calling itself.
 */
#include "platform/core/DateTimeText.h"

#include <ctime>

namespace vx::datetime
{
namespace
{
// Indexed by CivilTime::dayOfWeek, so Sunday must stay first; the month table is indexed by month
// minus one.
const char* const kDayNames[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const char* const kMonthNames[12] = {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli",
                                     "August", "September", "Oktober", "November", "Dezember"};

// Without dropZeros the value is padded with zeros to `width`: day 5 at width 2 gives "05", and
// with dropZeros it gives "5".
void AppendNumber(CString& out, int value, int width, bool dropZeros)
{
    CString number;
    if (dropZeros)
        number.Format("%d", value);
    else
        number.Format("%0*d", width, value);
    out += number;
}

// Week of the year with weeks starting on `firstDay` (0 Sunday, 1 Monday);
// days before the first such weekday fall into week 0.
int WeekOfYear(const CivilTime& time, int firstDay)
{
    // The weekday counted from `firstDay`. For 1 January on a Monday with firstDay 1 this is 0, so
    // (0 - 0 + 7) / 7 = 1 and the day falls in week 1; on a Sunday it is 6, so (0 - 6 + 7) / 7 =
    // 0.
    const int weekday = (time.dayOfWeek - firstDay + 7) % 7;
    return (time.dayOfYear - 1 - weekday + 7) / 7;
}
} // namespace

bool IsLeapYear(int year) noexcept
{
    // 1900 is not a leap year because it is divisible by 100 and not by 400; 2000 is one.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) noexcept
{
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0 days, not an index out of the table.
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::int64_t DaysFromCivil(int year, int month, int day) noexcept
{
    // The year is counted from March, so January and February belong to the year before and the
    // leap day is the last day of that year.
    const std::int64_t y = static_cast<std::int64_t>(year) - (month <= 2 ? 1 : 0);
    // Rounds toward minus infinity for negative years, so every 400-year era starts on a multiple
    // of 400.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t monthIndex = month > 2 ? month - 3 : month + 9;
    // Day of the year counted from 1 March. For 1 January the month index is 10, which gives (1530
    // + 2) / 5 = 306.
    const std::int64_t dayOfYear = (153 * monthIndex + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // Each era holds 146097 days, and 719468 is the day number of 1 January 1970 in this count.
    // For that date era 4 gives 584388 plus dayOfEra 135080, which is 719468, so the result is 0.
    return era * 146097 + dayOfEra - 719468;
}

// Reverses DaysFromCivil step by step: it shifts to the March-based count, finds the era, then the
// year within it, then the month and the day.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) noexcept
{
    days += 719468;
    // Subtracting 146096 from a negative count makes the division round down.
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t monthIndex = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    month = static_cast<int>(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

void CompleteCivil(CivilTime& time) noexcept
{
    const std::int64_t days = DaysFromCivil(time.year, time.month, time.day);
    // 1 January 1970 was a Thursday.
    time.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7);
    time.dayOfYear = static_cast<int>(days - DaysFromCivil(time.year, 1, 1) + 1);
}

namespace
{
void FromTm(const std::tm& parts, CivilTime& time)
{
    time.year = parts.tm_year + 1900;
    time.month = parts.tm_mon + 1;
    time.day = parts.tm_mday;
    time.hour = parts.tm_hour;
    time.minute = parts.tm_min;
    // A leap second (tm_sec 60) is clamped to 59, so the second stays within 0..59.
    time.second = parts.tm_sec > 59 ? 59 : parts.tm_sec;
    time.dayOfWeek = parts.tm_wday;
    time.dayOfYear = parts.tm_yday + 1;
}
} // namespace

bool LocalFromUnix(std::int64_t unixSeconds, CivilTime& time) noexcept
{
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (localtime_r(&seconds, &parts) == nullptr)
        return false;
    FromTm(parts, time);
    return true;
}

bool UtcFromUnix(std::int64_t unixSeconds, CivilTime& time) noexcept
{
    const auto seconds = static_cast<std::time_t>(unixSeconds);
    std::tm parts{};
    if (gmtime_r(&seconds, &parts) == nullptr)
        return false;
    FromTm(parts, time);
    return true;
}

bool UnixFromLocal(const CivilTime& time, int isDst, std::int64_t& unixSeconds) noexcept
{
    std::tm parts{};
    parts.tm_year = time.year - 1900;
    parts.tm_mon = time.month - 1;
    parts.tm_mday = time.day;
    parts.tm_hour = time.hour;
    parts.tm_min = time.minute;
    parts.tm_sec = time.second;
    parts.tm_isdst = isDst;
    const std::time_t result = std::mktime(&parts);
    // mktime has normalised `parts` by now, so the date check looks at the time it resolved to.
    if (result == static_cast<std::time_t>(-1)) {
        // -1 is also one second before 1970; accept it only when it round-trips.
        if (!(parts.tm_year == 69 && parts.tm_mon == 11 && parts.tm_mday == 31))
            return false;
    }
    unixSeconds = static_cast<std::int64_t>(result);
    return true;
}

const char* GermanDayName(int dayOfWeek) noexcept
{
    return dayOfWeek >= 0 && dayOfWeek < 7 ? kDayNames[dayOfWeek] : "";
}

const char* GermanMonthName(int month) noexcept
{
    return month >= 1 && month <= 12 ? kMonthNames[month - 1] : "";
}

CString Format(const char* format, const CivilTime& time)
{
    CString out;
    if (format == nullptr)
        return out;
    for (const char* p = format; *p != '\0'; ++p) {
        // A lone '%' at the end of the pattern is copied as it stands.
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        bool dropZeros = false;
        // A '#' directly before the end is not treated as a flag, so "%#" falls into the default
        // case and is copied.
        if (*p == '#' && p[1] != '\0') {
            dropZeros = true;
            ++p;
        }
        // Hour 0 and hour 12 both give 12, and hour 13 gives 1.
        const int hour12 = time.hour % 12 == 0 ? 12 : time.hour % 12;
        switch (*p) {
        // The short forms cut the German names to their first bytes: Monday gives "Mo" and January
        // gives "Jan".
        case 'a': out.Append(CString(GermanDayName(time.dayOfWeek)).Left(2)); break;
        case 'A': out += GermanDayName(time.dayOfWeek); break;
        case 'b': case 'h': out.Append(CString(GermanMonthName(time.month)).Left(3)); break;
        case 'B': out += GermanMonthName(time.month); break;
        case 'c':
            out += Format(dropZeros ? "%#d.%#m.%Y %#H:%M:%S" : "%d.%m.%Y %H:%M:%S", time);
            break;
        case 'd': AppendNumber(out, time.day, 2, dropZeros); break;
        case 'H': AppendNumber(out, time.hour, 2, dropZeros); break;
        case 'I': AppendNumber(out, hour12, 2, dropZeros); break;
        case 'j': AppendNumber(out, time.dayOfYear, 3, dropZeros); break;
        case 'm': AppendNumber(out, time.month, 2, dropZeros); break;
        case 'M': AppendNumber(out, time.minute, 2, dropZeros); break;
        case 'p': out += time.hour < 12 ? "AM" : "PM"; break;
        case 'S': AppendNumber(out, time.second, 2, dropZeros); break;
        case 'U': AppendNumber(out, WeekOfYear(time, 0), 2, dropZeros); break;
        case 'w': AppendNumber(out, time.dayOfWeek, 1, dropZeros); break;
        case 'W': AppendNumber(out, WeekOfYear(time, 1), 2, dropZeros); break;
        case 'x': out += Format(dropZeros ? "%A, %#d. %B %Y" : "%d.%m.%Y", time); break;
        case 'X': out += Format("%H:%M:%S", time); break;
        // Keeps the two digits non-negative: year 2024 gives 24, and year -5 gives (-5 + 100) %
        // 100 = 95.
        case 'y': AppendNumber(out, ((time.year % 100) + 100) % 100, 2, dropZeros); break;
        case 'Y': AppendNumber(out, time.year, 4, dropZeros); break;
        case '%': out += '%'; break;
        default:
            // Unknown codes are copied with their '#', so "%#q" stays "%#q".
            out += '%';
            if (dropZeros)
                out += '#';
            out += *p;
            break;
        }
    }
    return out;
}
}
