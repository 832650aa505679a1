/*
 * Keeps the installed clock and error-box hooks in atomics, so installing and reading on different
 * threads needs no lock, and falls back to the system clock or the misuse report while none is
 * installed.
 */
#include "platform/core/CoreHooks.h"

#include <atomic>
#include <chrono>

#include "platform/core/MisuseReport.h"

namespace vx
{
namespace
{
std::atomic<WallClockFunction>& Clock()
{
    static std::atomic<WallClockFunction> clock{nullptr};
    return clock;
}

std::atomic<ErrorBoxFunction>& Box()
{
    static std::atomic<ErrorBoxFunction> box{nullptr};
    return box;
}

constexpr int kAnswerOk = 1;   // IDOK
}

void InstallWallClock(WallClockFunction clock) noexcept
{
    Clock().store(clock);
}

void InstallErrorBox(ErrorBoxFunction box) noexcept
{
    Box().store(box);
}

std::int64_t WallClockNow()
{
    // One load, so the test and the call use the same pointer even if another thread installs a
    // new hook meanwhile.
    if (const WallClockFunction clock = Clock().load())
        return clock();
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int ShowErrorBox(const char* text, UINT type)
{
    if (const ErrorBoxFunction box = Box().load())
        return box(text, type);
    ReportMisuse("%s", text != nullptr ? text : "");
    return kAnswerOk;
}
}
