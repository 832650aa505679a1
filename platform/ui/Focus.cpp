/*
 * Keeps the one active top-level window, the keyboard focus and the mouse capture in the shared
 * WindowSystem fields, and changes them by sending the matching notifications. SetFocus,
 * SetActiveWindow and LeaveWindow all go through ActivateTopLevel, which also drops a focus that
 * no longer lies under the new active window. After every SendMessageA the code reads the fields
 * again and checks handles with Peek, because a handler may destroy a window or move focus or
 * activation itself. LeaveWindow uses NextWindowToActivate to move capture, activation and focus
 * off a window and its descendants.
 */
#include <algorithm>

#include "platform/sys/WinError.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

// Focus, activation and capture. Each change sends its messages in the
// order the system uses: the window that loses hears it first, with the
// window that gains; a nested change made while the loser handles its
// message wins, and the outer call then stops.

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
// A window can take activation only if it is known, not being destroyed, visible, enabled and
// without WS_EX_NOACTIVATE.
bool CanActivate(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Peek(hWnd);
    return record != nullptr && !record->destroying && (record->style & WS_VISIBLE)
        && !(record->style & WS_DISABLED) && !(record->exStyle & WS_EX_NOACTIVATE);
}
}

namespace vx::ui
{
void ActivateTopLevel(HWND hWnd, UINT how)
{
    auto& system = WindowSystem::Instance();
    const HWND previous = system.active;
    if (previous == hWnd)
        return;
    // The loser hears the change first, while system.active still names it. If its handler
    // activates another window, that nested change stands, and this call returns without touching
    // the new window or the focus.
    if (system.Peek(previous) != nullptr) {
        SendMessageA(previous, WM_NCACTIVATE, FALSE, 0);
        SendMessageA(previous, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, IsIconic(previous) ? 1 : 0),
                     reinterpret_cast<LPARAM>(hWnd));
        if (system.active != previous)
            return;
    }
    // A null or unknown handle leaves no window active.
    system.active = system.Peek(hWnd) != nullptr ? hWnd : nullptr;
    if (system.active != nullptr) {
        // The newly active window moves to the top of the desktop's children before it gets
        // WM_NCACTIVATE.
        if (WindowRecord* desktop = system.Peek(system.Desktop()))
            system.Link(*desktop, hWnd, HWND_TOP);
        SendMessageA(hWnd, WM_NCACTIVATE, TRUE, 0);
        // WM_NCACTIVATE may destroy the window, so WM_ACTIVATE is sent only if the window still
        // exists; its lParam names the window that lost.
        if (system.Peek(hWnd) != nullptr)
            SendMessageA(hWnd, WM_ACTIVATE, MAKEWPARAM(how, IsIconic(hWnd) ? 1 : 0),
                         reinterpret_cast<LPARAM>(previous));
    }
    // A focus left behind in the window that lost activation is lost.
    const HWND focus = system.focus;
    // The field is cleared before WM_KILLFOCUS, so GetFocus inside the handler returns null.
    // Example: the focus is in an edit of dialog A and B is activated; TopLevel(edit) is A, not B,
    // so the edit loses the focus.
    if (focus != nullptr && (system.active == nullptr || system.TopLevel(focus) != system.active)) {
        system.focus = nullptr;
        if (system.Peek(focus) != nullptr)
            SendMessageA(focus, WM_KILLFOCUS, 0, 0);
    }
}

// Takes the owner of the leaving window when the owner can be activated. Otherwise it takes the
// first activatable desktop child, in list order, that is neither the leaving window nor a window
// containing it. Returns null when no window qualifies.
HWND NextWindowToActivate(HWND leaving)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Peek(leaving);
    if (record != nullptr && record->owner != nullptr && CanActivate(record->owner))
        return record->owner;
    const WindowRecord* desktop = system.Peek(system.Desktop());
    if (desktop == nullptr)
        return nullptr;
    for (HWND top : desktop->children) {
        if (top != leaving && CanActivate(top) && !system.IsDescendant(leaving, top))
            return top;
    }
    return nullptr;
}

// Capture is released first when it lies in the subtree, even if the window is no longer known.
void LeaveWindow(HWND hWnd, bool destroying)
{
    auto& system = WindowSystem::Instance();
    auto inside = [&](HWND probe) { return probe != nullptr && (probe == hWnd || system.IsDescendant(hWnd, probe)); };
    if (inside(system.capture))
        ReleaseCapture();
    WindowRecord* record = system.Peek(hWnd);
    if (record == nullptr)
        return;
    // For a top-level window, activation passes to a successor, and a focus still inside the
    // subtree afterwards is cleared with no replacement.
    if (system.IsTopLevel(*record)) {
        if (system.active == hWnd)
            ActivateTopLevel(NextWindowToActivate(hWnd), WA_ACTIVE);
        if (inside(system.focus)) {
            const HWND focus = system.focus;
            system.focus = nullptr;
            SendMessageA(focus, WM_KILLFOCUS, 0, 0);
        }
        return;
    }
    if (inside(system.focus)) {
        // The parent takes the keyboard (a dialog passes it on to a control),
        // so the window stays usable from the keyboard.
        HWND parent = record->parent;
        // The parent must exist, must not be the desktop, must be visible along its parent chain
        // and must not be mid-destruction; otherwise the focus is simply cleared.
        const bool parentUsable = system.Peek(parent) != nullptr && !system.IsDesktop(parent)
                               && system.IsVisibleChain(parent) && !system.Peek(parent)->destroying;
        SetFocus(parentUsable ? parent : nullptr);
        (void)destroying;
    }
}
}

// Returns the focus held on entry. Returns null when the window is unknown, is the desktop, or its
// top-level window could not be made active.
HWND SetFocus(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const HWND previous = system.focus;
    if (hWnd == nullptr) {
        if (previous != nullptr) {
            system.focus = nullptr;
            if (system.Peek(previous) != nullptr)
                SendMessageA(previous, WM_KILLFOCUS, 0, 0);
        }
        return previous;
    }
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || system.IsDesktop(hWnd))
        return nullptr;
    if (hWnd == previous)
        return previous;
    // Activation can already move or clear the focus, so the code below reads the fields again.
    const HWND top = system.TopLevel(hWnd);
    if (top != system.active) {
        vx::ui::ActivateTopLevel(top, WA_ACTIVE);
        if (system.Peek(hWnd) == nullptr || system.active != top)
            return nullptr;
        if (system.focus == hWnd)
            return previous;
    }
    // old can differ from previous, because activation may have already cleared a focus that lay
    // in another top-level window; that window then gets no second WM_KILLFOCUS.
    const HWND old = system.focus;
    if (old != nullptr && system.Peek(old) != nullptr) {
        SendMessageA(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
        if (system.focus != old)
            return previous;   // the loser moved the focus itself
    }
    // The loser's handler may have destroyed the target; in that case the focus is left empty.
    if (system.Peek(hWnd) == nullptr) {
        system.focus = nullptr;
        return previous;
    }
    // The field is set before WM_SETFOCUS, so the new window sees itself as the focus during the
    // message.
    system.focus = hWnd;
    SendMessageA(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    return previous;
}

// A stale handle left in the field reads as null.
HWND GetFocus()
{
    auto& system = WindowSystem::Instance();
    return system.Peek(system.focus) != nullptr ? system.focus : nullptr;
}

// A child window is mapped to its top-level window, and null deactivates. Returns the window that
// was active on entry, even when nothing changes.
HWND SetActiveWindow(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const HWND previous = system.active;
    if (hWnd != nullptr) {
        if (system.Get(hWnd) == nullptr)
            return nullptr;
        hWnd = system.TopLevel(hWnd);
    }
    vx::ui::ActivateTopLevel(hWnd, WA_ACTIVE);
    return previous;
}

HWND GetActiveWindow()
{
    auto& system = WindowSystem::Instance();
    return system.Peek(system.active) != nullptr ? system.active : nullptr;
}

// Here foreground means active; only the handle check can fail.
BOOL SetForegroundWindow(HWND hWnd)
{
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    SetActiveWindow(hWnd);
    return TRUE;
}

HWND GetForegroundWindow()
{
    return GetActiveWindow();
}

// The field is updated before WM_CAPTURECHANGED, whose lParam names the new owner. Setting the
// same window again sends nothing.
HWND SetCapture(HWND hWnd)
{
    auto& system = WindowSystem::Instance();
    const HWND previous = system.capture;
    if (system.Get(hWnd) == nullptr)
        return nullptr;
    system.capture = hWnd;
    if (previous != nullptr && previous != hWnd && system.Peek(previous) != nullptr)
        SendMessageA(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    return previous;
}

// Always succeeds. The old capture window, if it still exists, gets WM_CAPTURECHANGED with lParam
// 0.
BOOL ReleaseCapture()
{
    auto& system = WindowSystem::Instance();
    const HWND previous = system.capture;
    system.capture = nullptr;
    if (previous != nullptr && system.Peek(previous) != nullptr)
        SendMessageA(previous, WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

HWND GetCapture()
{
    auto& system = WindowSystem::Instance();
    return system.Peek(system.capture) != nullptr ? system.capture : nullptr;
}
