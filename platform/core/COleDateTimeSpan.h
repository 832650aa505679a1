#pragma once

#include "platform/core/BasicTypes.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// A length of time in days (the fraction is the part of a day), with a status
// like COleDateTime's: arithmetic with an invalid span stays invalid.
class VXHOST_API COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        error = -1,
        valid = 0,
        invalid = 1,
        null = 2,
    };

    COleDateTimeSpan() noexcept = default;
    COleDateTimeSpan(double days) noexcept;
    COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept;

    void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept;
    DateTimeSpanStatus GetStatus() const noexcept { return m_status; }
    void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }

    // Whole units, each counted towards zero and carrying the sign of the span.
    double GetTotalDays() const noexcept { return m_span; }
    double GetTotalHours() const noexcept;
    double GetTotalMinutes() const noexcept;
    double GetTotalSeconds() const noexcept;
    LONG GetDays() const noexcept;
    LONG GetHours() const noexcept;     // -23..23
    LONG GetMinutes() const noexcept;   // -59..59
    LONG GetSeconds() const noexcept;   // -59..59

    operator double() const noexcept { return m_span; }

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const noexcept;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const noexcept;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other) noexcept { return *this = *this + other; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other) noexcept { return *this = *this - other; }
    COleDateTimeSpan operator-() const noexcept;

    bool operator==(const COleDateTimeSpan& other) const noexcept;
    bool operator!=(const COleDateTimeSpan& other) const noexcept { return !(*this == other); }
    bool operator<(const COleDateTimeSpan& other) const noexcept;
    bool operator>(const COleDateTimeSpan& other) const noexcept { return other < *this; }
    bool operator<=(const COleDateTimeSpan& other) const noexcept { return !(other < *this); }
    bool operator>=(const COleDateTimeSpan& other) const noexcept { return !(*this < other); }

    // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
    CString Format(const char* format) const;

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;

private:
    // Whole seconds of the span, rounded to the nearest second.
    long long TotalWholeSeconds() const noexcept;
};
