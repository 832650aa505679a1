/*
 * Holds a span as signed seconds in one 64-bit field; every getter derives its value from it by
 * integer division, and the operators act on the seconds directly.
 */
#pragma once

#include <cstdint>

#include "platform/core/BasicTypes.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"

// A signed length of time in whole seconds.
class VXHOST_API CTimeSpan
{
public:
    constexpr CTimeSpan() noexcept = default;
    constexpr CTimeSpan(std::int64_t seconds) noexcept : m_timeSpan(seconds) {}
    // Parts may exceed their usual ranges or carry mixed signs and are simply summed: (0, 25, 0,
    // 0) gives 90000 seconds.
    constexpr CTimeSpan(LONG days, int hours, int minutes, int seconds) noexcept
        : m_timeSpan(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

    // Division truncates toward zero, so -86399 seconds is 0 days, not -1.
    constexpr std::int64_t GetDays() const noexcept { return m_timeSpan / 86400; }
    constexpr std::int64_t GetTotalHours() const noexcept { return m_timeSpan / 3600; }
    // The remainder keeps the span's sign: -3600 seconds gives -1, and 90000 seconds gives 1
    // because the 24 whole hours fall into GetDays.
    constexpr LONG GetHours() const noexcept { return static_cast<LONG>(GetTotalHours() % 24); }
    constexpr std::int64_t GetTotalMinutes() const noexcept { return m_timeSpan / 60; }
    constexpr LONG GetMinutes() const noexcept { return static_cast<LONG>(GetTotalMinutes() % 60); }
    constexpr std::int64_t GetTotalSeconds() const noexcept { return m_timeSpan; }
    // Like GetHours and GetMinutes, negative for negative spans: -61 seconds gives -1.
    constexpr LONG GetSeconds() const noexcept { return static_cast<LONG>(m_timeSpan % 60); }
    constexpr std::int64_t GetTimeSpan() const noexcept { return m_timeSpan; }

    constexpr CTimeSpan operator+(CTimeSpan other) const noexcept { return CTimeSpan(m_timeSpan + other.m_timeSpan); }
    constexpr CTimeSpan operator-(CTimeSpan other) const noexcept { return CTimeSpan(m_timeSpan - other.m_timeSpan); }
    constexpr CTimeSpan& operator+=(CTimeSpan other) noexcept { m_timeSpan += other.m_timeSpan; return *this; }
    constexpr CTimeSpan& operator-=(CTimeSpan other) noexcept { m_timeSpan -= other.m_timeSpan; return *this; }
    constexpr CTimeSpan operator-() const noexcept { return CTimeSpan(-m_timeSpan); }
    constexpr auto operator<=>(const CTimeSpan&) const noexcept = default;

    // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
    CString Format(const char* format) const;

private:
    std::int64_t m_timeSpan = 0;
};
