#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/COleDateTimeSpan.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// An automation date-time: days since 30 December 1899 (day 0) as a double,
// the fraction the time of day, from 1 January 100 to 31 December 9999. Before
// day 0 the fraction still counts forward from midnight (-1.25 is 29 December
// 1899, 06:00), so comparisons and arithmetic go through a linear form.
// Every value carries a status; accessors of a value that is not valid
// return -1.
class VXHOST_API COleDateTime
{
public:
    enum DateTimeStatus
    {
        error = -1,
        valid = 0,
        invalid = 1,
        null = 2,
    };

    // Parse flags: only the date or only the time of the text counts.
    static constexpr DWORD VarTimeValueOnly = 0x1;
    static constexpr DWORD VarDateValueOnly = 0x2;

    COleDateTime() noexcept = default;
    COleDateTime(DATE value) noexcept;
    COleDateTime(int year, int month, int day, int hour, int minute, int second) noexcept;
    explicit COleDateTime(const SYSTEMTIME& time) noexcept;

    static COleDateTime GetCurrentTime();

    // 0 on success; on failure 1 and the status becomes invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second) noexcept;
    int SetDate(int year, int month, int day) noexcept { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) noexcept { return SetDateTime(1899, 12, 30, hour, minute, second); }

    DateTimeStatus GetStatus() const noexcept { return m_status; }
    void SetStatus(DateTimeStatus status) noexcept { m_status = status; }

    int GetYear() const noexcept;
    int GetMonth() const noexcept;
    int GetDay() const noexcept;
    int GetHour() const noexcept;
    int GetMinute() const noexcept;
    int GetSecond() const noexcept;
    int GetDayOfWeek() const noexcept;   // 1 = Sunday .. 7 = Saturday
    int GetDayOfYear() const noexcept;   // 1 = 1 January
    bool GetAsSystemTime(SYSTEMTIME& time) const noexcept;

    operator DATE() const noexcept { return m_dt; }

    // strftime-like codes (German names); without a format the date, the time
    // or both as "dd.mm.yyyy hh:mm:ss", leaving out a midnight time or a day-0
    // date. A null value formats as "", any other non-valid one as "Ungültiges Datum".
    CString Format(const char* format = nullptr) const;
    // Accepts "dd.mm.yyyy", "dd.mm.yy", "yyyy-mm-dd", each optionally followed
    // by "hh:mm" or "hh:mm:ss" (ISO also with 'T'), or a time alone. On failure
    // the status becomes invalid and the value stays.
    bool ParseDateTime(const char* text, DWORD flags = 0) noexcept;

    COleDateTime operator+(const COleDateTimeSpan& span) const noexcept;
    COleDateTime operator-(const COleDateTimeSpan& span) const noexcept;
    COleDateTime& operator+=(const COleDateTimeSpan& span) noexcept { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) noexcept { return *this = *this - span; }
    COleDateTimeSpan operator-(const COleDateTime& other) const noexcept;

    bool operator==(const COleDateTime& other) const noexcept;
    bool operator!=(const COleDateTime& other) const noexcept { return !(*this == other); }
    bool operator<(const COleDateTime& other) const noexcept;
    bool operator>(const COleDateTime& other) const noexcept { return other < *this; }
    bool operator<=(const COleDateTime& other) const noexcept { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const noexcept { return !(*this < other); }

    static constexpr DATE kMinDate = -657434.0;   // 1 January 100
    static constexpr DATE kMaxDate = 2958465.0 + 86399.0 / 86400.0;   // 31 December 9999, 23:59:59

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;

private:
    // The broken-down value, rounded to the second; false unless valid.
    bool Split(int& year, int& month, int& day, int& hour, int& minute, int& second) const noexcept;
};
