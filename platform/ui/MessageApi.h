#pragma once

#include <functional>

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

// Messages, the message queue and timers. Everything runs on the one user
// interface thread: SendMessage calls the window procedure at once (and may
// nest), PostMessage queues. GetMessage hands out, in this order: posted
// messages, input (keys and mouse, from the display back end or the input
// simulation), WM_QUIT, WM_PAINT for windows that need painting, WM_TIMER of
// due timers. When nothing is there it waits for the next timer on the host
// clock; with a frozen clock (tests) waiting moves the clock forward.

VXHOST_API LRESULT SendMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
VXHOST_API BOOL PostMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
VXHOST_API BOOL SendNotifyMessageA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
VXHOST_API LRESULT SendMessageTimeoutA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, UINT flags,
                                       UINT timeout, PDWORD_PTR result);
VXHOST_API BOOL PostThreadMessageA(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam);
// The plain names, as functions (not macros, so CWnd's members of the same
// names stay intact).
inline LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendMessageA(hWnd, message, wParam, lParam);
}
inline BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return PostMessageA(hWnd, message, wParam, lParam);
}

// Returns 0 for WM_QUIT, -1 when the loop can never get another message
// (nothing queued, no timer, no input source), else non-zero.
VXHOST_API BOOL GetMessageA(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax);
VXHOST_API BOOL PeekMessageA(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeFlags);
VXHOST_API BOOL TranslateMessage(const MSG* msg);
VXHOST_API LRESULT DispatchMessageA(const MSG* msg);
VXHOST_API void PostQuitMessage(int exitCode);
VXHOST_API BOOL WaitMessage();
VXHOST_API DWORD GetQueueStatus(UINT flags);
VXHOST_API BOOL InSendMessage();
VXHOST_API DWORD GetMessagePos();
VXHOST_API LONG GetMessageTime();
VXHOST_API DWORD GetCurrentThreadId();
inline BOOL GetMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax)
{
    return GetMessageA(msg, hWnd, filterMin, filterMax);
}
inline BOOL PeekMessage(LPMSG msg, HWND hWnd, UINT filterMin, UINT filterMax, UINT removeFlags)
{
    return PeekMessageA(msg, hWnd, filterMin, filterMax, removeFlags);
}
inline LRESULT DispatchMessage(const MSG* msg)
{
    return DispatchMessageA(msg);
}

// A message number 0xC000..0xFFFF unique to the name (without case).
VXHOST_API UINT RegisterWindowMessageA(LPCSTR name);
inline UINT RegisterWindowMessage(LPCSTR name)
{
    return RegisterWindowMessageA(name);
}

// Timers fire from the host clock. A timer of a window dies with it.
#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF
VXHOST_API UINT_PTR SetTimer(HWND hWnd, UINT_PTR id, UINT elapse, TIMERPROC timerProc);
VXHOST_API BOOL KillTimer(HWND hWnd, UINT_PTR id);

namespace vx::ui
{
// How the queue waits when it is empty. The headless default waits on the
// host clock for the next timer; a display back end installs its own wait
// that also takes real input. `timeoutMs` < 0: no timer pending. Returns
// false when nothing can ever arrive.
using WaitHandler = std::function<bool(long long timeoutMs)>;
VXHOST_API WaitHandler SetWaitHandler(WaitHandler handler);

// Handles every pending message, due timer and paint without waiting, with
// the loop of the application (pre-translation and dialog keys included).
// Returns the number of messages handled. A WM_QUIT met on the way is put
// back for the real loop.
VXHOST_API int RunUntilIdle(int limit = 100000);

// The idle work of a message loop: called once each time the queue runs dry.
using IdleHandler = std::function<void()>;
VXHOST_API void AddIdleHandler(IdleHandler handler);
VXHOST_API void RunIdleHandlers();

// Empties the queue and kills every timer and input pending (tests start clean).
VXHOST_API void ResetMessageQueue();

// The due time of the next timer on the host clock, or -1 without timers.
VXHOST_API long long NextTimerDue();
}
