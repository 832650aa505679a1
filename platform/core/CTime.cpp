/*
 * Implements CTime on top of the vx::datetime conversions: m_time holds seconds since 1970, and
 * every calendar getter converts it to local fields anew through Local, so nothing is cached
 * between calls. Construction goes the other way through UnixFromLocal after a range check. The
 * current time comes from the wall clock installed in CoreHooks.
 */
#include "platform/core/CTime.h"

#include "platform/core/AfxExceptions.h"
#include "platform/core/DateTimeText.h"
#include "platform/core/CoreHooks.h"

namespace
{
// Never fails: when the host cannot convert the time, the getters and Format see the fixed fields
// of midnight, 1 January 1970, instead.
vx::datetime::CivilTime Local(std::int64_t time) noexcept
{
    vx::datetime::CivilTime parts;
    if (!vx::datetime::LocalFromUnix(time, parts))
        parts = vx::datetime::CivilTime{1970, 1, 1, 0, 0, 0, 4, 1};
    return parts;
}

std::tm ToTm(const vx::datetime::CivilTime& parts) noexcept
{
    std::tm result{};
    result.tm_year = parts.year - 1900;
    result.tm_mon = parts.month - 1;
    result.tm_mday = parts.day;
    result.tm_hour = parts.hour;
    result.tm_min = parts.minute;
    result.tm_sec = parts.second;
    result.tm_wday = parts.dayOfWeek;
    // CivilTime counts the day of the year from 1 and std::tm from 0; tm_isdst -1 leaves daylight
    // saving unknown.
    result.tm_yday = parts.dayOfYear - 1;
    result.tm_isdst = -1;
    return result;
}
} // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    // Seconds stop at 59 and years start at 1900; the upper day limit comes from DaysInMonth for
    // that year and month.
    const bool ok = year >= 1900 && month >= 1 && month <= 12 && day >= 1
        && day <= vx::datetime::DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0
        && minute <= 59 && second >= 0 && second <= 59;
    if (!ok)
        AfxThrowInvalidArgException();
    vx::datetime::CivilTime parts{year, month, day, hour, minute, second};
    if (!vx::datetime::UnixFromLocal(parts, dst, m_time))
        AfxThrowInvalidArgException();
}

// wDayOfWeek and wMilliseconds are not passed on; the remaining fields are checked like any
// others.
CTime::CTime(const SYSTEMTIME& time, int dst)
    : CTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, dst)
{
}

CTime CTime::GetCurrentTime()
{
    const std::int64_t milliseconds = vx::WallClockNow();
    // Rounds milliseconds down rather than toward zero: -1500 ms gives -((1500 + 999) / 1000) = -2
    // seconds, where plain division would give -1.
    return CTime(milliseconds >= 0 ? milliseconds / 1000 : -((-milliseconds + 999) / 1000));
}

bool CTime::IsValidFILETIME(const FILETIME& fileTime) noexcept
{
    // FILETIME counts from 1601; CTime cannot express anything before 1970.
    const std::uint64_t ticks = (static_cast<std::uint64_t>(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
    return ticks >= 116444736000000000ull;
}

int CTime::GetYear() const noexcept
{
    return Local(m_time).year;
}

int CTime::GetMonth() const noexcept
{
    return Local(m_time).month;
}

int CTime::GetDay() const noexcept
{
    return Local(m_time).day;
}

int CTime::GetHour() const noexcept
{
    return Local(m_time).hour;
}

int CTime::GetMinute() const noexcept
{
    return Local(m_time).minute;
}

int CTime::GetSecond() const noexcept
{
    return Local(m_time).second;
}

int CTime::GetDayOfWeek() const noexcept
{
    // Adding 1 turns the 0-based dayOfWeek into the header's 1 = Sunday .. 7 = Saturday.
    return Local(m_time).dayOfWeek + 1;
}

std::tm* CTime::GetLocalTm(std::tm* parts) const noexcept
{
    vx::datetime::CivilTime civil;
    // Unlike the getters, a failed conversion yields null here instead of the 1970 fallback.
    if (parts == nullptr || !vx::datetime::LocalFromUnix(m_time, civil))
        return nullptr;
    *parts = ToTm(civil);
    return parts;
}

std::tm* CTime::GetGmtTm(std::tm* parts) const noexcept
{
    vx::datetime::CivilTime civil;
    if (parts == nullptr || !vx::datetime::UtcFromUnix(m_time, civil))
        return nullptr;
    *parts = ToTm(civil);
    // UTC has no daylight saving, so the unknown flag that ToTm sets is replaced by 0.
    parts->tm_isdst = 0;
    return parts;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& time) const noexcept
{
    vx::datetime::CivilTime civil;
    // SYSTEMTIME holds years 1601..30827 in WORDs; its wDayOfWeek gets the 0-based day, and
    // milliseconds are always 0.
    if (!vx::datetime::LocalFromUnix(m_time, civil) || civil.year < 1601 || civil.year > 30827)
        return false;
    time = SYSTEMTIME{static_cast<WORD>(civil.year), static_cast<WORD>(civil.month), static_cast<WORD>(civil.dayOfWeek),
                      static_cast<WORD>(civil.day), static_cast<WORD>(civil.hour), static_cast<WORD>(civil.minute),
                      static_cast<WORD>(civil.second), 0};
    return true;
}

CString CTime::Format(const char* format) const
{
    return vx::datetime::Format(format, Local(m_time));
}

CString CTime::FormatGmt(const char* format) const
{
    vx::datetime::CivilTime civil;
    // Returns an empty string on failure, whereas Format formats the 1970 fallback.
    if (!vx::datetime::UtcFromUnix(m_time, civil))
        return CString();
    return vx::datetime::Format(format, civil);
}
