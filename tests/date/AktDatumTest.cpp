#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "date/Date.h"
#include "platform/sys/HostClock.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "tests/date/DateTestSupport.h"

namespace
{
// Today is read from the host clock in local time; each case fixes both.
class AktDatum : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Central European time, spelled out so that no time zone database is needed.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }

    void TearDown() override
    {
        CDate::SetAktDatum(CDate());
        vx::HostClock::Release();
    }

    // Milliseconds since 1970 of a UTC instant.
    static std::int64_t Utc(int year, int month, int day, int hour, int minute)
    {
        std::tm parts{};
        parts.tm_year = year - 1900;
        parts.tm_mon = month - 1;
        parts.tm_mday = day;
        parts.tm_hour = hour;
        parts.tm_min = minute;
        return static_cast<std::int64_t>(timegm(&parts)) * 1000;
    }
};
}

TEST_F(AktDatum, IsTheLocalDateOfTheHostClock)
{
    vx::HostClock::Freeze(Utc(2025, 7, 4, 12, 0));
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 4, 7, 2025));

    // 23:30 UTC is already the next day in Berlin.
    vx::HostClock::Freeze(Utc(2024, 12, 31, 23, 30));
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 1, 1, 2025));
    vx::HostClock::Advance(24 * 3600 * 1000);
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 2, 1, 2025));

    // Before 1970 the seconds round down, not towards 1970.
    vx::HostClock::Freeze(Utc(1969, 12, 31, 23, 0) - 500);
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 31, 12, 1969));
}

TEST_F(AktDatum, OverrideHoldsUntilTheEmptyDate)
{
    vx::HostClock::Freeze(Utc(2025, 7, 4, 12, 0));
    CDate::SetAktDatum(CDate(3, 10, 2024));
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 3, 10, 2024));
    EXPECT_EQ(CDate::s_bAktTag, 3);
    EXPECT_EQ(CDate::s_bAktMonat, 10);
    EXPECT_EQ(CDate::s_uiAktJahr, 2024);

    // The override needs all three parts.
    CDate::SetAktDatum(CDate(3, 0, 2024));
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 4, 7, 2025));

    CDate::SetAktDatum(CDate(3, 10, 2024));
    CDate::SetAktDatum(CDate());
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 4, 7, 2025));
}

// A clock the calendar cannot express is reported and gives the fallback date,
// never a year cut down to 16 bits.
TEST_F(AktDatum, UnrepresentableClockFallsBackTo1994)
{
    vx::ScopedMessageBoxRecorder boxes;
    vx::HostClock::Freeze(INT64_MAX);
    EXPECT_TRUE(IsDate(CDate::AktDatum(), 1, 1, 1994));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text.Find("Expression:\tpTag != NULL\n"), 0) << boxes.Last().text.GetString();
}
