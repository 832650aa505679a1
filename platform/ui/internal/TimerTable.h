#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

namespace vx::ui
{
// The timers of the thread, driven by the host clock. A due timer gives one
// WM_TIMER however many periods passed, as the system does.
class TimerTable
{
public:
    struct Timer
    {
        HWND hWnd = nullptr;
        UINT_PTR id = 0;
        UINT elapse = 0;
        TIMERPROC proc = nullptr;
        std::uint64_t due = 0;       // host-clock ticks
    };

    static TimerTable& Instance();

    UINT_PTR Set(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc);
    bool Kill(HWND hWnd, UINT_PTR id);
    void KillWindow(HWND hWnd);
    void Clear() { m_timers.clear(); }

    // The first timer due now whose window passes the filter (null: any;
    // `inTree` tells whether a window belongs to the filter). With `take` the
    // timer starts its next period.
    template <typename Filter>
    bool TakeDue(std::uint64_t now, Filter&& inFilter, bool take, MSG& msg);

    // Earliest due time, or -1.
    long long NextDue() const;
    bool IsTimerProc(TIMERPROC proc) const;
    bool Exists(HWND hWnd, UINT_PTR id) const;

private:
    std::vector<Timer> m_timers;
    UINT_PTR m_nextThreadTimer = 1;
};

template <typename Filter>
bool TimerTable::TakeDue(std::uint64_t now, Filter&& inFilter, bool take, MSG& msg)
{
    Timer* best = nullptr;
    for (auto& timer : m_timers) {
        if (timer.due > now || !inFilter(timer.hWnd))
            continue;
        if (best == nullptr || timer.due < best->due)
            best = &timer;
    }
    if (best == nullptr)
        return false;
    msg.hwnd = best->hWnd;
    msg.message = WM_TIMER;
    msg.wParam = best->id;
    msg.lParam = reinterpret_cast<LPARAM>(best->proc);
    if (take)
        best->due = now + best->elapse;
    return true;
}
}
