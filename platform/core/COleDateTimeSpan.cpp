/*
 * Implements the span as a double count of days. The GetTotal values multiply that count out,
 * while the whole-unit getters all derive from one rounded count of seconds, so their parts agree
 * with each other. Status merges like COleDateTime's, giving null only when no operand is invalid.
 */
#include "platform/core/COleDateTimeSpan.h"

#include <cmath>
#include <cstdlib>

COleDateTimeSpan::COleDateTimeSpan(double days) noexcept
    : m_span(days)
    , m_status(std::isfinite(days) ? valid : invalid)
{
}

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept
{
    // The parts are added as fractions of a day: (1, 6, 30, 0) gives 1 + 6.5 / 24 ≈ 1.2708, and
    // (1, -1, 0, 0) is 23 hours. The status is always set to valid.
    m_span = days + (hours + (minutes + seconds / 60.0) / 60.0) / 24.0;
    m_status = valid;
}

double COleDateTimeSpan::GetTotalHours() const noexcept
{
    return m_span * 24.0;
}

double COleDateTimeSpan::GetTotalMinutes() const noexcept
{
    return m_span * 24.0 * 60.0;
}

double COleDateTimeSpan::GetTotalSeconds() const noexcept
{
    return m_span * 24.0 * 60.0 * 60.0;
}

long long COleDateTimeSpan::TotalWholeSeconds() const noexcept
{
    const double seconds = GetTotalSeconds();
    // Non-finite or very large spans count as 0 seconds, which keeps llround within the range of
    // long long.
    if (!std::isfinite(seconds) || std::fabs(seconds) > 9.0e17)
        return 0;
    return std::llround(seconds);
}

LONG COleDateTimeSpan::GetDays() const noexcept
{
    // Division truncates toward zero: -1.5 days is -129600 s, which gives -1 day and -36 % 24 =
    // -12 hours.
    return static_cast<LONG>(TotalWholeSeconds() / 86400);
}

LONG COleDateTimeSpan::GetHours() const noexcept
{
    return static_cast<LONG>(TotalWholeSeconds() / 3600 % 24);
}

LONG COleDateTimeSpan::GetMinutes() const noexcept
{
    return static_cast<LONG>(TotalWholeSeconds() / 60 % 60);
}

LONG COleDateTimeSpan::GetSeconds() const noexcept
{
    return static_cast<LONG>(TotalWholeSeconds() % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const noexcept
{
    COleDateTimeSpan result(m_span + other.m_span);
    if (m_status == valid && other.m_status == valid)
        return result;
    const bool anyNull = m_status == null || other.m_status == null;
    const bool anyBroken = (m_status != valid && m_status != null) || (other.m_status != valid && other.m_status != null);
    result.m_status = anyNull && !anyBroken ? null : invalid;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const noexcept
{
    return *this + (-other);
}

COleDateTimeSpan COleDateTimeSpan::operator-() const noexcept
{
    COleDateTimeSpan result(-m_span);
    // The copy keeps the status, which the double constructor would otherwise set from finiteness
    // alone.
    result.m_status = m_status;
    return result;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const noexcept
{
    return m_status == other.m_status && (m_status != valid || TotalWholeSeconds() == other.TotalWholeSeconds());
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const noexcept
{
    // Any non-valid operand makes both a < b and b < a false.
    return m_status == valid && other.m_status == valid && TotalWholeSeconds() < other.TotalWholeSeconds();
}

CString COleDateTimeSpan::Format(const char* format) const
{
    CString out;
    if (format == nullptr || m_status != valid)
        return out;
    for (const char* p = format; *p != '\0'; ++p) {
        if (*p != '%' || p[1] == '\0') {
            out += *p;
            continue;
        }
        ++p;
        CString part;
        switch (*p) {
        case 'D': part.Format("%ld", static_cast<long>(GetDays())); break;
        // Only the day count keeps its sign when printed: -1.5 days with "%D %H" gives "-1 12".
        case 'H': part.Format("%02ld", std::labs(static_cast<long>(GetHours()))); break;
        case 'M': part.Format("%02ld", std::labs(static_cast<long>(GetMinutes()))); break;
        case 'S': part.Format("%02ld", std::labs(static_cast<long>(GetSeconds()))); break;
        case '%': part = "%"; break;
        // An unknown code is copied back with its percent sign.
        default: part = CString('%') + *p; break;
        }
        out += part;
    }
    return out;
}
