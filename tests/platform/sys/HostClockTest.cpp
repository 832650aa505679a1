/*
 * Checks the test clock, which the platform layer reads time from. Freeze pins both wall-clock
 * milliseconds and the tick counter, Advance moves the two together, and Release returns to real
 * time. TearDown releases the clock after each test, so a frozen clock never leaks into the next
 * one.
 */
#include <gtest/gtest.h>

#include "platform/sys/HostClock.h"

namespace
{
class HostClockTest : public testing::Test
{
protected:
    void TearDown() override { vx::HostClock::Release(); }
};

TEST_F(HostClockTest, FrozenClockStandsStillAndMovesOnlyWhenAdvanced)
{
    vx::HostClock::Freeze(1'700'000'000'000);
    std::uint64_t ticks = vx::HostClock::Ticks();
    EXPECT_TRUE(vx::HostClock::IsFrozen());
    EXPECT_EQ(vx::HostClock::UnixMilliseconds(), 1'700'000'000'000);
    EXPECT_EQ(vx::HostClock::Ticks(), ticks);

    vx::HostClock::Advance(1500);
    EXPECT_EQ(vx::HostClock::UnixMilliseconds(), 1'700'000'001'500);
    EXPECT_EQ(vx::HostClock::Ticks(), ticks + 1500);
    // GetTickCount is the low 32 bits of Ticks.
    EXPECT_EQ(GetTickCount(), static_cast<std::uint32_t>(ticks + 1500));
}

TEST_F(HostClockTest, ReleaseReturnsToRealTimeWithoutTicksGoingBack)
{
    vx::HostClock::Freeze(0);
    vx::HostClock::Advance(10'000'000);
    std::uint64_t frozen = vx::HostClock::Ticks();
    vx::HostClock::Release();
    EXPECT_FALSE(vx::HostClock::IsFrozen());
    // After advancing 10,000,000 ms while frozen, Release must not let the tick counter fall below
    // that frozen value.
    EXPECT_GE(vx::HostClock::Ticks(), frozen);
    // The wall clock is the real one again (well after the year 2020).
    EXPECT_GT(vx::HostClock::UnixMilliseconds(), 1'577'836'800'000);
}

TEST_F(HostClockTest, AdvanceMovesARunningClockForward)
{
    // The clock runs here, so the values can only be compared with lower bounds.
    std::int64_t before = vx::HostClock::UnixMilliseconds();
    std::uint64_t ticks = vx::HostClock::Ticks();
    vx::HostClock::Advance(60'000);
    EXPECT_GE(vx::HostClock::UnixMilliseconds(), before + 60'000);
    EXPECT_GE(vx::HostClock::Ticks(), ticks + 60'000);
}
}
