/*
 * Holds the single UI message queue and answers GetMessage and PeekMessage requests through Take,
 * which tries the sources in a fixed order: posted messages, then input events, then a pending
 * quit, then hover and caret timeouts, then paint, then due timers. The same hwnd and
 * message-range filter applies to each source through Matches, and remove decides whether a source
 * gives up its entry or only shows it. Posted messages and input events are stored in m_posted and
 * m_input; paint and timer messages are built each time from Painting and TimerTable state. Each
 * message that is removed is kept in lastMessage.
 */
#include "platform/ui/internal/MessageQueue.h"

#include <algorithm>

#include "platform/sys/HostClock.h"
#include "platform/ui/internal/InputState.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/Painting.h"
#include "platform/ui/internal/TimerTable.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

namespace vx::ui
{
MessageQueue& MessageQueue::Instance()
{
    static MessageQueue queue;
    return queue;
}

// Both bounds zero mean no filter. With a reversed range such as 0x0200..0x0100, message 0x0300
// passes and 0x0150 does not.
bool MessageQueue::InRange(UINT message, UINT filterMin, UINT filterMax) const
{
    if (filterMin == 0 && filterMax == 0)
        return true;
    if (filterMin <= filterMax)
        return message >= filterMin && message <= filterMax;
    // A reversed range selects everything outside it.
    return message >= filterMin || message <= filterMax;
}

// A filter of (HWND)-1 selects only messages without a window. Otherwise the message passes when
// it is for the filter window itself or WindowSystem::IsDescendant(filter, hwnd) holds.
bool MessageQueue::Matches(const MSG& msg, HWND filter, UINT filterMin, UINT filterMax) const
{
    if (!InRange(msg.message, filterMin, filterMax))
        return false;
    if (filter == nullptr)
        return true;
    if (filter == reinterpret_cast<HWND>(-1))
        return msg.hwnd == nullptr;
    return msg.hwnd == filter || WindowSystem::Instance().IsDescendant(filter, msg.hwnd);
}

// Takes the first matching message in queue order, not only the front one; messages skipped before
// it stay queued in order, and without remove nothing is erased.
bool MessageQueue::TakePosted(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    for (auto it = m_posted.begin(); it != m_posted.end(); ++it) {
        if (!Matches(*it, filter, filterMin, filterMax))
            continue;
        msg = *it;
        if (remove)
            m_posted.erase(it);
        return true;
    }
    return false;
}

// Only the front event is looked at: if it fails the filter, false is returned even when later
// events would match, so input is never reordered.
bool MessageQueue::TakeInput(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    auto& input = InputState::Instance();
    while (!m_input.empty()) {
        const InputEvent event = m_input.front();
        UINT previewMessage = 0;
        HWND target = input.PreviewTarget(event, previewMessage);
        if (target == nullptr && remove) {
            // Nobody can take it (no focus, no window under the mouse): the
            // state still changes, the event is dropped.
            m_input.pop_front();
            MSG ignored{};
            input.Route(event, ignored);
            continue;
        }
        MSG preview{};
        preview.hwnd = target;
        preview.message = previewMessage;
        if (!Matches(preview, filter, filterMin, filterMax))
            return false;
        // Peeking returns the preview without calling Route, so input state does not change; time
        // and pt come straight from the event because Route has not filled them.
        if (!remove) {
            msg = preview;
            msg.time = event.time;
            msg.pt = event.screen;
            return true;
        }
        m_input.pop_front();
        // When Route yields no message, the event is still consumed and the loop goes on to the
        // next one.
        if (input.Route(event, msg))
            return true;
    }
    return false;
}

// There is no remove flag: nothing is dequeued, and the same window comes back for as long as
// FindWindowToPaint reports it.
bool MessageQueue::TakePaint(MSG& msg, HWND filter, UINT filterMin, UINT filterMax)
{
    if (!InRange(WM_PAINT, filterMin, filterMax))
        return false;
    HWND hWnd = FindWindowToPaint(filter);
    if (hWnd == nullptr)
        return false;
    msg = MSG{};
    msg.hwnd = hWnd;
    msg.message = WM_PAINT;
    return true;
}

bool MessageQueue::TakeTimer(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    if (!InRange(WM_TIMER, filterMin, filterMax))
        return false;
    const std::uint64_t now = vx::HostClock::Ticks();
    InputState::Instance().CheckHover(now);
    // Each timer's window is tested as a WM_TIMER message, so timers follow the same hwnd rules as
    // queued messages.
    auto inFilter = [&](HWND hWnd) {
        MSG probe{};
        probe.hwnd = hWnd;
        probe.message = WM_TIMER;
        return Matches(probe, filter, filterMin, filterMax);
    };
    msg = MSG{};
    return TimerTable::Instance().TakeDue(now, inFilter, remove, msg);
}

bool MessageQueue::Take(MSG& msg, HWND filter, UINT filterMin, UINT filterMax, bool remove)
{
    bool found = TakePosted(msg, filter, filterMin, filterMax, remove)
              || TakeInput(msg, filter, filterMin, filterMax, remove);
    // A quit is delivered only after the posted and input sources have nothing for this filter;
    // clearing m_quitPending only on remove lets a peek see it without using it up.
    if (!found && m_quitPending && InRange(WM_QUIT, filterMin, filterMax)) {
        msg = MSG{};
        msg.message = WM_QUIT;
        msg.wParam = static_cast<WPARAM>(m_quitCode);
        if (remove)
            m_quitPending = false;
        found = true;
    }
    if (!found) {
        // Hover timeouts post WM_MOUSEHOVER; they are posted messages again.
        InputState::Instance().CheckHover(vx::HostClock::Ticks());
        BlinkCaret(vx::HostClock::Ticks());
        found = TakePosted(msg, filter, filterMin, filterMax, remove);
    }
    if (!found)
        found = TakePaint(msg, filter, filterMin, filterMax) || TakeTimer(msg, filter, filterMin, filterMax, remove);
    if (!found)
        return false;
    // A message without a time gets the current tick. Only messages outside the mouse range take
    // the current cursor position; mouse messages keep the point they were routed with.
    if (msg.time == 0)
        msg.time = static_cast<DWORD>(vx::HostClock::Ticks());
    if (msg.message < WM_MOUSEFIRST || msg.message > WM_MOUSELAST)
        msg.pt = WindowSystem::Instance().cursorPos;
    // lastMessage changes only on removal, so peeking leaves it as it was.
    if (remove)
        lastMessage = msg;
    return true;
}

// Each queued input event adds QS_KEY, QS_MOUSEMOVE or QS_MOUSEBUTTON. QS_TIMER is set only once
// the earliest due time has been reached: due 500 with the clock at 499 sets nothing, and NextDue
// of -1 means there are no timers.
DWORD MessageQueue::Status() const
{
    DWORD status = 0;
    if (!m_posted.empty())
        status |= QS_POSTMESSAGE;
    for (const auto& event : m_input)
        status |= event.kind == InputEvent::Kind::Key ? QS_KEY
                : event.mouseMessage == WM_MOUSEMOVE ? QS_MOUSEMOVE : QS_MOUSEBUTTON;
    if (FindWindowToPaint(nullptr) != nullptr)
        status |= QS_PAINT;
    const long long due = TimerTable::Instance().NextDue();
    if (due >= 0 && static_cast<std::uint64_t>(due) <= vx::HostClock::Ticks())
        status |= QS_TIMER;
    return status;
}

void MessageQueue::Clear()
{
    m_posted.clear();
    m_input.clear();
    // The quit code is reset too, so a later quit does not carry an old code.
    m_quitPending = false;
    m_quitCode = 0;
}

// Drops only posted messages addressed to the window; queued input events are left untouched here.
void MessageQueue::RemoveWindow(HWND hWnd)
{
    m_posted.erase(std::remove_if(m_posted.begin(), m_posted.end(), [&](const MSG& m) { return m.hwnd == hWnd; }),
                   m_posted.end());
}
}
