/*
 * Implements COleDateTime on top of the civil-calendar helpers in vx::datetime. Stored DATE values
 * keep a forward-counting fraction even before day 0, so arithmetic and comparison convert to a
 * monotone linear form and back. SetDateTime checks the fields and builds a day number counted
 * from the Unix epoch plus a day fraction. Split reverses this, rounded to the second, and backs
 * the breakdown accessors, Format and GetAsSystemTime. A small cursor parser reads dotted and ISO
 * dates with optional times.
 */
#include "platform/core/COleDateTime.h"

#include <cctype>
#include <cmath>

#include "platform/core/DateTimeText.h"
#include "platform/core/CoreHooks.h"

namespace
{
constexpr long long kSecondsPerDay = 86400;
// Day 0 of the automation calendar counted from 1 January 1970.
constexpr std::int64_t kDayZeroFromUnixEpoch = -25569;

// The linear form: day number plus the time of day, increasing with time.
double ToLinear(double dt) noexcept
{
    // Example: -1.25 (29 December 1899, 06:00) gives -1 + 0.25 = -0.75, which sorts between day -1
    // and day 0; non-negative values pass unchanged.
    const double days = std::trunc(dt);
    return days + std::fabs(dt - days);
}

double FromLinear(double linear) noexcept
{
    // This is the inverse of ToLinear: -0.75 splits into day -1 and fraction 0.25 and becomes -1 -
    // 0.25 = -1.25; from day 0 upwards the value is kept.
    const double days = std::floor(linear);
    const double fraction = linear - days;
    return days >= 0 ? days + fraction : days - fraction;
}

bool InRange(double linear) noexcept
{
    // Rounding to the second must not leave the range either.
    return std::isfinite(linear) && linear >= COleDateTime::kMinDate - 0.5 / kSecondsPerDay
        && linear < COleDateTime::kMaxDate + 0.5 / kSecondsPerDay;
}

// The result is valid only when both are valid, null when one is null and neither is invalid or
// error, and invalid otherwise; (valid, null) gives null and (null, error) gives invalid. The
// second operand is an int so that a span status, whose enum uses the same numbers, can be passed.
COleDateTime::DateTimeStatus CombinedStatus(COleDateTime::DateTimeStatus first, int second) noexcept
{
    if (first == COleDateTime::valid && second == COleDateTime::valid)
        return COleDateTime::valid;
    const bool anyNull = first == COleDateTime::null || second == COleDateTime::null;
    const bool anyBroken = (first != COleDateTime::valid && first != COleDateTime::null)
        || (second != COleDateTime::valid && second != COleDateTime::null);
    return anyNull && !anyBroken ? COleDateTime::null : COleDateTime::invalid;
}

// --- Parsing -----------------------------------------------------------------

struct Cursor
{
    const char* p;

    void SkipSpaces() noexcept
    {
        while (*p == ' ' || *p == '\t')
            ++p;
    }
    // Reads 1..maxDigits digits; false when there is none.
    bool Number(int maxDigits, int& value, int& digits) noexcept
    {
        value = 0;
        digits = 0;
        while (digits < maxDigits && std::isdigit(static_cast<unsigned char>(*p))) {
            value = value * 10 + (*p - '0');
            ++p;
            ++digits;
        }
        return digits > 0;
    }
    bool Accept(char ch) noexcept
    {
        if (*p != ch)
            return false;
        ++p;
        return true;
    }
};

bool ParseTime(Cursor& cursor, int& hour, int& minute, int& second) noexcept
{
    int digits = 0;
    // The hour takes one or two digits but the minute exactly two, because digits refers to the
    // last Number call; "9:05" passes and "9:5" fails. Field ranges are checked later by
    // SetDateTime.
    if (!cursor.Number(2, hour, digits) || !cursor.Accept(':') || !cursor.Number(2, minute, digits) || digits != 2)
        return false;
    second = 0;
    if (cursor.Accept(':') && (!cursor.Number(2, second, digits) || digits != 2))
        return false;
    return true;
}

bool ParseDate(Cursor& cursor, int& year, int& month, int& day, bool& iso) noexcept
{
    const char* start = cursor.p;
    int first = 0;
    int digits = 0;
    if (!cursor.Number(4, first, digits))
        return false;
    if (digits == 4 && cursor.Accept('-')) {
        iso = true;
        year = first;
        return cursor.Number(2, month, digits) && cursor.Accept('-') && cursor.Number(2, day, digits);
    }
    // When the text is neither ISO nor a dotted day, the cursor rewinds so the caller can read it
    // as a time; "12:30" reads 12, finds no dot and returns to the start.
    if (digits > 2 || !cursor.Accept('.')) {
        cursor.p = start;
        return false;
    }
    iso = false;
    day = first;
    if (!cursor.Number(2, month, digits) || !cursor.Accept('.') || !cursor.Number(4, year, digits))
        return false;
    // digits now counts the year's digits, and a one- or two-digit year is pivoted: "1.2.24" gives
    // 2024 and "1.2.85" gives 1985, while three- and four-digit years stay as written.
    if (digits <= 2)
        year += year < 30 ? 2000 : 1900;
    return true;
}
} // namespace

COleDateTime::COleDateTime(DATE value) noexcept
    : m_dt(value)
    , m_status(InRange(ToLinear(value)) ? valid : invalid)
{
}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) noexcept
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(const SYSTEMTIME& time) noexcept
{
    SetDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    const std::int64_t milliseconds = vx::WallClockNow();
    // Floor division to whole seconds: -1500 ms gives -((1500 + 999) / 1000) = -2, and 1500 ms
    // gives 1.
    const std::int64_t seconds = milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000);
    vx::datetime::CivilTime now;
    COleDateTime result;
    if (!vx::datetime::LocalFromUnix(seconds, now)) {
        result.m_status = invalid;
        return result;
    }
    result.SetDateTime(now.year, now.month, now.day, now.hour, now.minute, now.second);
    return result;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) noexcept
{
    // Accepts years 100-9999, with the day bounded by DaysInMonth for that year and month and
    // seconds 0-59; anything else resets the value to 0.0 and returns 1.
    const bool ok = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1
        && day <= vx::datetime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0
        && minute <= 59 && second >= 0 && second <= 59;
    if (!ok) {
        m_dt = 0.0;
        m_status = invalid;
        return 1;
    }
    // Subtracting the negative offset adds 25569 days, so 1 January 1970 (Unix day 0) becomes DATE
    // day 25569; a time of 06:00 adds 21600 / 86400 = 0.25.
    const std::int64_t oleDay = vx::datetime::DaysFromCivil(year, month, day) - kDayZeroFromUnixEpoch;
    const double linear = static_cast<double>(oleDay)
        + static_cast<double>(hour * 3600 + minute * 60 + second) / static_cast<double>(kSecondsPerDay);
    m_dt = FromLinear(linear);
    m_status = valid;
    return 0;
}

bool COleDateTime::Split(int& year, int& month, int& day, int& hour, int& minute, int& second) const noexcept
{
    if (m_status != valid)
        return false;
    const double linear = ToLinear(m_dt);
    if (!InRange(linear))
        return false;
    const long long total = std::llround(linear * static_cast<double>(kSecondsPerDay));
    long long oleDay = total / kSecondsPerDay;
    long long secondOfDay = total % kSecondsPerDay;
    // Integer division truncates toward zero, so negative totals need a floor step: linear -0.75
    // gives -64800 s, which becomes day -1 and second 21600, that is 06:00.
    if (secondOfDay < 0) {
        secondOfDay += kSecondsPerDay;
        --oleDay;
    }
    vx::datetime::CivilFromDays(oleDay + kDayZeroFromUnixEpoch, year, month, day);
    hour = static_cast<int>(secondOfDay / 3600);
    minute = static_cast<int>(secondOfDay / 60 % 60);
    second = static_cast<int>(secondOfDay % 60);
    // llround rounds halves away from zero, so a value half a second below kMinDate passes InRange
    // but rounds into year 99, and this check rejects it.
    return year >= 100 && year <= 9999;
}

int COleDateTime::GetYear() const noexcept
{
    int y, m, d, h, mi, s;
    return Split(y, m, d, h, mi, s) ? y : -1;
}

int COleDateTime::GetMonth() const noexcept
{
    int y, m, d, h, mi, s;
    return Split(y, m, d, h, mi, s) ? m : -1;
}

int COleDateTime::GetDay() const noexcept
{
    int y, m, d, h, mi, s;
    return Split(y, m, d, h, mi, s) ? d : -1;
}

int COleDateTime::GetHour() const noexcept
{
    int y, m, d, h, mi, s;
    return Split(y, m, d, h, mi, s) ? h : -1;
}

int COleDateTime::GetMinute() const noexcept
{
    int y, m, d, h, mi, s;
    return Split(y, m, d, h, mi, s) ? mi : -1;
}

int COleDateTime::GetSecond() const noexcept
{
    int y, m, d, h, mi, s;
    return Split(y, m, d, h, mi, s) ? s : -1;
}

int COleDateTime::GetDayOfWeek() const noexcept
{
    vx::datetime::CivilTime time;
    if (!Split(time.year, time.month, time.day, time.hour, time.minute, time.second))
        return -1;
    vx::datetime::CompleteCivil(time);
    return time.dayOfWeek + 1;
}

int COleDateTime::GetDayOfYear() const noexcept
{
    vx::datetime::CivilTime time;
    if (!Split(time.year, time.month, time.day, time.hour, time.minute, time.second))
        return -1;
    vx::datetime::CompleteCivil(time);
    return time.dayOfYear;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& result) const noexcept
{
    vx::datetime::CivilTime time;
    if (!Split(time.year, time.month, time.day, time.hour, time.minute, time.second))
        return false;
    vx::datetime::CompleteCivil(time);
    // Fields follow SYSTEMTIME's order: year, month, day of week, day, hour, minute, second and
    // milliseconds. Unlike GetDayOfWeek, the day of week here stays zero-based, and milliseconds
    // are 0.
    result = SYSTEMTIME{static_cast<WORD>(time.year), static_cast<WORD>(time.month), static_cast<WORD>(time.dayOfWeek),
                        static_cast<WORD>(time.day), static_cast<WORD>(time.hour), static_cast<WORD>(time.minute),
                        static_cast<WORD>(time.second), 0};
    return true;
}

CString COleDateTime::Format(const char* format) const
{
    if (m_status == null)
        return CString();
    vx::datetime::CivilTime time;
    if (!Split(time.year, time.month, time.day, time.hour, time.minute, time.second))
        return CString("Ung\xFCltiges Datum");
    vx::datetime::CompleteCivil(time);
    if (format == nullptr) {
        const double linear = ToLinear(m_dt);
        const bool hasTime = time.hour != 0 || time.minute != 0 || time.second != 0;
        // A date is shown unless the value lies on day 0, and a time unless it is midnight, so 0.0
        // formats as "00:00:00" and a midnight date as the date alone.
        const bool hasDate = std::floor(linear) != 0.0;
        if (hasDate && hasTime)
            format = "%d.%m.%Y %H:%M:%S";
        else if (hasDate)
            format = "%d.%m.%Y";
        else
            format = "%H:%M:%S";
    }
    return vx::datetime::Format(format, time);
}

bool COleDateTime::ParseDateTime(const char* text, DWORD flags) noexcept
{
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    bool ok = text != nullptr;
    if (ok) {
        Cursor cursor{text};
        cursor.SkipSpaces();
        bool iso = false;
        const bool hasDate = ParseDate(cursor, year, month, day, iso);
        if (hasDate) {
            const char* beforeTime = cursor.p;
            // A time must follow a 'T' after an ISO date, or a space or tab; a date followed only
            // by spaces is accepted without a time.
            const bool separated = (iso && cursor.Accept('T')) || (*cursor.p == ' ' || *cursor.p == '\t');
            cursor.SkipSpaces();
            if (separated && *cursor.p != '\0') {
                if (!ParseTime(cursor, hour, minute, second))
                    ok = false;
            } else if (!separated) {
                cursor.p = beforeTime;
            }
        } else {
            ok = ParseTime(cursor, hour, minute, second);
        }
        cursor.SkipSpaces();
        ok = ok && *cursor.p == '\0';
    }
    // The flags act after parsing: date-only zeroes the time, time-only resets the date to day 0,
    // and both together give midnight on day 0.
    if ((flags & VarDateValueOnly) != 0) {
        hour = minute = second = 0;
    }
    if ((flags & VarTimeValueOnly) != 0) {
        year = 1899;
        month = 12;
        day = 30;
    }
    COleDateTime parsed;
    // Building into a temporary keeps the old value on failure, and only the status changes;
    // "31.02.2024" parses but fails SetDateTime's day check.
    if (!ok || parsed.SetDateTime(year, month, day, hour, minute, second) != 0) {
        m_status = invalid;
        return false;
    }
    *this = parsed;
    return true;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const noexcept
{
    COleDateTime result;
    result.m_status = CombinedStatus(m_status, span.m_status);
    if (result.m_status != valid)
        return result;
    // Adding in linear form lets a sum cross day 0: -1.25 plus a one-day span gives -0.75 + 1 =
    // 0.25, which is stored as 0.25 (30 December 1899, 06:00).
    const double linear = ToLinear(m_dt) + span.m_span;
    if (!InRange(linear)) {
        result.m_status = invalid;
        return result;
    }
    result.m_dt = FromLinear(linear);
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const noexcept
{
    return *this + (-span);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const noexcept
{
    COleDateTimeSpan span(ToLinear(m_dt) - ToLinear(other.m_dt));
    const DateTimeStatus status = CombinedStatus(m_status, other.m_status);
    if (status != valid) {
        span.m_span = 0.0;
        span.m_status = status == null ? COleDateTimeSpan::null : COleDateTimeSpan::invalid;
    }
    return span;
}

bool COleDateTime::operator==(const COleDateTime& other) const noexcept
{
    if (m_status != other.m_status)
        return false;
    if (m_status != valid)
        return true;
    const double a = std::round(ToLinear(m_dt) * kSecondsPerDay);
    const double b = std::round(ToLinear(other.m_dt) * kSecondsPerDay);
    return a == b;
}

bool COleDateTime::operator<(const COleDateTime& other) const noexcept
{
    // Valid values come first, in time order; the others after them by status.
    if (m_status != valid || other.m_status != valid) {
        if (m_status == valid)
            return true;
        if (other.m_status == valid)
            return false;
        // Non-valid values are ordered by their enum number: error, then invalid, then null.
        return m_status < other.m_status;
    }
    return std::round(ToLinear(m_dt) * kSecondsPerDay) < std::round(ToLinear(other.m_dt) * kSecondsPerDay);
}
