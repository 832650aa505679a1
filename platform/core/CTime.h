#pragma once

#include <cstdint>
#include <ctime>

#include "platform/core/BasicTypes.h"
#include "platform/core/CString.h"
#include "platform/core/CTimeSpan.h"
#include "platform/core/VxHostExport.h"

// An instant in whole seconds since 1 January 1970 UTC; the calendar fields
// are those of local time. Building one from fields that are out of range
// throws CInvalidArgException.
class VXHOST_API CTime
{
public:
    constexpr CTime() noexcept = default;
    constexpr CTime(std::int64_t time) noexcept : m_time(time) {}
    // Local time; `dst` -1 lets the host decide whether daylight saving applies.
    CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);
    explicit CTime(const SYSTEMTIME& time, int dst = -1);

    static CTime GetCurrentTime();
    static bool IsValidFILETIME(const FILETIME& fileTime) noexcept;

    constexpr std::int64_t GetTime() const noexcept { return m_time; }
    int GetYear() const noexcept;
    int GetMonth() const noexcept;
    int GetDay() const noexcept;
    int GetHour() const noexcept;
    int GetMinute() const noexcept;
    int GetSecond() const noexcept;
    int GetDayOfWeek() const noexcept;   // 1 = Sunday .. 7 = Saturday

    // The broken-down local or UTC time; null when the host cannot express it.
    std::tm* GetLocalTm(std::tm* parts) const noexcept;
    std::tm* GetGmtTm(std::tm* parts) const noexcept;
    bool GetAsSystemTime(SYSTEMTIME& time) const noexcept;

    // strftime-like codes with German names, in local time or UTC.
    CString Format(const char* format) const;
    CString FormatGmt(const char* format) const;

    constexpr CTime operator+(CTimeSpan span) const noexcept { return CTime(m_time + span.GetTimeSpan()); }
    constexpr CTime operator-(CTimeSpan span) const noexcept { return CTime(m_time - span.GetTimeSpan()); }
    constexpr CTimeSpan operator-(CTime other) const noexcept { return CTimeSpan(m_time - other.m_time); }
    constexpr CTime& operator+=(CTimeSpan span) noexcept { m_time += span.GetTimeSpan(); return *this; }
    constexpr CTime& operator-=(CTimeSpan span) noexcept { m_time -= span.GetTimeSpan(); return *this; }
    constexpr auto operator<=>(const CTime&) const noexcept = default;

private:
    std::int64_t m_time = 0;
};
