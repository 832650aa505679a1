/*
 * Implements the Win32-style message functions on one thread. Posting puts a MSG on the
 * MessageQueue singleton, while sending calls the window procedure at once. GetMessageA alternates
 * between taking from the queue and WaitForMore, which turns the nearest timer, hover or caret
 * deadline into a timeout for a replaceable wait handler. DispatchMessageA routes a taken message
 * back to the window procedure, with timer procedures and WM_PAINT handled apart. A separate list
 * of idle handlers is kept for callers to run.
 */
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "platform/core/MisuseReport.h"
#include "platform/sys/HostClock.h"
#include "platform/sys/WinError.h"
#include "platform/ui/internal/InputState.h"
#include "platform/ui/internal/KeyboardLayout.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/MessageQueue.h"
#include "platform/ui/internal/Painting.h"
#include "platform/ui/internal/TimerTable.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

namespace vx::ui
{
namespace
{
// Waits on the host clock: a frozen clock (tests) is moved to the next timer,
// a running one is slept on.
bool HeadlessWait(long long timeoutMs)
{
    // A negative timeout means WaitForMore found no deadline at all, so nothing could ever wake
    // the loop; returning false makes GetMessageA give -1.
    if (timeoutMs < 0) {
        vx::ReportMisuse("vxhost: the message loop waits for input, but there is no timer and no input source");
        return false;
    }
    // With a frozen clock, time jumps by exactly the timeout, e.g. 250 ms, so the due timer is
    // reached without sleeping.
    if (vx::HostClock::IsFrozen())
        vx::HostClock::Advance(static_cast<std::uint64_t>(timeoutMs));
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(timeoutMs));
    return true;
}

WaitHandler& TheWaitHandler()
{
    // A function-local static, so the handler exists on first use and starts as HeadlessWait.
    static WaitHandler handler = HeadlessWait;
    return handler;
}

std::vector<IdleHandler>& IdleHandlers()
{
    // Filled by AddIdleHandler and walked in insertion order by RunIdleHandlers; nothing here
    // removes entries.
    static std::vector<IdleHandler> handlers;
    return handlers;
}

// Waits until something can arrive. False when nothing ever will.
bool WaitForMore()
{
    // A negative value means no deadline. earliest keeps the smallest non-negative one: timer 500
    // and hover 300 give 300, and timer -1 with hover 300 also gives 300.
    long long due = TimerTable::Instance().NextDue();
    auto earliest = [&](long long other) {
        if (other >= 0 && (due < 0 || other < due))
            due = other;
    };
    earliest(InputState::Instance().HoverDue());
    // A blinking caret is no reason to wait when tests hold the clock.
    if (!vx::HostClock::IsFrozen())
        earliest(CaretBlinkDue());
    // The timeout stays -1 without a deadline. A passed deadline gives 0 so the handler returns at
    // once: due 1000 at tick 1040 gives 0, due 1200 at tick 1040 gives 160.
    long long timeout = -1;
    if (due >= 0) {
        const auto now = static_cast<long long>(vx::HostClock::Ticks());
        timeout = due > now ? due - now : 0;
    }
    return TheWaitHandler()(timeout);
}
}

WaitHandler SetWaitHandler(WaitHandler handler)
{
    // The old handler is returned so a caller can put it back later; an empty handler reinstates
    // HeadlessWait.
    WaitHandler previous = TheWaitHandler();
    TheWaitHandler() = handler ? std::move(handler) : WaitHandler(HeadlessWait);
    return previous;
}

void AddIdleHandler(IdleHandler handler)
{
    // Empty handlers are dropped, so RunIdleHandlers never calls an empty function.
    if (handler)
        IdleHandlers().push_back(std::move(handler));
}

void RunIdleHandlers()
{
    // Iterates a copy, so a handler that calls AddIdleHandler does not disturb the loop; a handler
    // added this way first runs on the next call.
    const auto handlers = IdleHandlers();
    for (const auto& handler : handlers)
        handler();
}

void ResetMessageQueue()
{
    // Clears queued messages, timers and key states; windows and the wait and idle handlers stay
    // as they are.
    MessageQueue::Instance().Clear();
    TimerTable::Instance().Clear();
    InputState::Instance().ResetKeys();
}
}

using vx::ui::MessageQueue;
using vx::ui::WindowSystem;

LRESULT CallWindowProcA(WNDPROC proc, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // A null procedure is not called, and the result is 0.
    if (proc == nullptr)
        return 0;
    return proc(hWnd, message, wParam, lParam);
}

LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& system = WindowSystem::Instance();
    if (hWnd == HWND_BROADCAST) {
        const vx::ui::WindowRecord* desktop = system.Peek(system.Desktop());
        // Broadcast walks a copy of the top-level list, because a procedure may create or destroy
        // windows while the loop runs; the broadcast itself returns 0.
        const std::vector<HWND> topLevels = desktop ? desktop->children : std::vector<HWND>{};
        for (HWND top : topLevels)
            SendMessageA(top, message, wParam, lParam);
        return 0;
    }
    // The record stays alive for the call even if the window is destroyed.
    std::shared_ptr<vx::ui::WindowRecord> record = system.Hold(hWnd);
    if (record == nullptr) {
        // An unknown or dead handle sets ERROR_INVALID_WINDOW_HANDLE and returns 0 without calling
        // anything.
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    WNDPROC proc = record->proc;
    // sendDepth counts nested sends. Leave's destructor decrements it on every way out of the
    // call, including an exception from the procedure.
    ++MessageQueue::Instance().sendDepth;
    struct Leave
    {
        ~Leave() { --MessageQueue::Instance().sendDepth; }
    } leave;
    return CallWindowProcA(proc, hWnd, message, wParam, lParam);
}

BOOL SendNotifyMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The notify is delivered synchronously through SendMessageA; the only difference is the
    // TRUE/FALSE result.
    if (hWnd != HWND_BROADCAST && WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    SendMessageA(hWnd, message, wParam, lParam);
    return TRUE;
}

LRESULT SendMessageTimeoutA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT, UINT, PDWORD_PTR result)
{
    // The flags and timeout are ignored, because the send always completes; the procedure's answer
    // goes to result and the function returns 1.
    if (hWnd != HWND_BROADCAST && WindowSystem::Instance().Get(hWnd) == nullptr)
        return 0;
    const LRESULT answer = SendMessageA(hWnd, message, wParam, lParam);
    if (result != nullptr)
        *result = static_cast<DWORD_PTR>(answer);
    return 1;
}

BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& system = WindowSystem::Instance();
    if (hWnd == HWND_BROADCAST) {
        const vx::ui::WindowRecord* desktop = system.Peek(system.Desktop());
        if (desktop != nullptr) {
            for (HWND top : desktop->children)
                PostMessageA(top, message, wParam, lParam);
        }
        return TRUE;
    }
    // A null hWnd is accepted and queues a message for the thread; an unknown non-null handle
    // gives FALSE.
    if (hWnd != nullptr && system.Get(hWnd) == nullptr)
        return FALSE;
    MSG msg{};
    msg.hwnd = hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    // Time and cursor position are stamped when the message is posted; GetMessageTime and
    // GetMessagePos later read them back from lastMessage.
    msg.time = static_cast<DWORD>(vx::HostClock::Ticks());
    msg.pt = system.cursorPos;
    MessageQueue::Instance().Post(msg);
    return TRUE;
}

DWORD GetCurrentThreadId()
{
    // There is a single thread, so its id is the constant 1.
    return 1;
}

BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the id 1 is accepted; the message is queued with a null hwnd.
    if (threadId != GetCurrentThreadId()) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return PostMessageA(nullptr, message, wParam, lParam);
}

BOOL PeekMessageA(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    if (msg == nullptr)
        return FALSE;
    MSG found{};
    // PM_REMOVE decides whether Take removes the match; without a match this returns FALSE at once
    // and never waits.
    if (!MessageQueue::Instance().Take(found, hWnd, filterMin, filterMax, (removeFlags & PM_REMOVE) != 0))
        return FALSE;
    *msg = found;
    return TRUE;
}

BOOL GetMessageA(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax)
{
    if (msg == nullptr)
        return -1;
    // Takes a matching message, otherwise waits and retries. Returns FALSE for WM_QUIT with msg
    // still filled in, and -1 when waiting can never deliver anything.
    for (;;) {
        MSG found{};
        if (MessageQueue::Instance().Take(found, hWnd, filterMin, filterMax, true)) {
            *msg = found;
            return found.message == WM_QUIT ? FALSE : TRUE;
        }
        if (!vx::ui::WaitForMore())
            return -1;
    }
}

BOOL WaitMessage()
{
    // Returns at once if anything is queued; otherwise it waits a single time and reports whether
    // more can come.
    if (MessageQueue::Instance().Status() != 0)
        return TRUE;
    return vx::ui::WaitForMore() ? TRUE : FALSE;
}

DWORD GetQueueStatus(UINT flags)
{
    return MessageQueue::Instance().Status() & flags;
}

BOOL InSendMessage()
{
    return FALSE;
}

DWORD GetMessagePos()
{
    const POINT pt = MessageQueue::Instance().lastMessage.pt;
    // MAKELONG puts x in the low word and y in the high one: (10, 20) gives 0x0014000A.
    return static_cast<DWORD>(MAKELONG(pt.x, pt.y));
}

LONG GetMessageTime()
{
    return static_cast<LONG>(MessageQueue::Instance().lastMessage.time);
}

void PostQuitMessage(int exitCode)
{
    MessageQueue::Instance().PostQuit(exitCode);
}

BOOL TranslateMessage(const MSG* msg)
{
    if (msg == nullptr)
        return FALSE;
    if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
        return FALSE;
    const auto& input = vx::ui::InputState::Instance();
    const UINT vk = static_cast<UINT>(msg->wParam);
    unsigned char ch = 0;
    // For VK_PACKET the character sits in bits 16–23 of lParam rather than coming from the layout.
    if (vk == VK_PACKET) {
        ch = static_cast<unsigned char>((msg->lParam >> 16) & 0xFF);
    } else {
        // Shift reads the pressed bit (a negative state) and Caps Lock reads the toggle bit.
        // Control only counts for WM_KEYDOWN, so a WM_SYSKEYDOWN maps as if Control were up.
        const bool shift = input.KeyState(VK_SHIFT) < 0;
        const bool caps = (input.KeyState(VK_CAPITAL) & 1) != 0;
        const bool control = input.KeyState(VK_CONTROL) < 0 && msg->message == WM_KEYDOWN;
        ch = vx::ui::KeyboardLayout::CharacterFor(vk, shift, caps, control);
    }
    // A key with no character posts nothing and returns FALSE.
    if (ch == 0)
        return FALSE;
    // The copy keeps hwnd, lParam, time and pt; WM_SYSKEYDOWN becomes WM_SYSCHAR, and any other
    // key-down becomes WM_CHAR.
    MSG charMsg = *msg;
    charMsg.message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    charMsg.wParam = ch;
    MessageQueue::Instance().Post(charMsg);
    return TRUE;
}

LRESULT DispatchMessageA(const MSG* msg)
{
    if (msg == nullptr)
        return 0;
    auto& system = WindowSystem::Instance();
    // A WM_TIMER with a procedure in lParam goes to that procedure with the current tick count,
    // not to the window procedure.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        // Only procedures of live timers are called: a posted WM_TIMER with a
        // made-up lParam must not jump anywhere.
        if (!vx::ui::TimerTable::Instance().IsTimerProc(proc))
            return 0;
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    // Messages without a window, such as thread messages and WM_QUIT, reach no procedure and give
    // 0.
    if (msg->hwnd == nullptr)
        return 0;
    if (system.Get(msg->hwnd) == nullptr)
        return 0;
    if (msg->message == WM_PAINT) {
        // Each invalidation raises the window's paint generation, so an unchanged value after the
        // send means the procedure added no new update area.
        const std::uint64_t before = vx::ui::PaintGeneration(msg->hwnd);
        const LRESULT result = SendMessageA(msg->hwnd, WM_PAINT, msg->wParam, msg->lParam);
        // A procedure that neither painted nor asked for more would be
        // offered the same WM_PAINT forever; what it left is validated.
        if (vx::ui::PaintGeneration(msg->hwnd) == before)
            vx::ui::ValidateAll(msg->hwnd);
        return result;
    }
    return SendMessageA(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

UINT RegisterWindowMessageA(LPCSTR name)
{
    // A null or empty name sets ERROR_INVALID_PARAMETER and returns 0; any other name gets its
    // number from the class atom table.
    if (name == nullptr || *name == '\0') {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return WindowSystem::Instance().Classes().AddAtom(name);
}
