/*
 * Keeps all timers in one vector that SetTimer and KillTimer edit, and NextTimerDue reports the
 * earliest due tick measured on HostClock::Ticks. A window timer is keyed by its window and id; a
 * thread timer has a null window and an id that the table assigns.
 */
#include "platform/ui/internal/TimerTable.h"

#include <algorithm>

#include "platform/sys/HostClock.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/WindowSystem.h"

namespace vx::ui
{
TimerTable& TimerTable::Instance()
{
    static TimerTable table;
    return table;
}

// Clamps elapse to the USER_TIMER range. A thread timer with id 0 or an unknown id gets a new id
// from m_nextThreadTimer, while a known id is reset with a fresh due tick. A window timer replaces
// any entry with the same window and id, and a window id of 0 is reported as 1, so success never
// returns 0.
UINT_PTR TimerTable::Set(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC proc)
{
    elapse = std::clamp<UINT>(elapse, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM);
    if (hWnd == nullptr) {
        // A thread timer: an existing id is reset, else a new id is chosen.
        auto it = std::find_if(m_timers.begin(), m_timers.end(),
                               [&](const Timer& t) { return t.hWnd == nullptr && t.id == id && id != 0; });
        if (it == m_timers.end()) {
            id = m_nextThreadTimer++;
            m_timers.push_back(Timer{nullptr, id, elapse, proc, vx::HostClock::Ticks() + elapse});
        } else {
            *it = Timer{nullptr, id, elapse, proc, vx::HostClock::Ticks() + elapse};
        }
        return id;
    }
    const Timer fresh{hWnd, id, elapse, proc, vx::HostClock::Ticks() + elapse};
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
    if (it == m_timers.end())
        m_timers.push_back(fresh);
    else
        *it = fresh;
    return id == 0 ? 1 : id;
}

// Matches the exact window and id; thread timers are killed with a null window.
bool TimerTable::Kill(HWND hWnd, UINT_PTR id)
{
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
    if (it == m_timers.end())
        return false;
    m_timers.erase(it);
    return true;
}

void TimerTable::KillWindow(HWND hWnd)
{
    m_timers.erase(std::remove_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hWnd == hWnd; }),
                   m_timers.end());
}

// Returns -1 when no timer exists, otherwise the smallest due tick.
long long TimerTable::NextDue() const
{
    long long next = -1;
    for (const auto& timer : m_timers) {
        if (next < 0 || static_cast<long long>(timer.due) < next)
            next = static_cast<long long>(timer.due);
    }
    return next;
}

bool TimerTable::IsTimerProc(TIMERPROC proc) const
{
    // A null proc never counts as registered.
    return proc != nullptr
        && std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.proc == proc; });
}

bool TimerTable::Exists(HWND hWnd, UINT_PTR id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.hWnd == hWnd && t.id == id; });
}
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc)
{
    // An unknown window handle returns 0 and stores nothing.
    if (hWnd != nullptr && vx::ui::WindowSystem::Instance().Get(hWnd) == nullptr)
        return 0;
    return vx::ui::TimerTable::Instance().Set(hWnd, id, elapse, timerProc);
}

BOOL KillTimer(HWND hWnd, UINT_PTR id)
{
    return vx::ui::TimerTable::Instance().Kill(hWnd, id) ? TRUE : FALSE;
}

long long vx::ui::NextTimerDue()
{
    return TimerTable::Instance().NextDue();
}
