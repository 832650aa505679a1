#include "platform/sys/HostClock.h"

#include <chrono>
#include <mutex>

#include "platform/core/CoreHooks.h"

namespace vx
{
namespace
{
// Everything the clock knows, behind one lock: timers may read it from a
// thread other than the one a test uses to move it.
struct ClockState
{
    std::mutex lock;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    bool frozen = false;
    std::uint64_t frozenTicks = 0;
    std::int64_t frozenUnix = 0;
    std::int64_t tickOffset = 0;    // ticks minus real ticks: advances, and the pause of a freeze
    std::int64_t unixOffset = 0;    // what tests advanced on top of the real wall clock
};

ClockState& State()
{
    static ClockState state;
    return state;
}

std::uint64_t RealTicks(const ClockState& state)
{
    auto elapsed = std::chrono::steady_clock::now() - state.start;
    return static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

std::int64_t RealUnix()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// The date and time classes of core read this clock from the start.
[[maybe_unused]] const bool kClockInstalled = (InstallWallClock(&HostClock::UnixMilliseconds), true);

std::uint64_t TicksLocked(const ClockState& state)
{
    return state.frozen ? state.frozenTicks
                        : static_cast<std::uint64_t>(static_cast<std::int64_t>(RealTicks(state)) + state.tickOffset);
}
}

std::uint64_t HostClock::Ticks()
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    return TicksLocked(state);
}

std::int64_t HostClock::UnixMilliseconds()
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    return state.frozen ? state.frozenUnix : RealUnix() + state.unixOffset;
}

void HostClock::Freeze(std::int64_t unixMilliseconds)
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    state.frozenTicks = TicksLocked(state);
    state.frozenUnix = unixMilliseconds;
    state.frozen = true;
}

void HostClock::Advance(std::uint64_t milliseconds)
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    if (state.frozen) {
        state.frozenTicks += milliseconds;
        state.frozenUnix += static_cast<std::int64_t>(milliseconds);
    } else {
        state.tickOffset += static_cast<std::int64_t>(milliseconds);
        state.unixOffset += static_cast<std::int64_t>(milliseconds);
    }
}

void HostClock::Release()
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    if (state.frozen) {
        // Ticks resume from the frozen count so that no timer sees time go back.
        state.tickOffset = static_cast<std::int64_t>(state.frozenTicks) -
                           static_cast<std::int64_t>(RealTicks(state));
        state.frozen = false;
    }
    state.unixOffset = 0;
}

bool HostClock::IsFrozen()
{
    auto& state = State();
    std::lock_guard guard(state.lock);
    return state.frozen;
}
}

std::uint32_t GetTickCount()
{
    return static_cast<std::uint32_t>(vx::HostClock::Ticks());
}
