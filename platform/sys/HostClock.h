#pragma once

#include <cstdint>

#include "platform/core/VxHostExport.h"

namespace vx
{
// The one clock of the host layer. Timers, tick counts and "now" all read it,
// so a test that freezes or advances it moves every time-driven behaviour in
// step. Ticks never run backwards, not even when a frozen clock is released.
struct VXHOST_API HostClock
{
    // Milliseconds since the process started (plus what tests advanced).
    static std::uint64_t Ticks();

    // Wall-clock time now, UTC milliseconds since 1970.
    static std::int64_t UnixMilliseconds();

    // Tests: fix the wall clock at the given instant; ticks stop as well.
    static void Freeze(std::int64_t unixMilliseconds);

    // Tests: move ticks and wall clock forward together, frozen or not.
    static void Advance(std::uint64_t milliseconds);

    // Back to the real clock; ticks go on from where they stood.
    static void Release();

    // Whether a test has frozen the clock.
    static bool IsFrozen();
};
}

// Milliseconds since process start, wrapping at 2^32 as the Win32 count does.
VXHOST_API std::uint32_t GetTickCount();
