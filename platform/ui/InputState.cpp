/*
 * Holds the keyboard and mouse state that routing needs, and turns queued InputEvents into MSG
 * records when the message loop takes them. There are two key tables. The asynchronous one changes
 * when input is posted; the synchronous one changes when Route consumes it, so GetKeyState
 * reflects only input the loop has taken. Mouse routing also keeps double-click memory,
 * TrackMouseEvent leave and hover requests and the window last under the mouse; ForgetWindow
 * clears those references for a dying window. The exported key, cursor and tracking functions at
 * the end delegate to the single InputState instance or to WindowSystem fields.
 */
#include "platform/ui/internal/InputState.h"

#include <cstdlib>
#include <cstring>
#include <map>

#include "platform/sys/HostClock.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/internal/KeyboardLayout.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/internal/MessageQueue.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"

// Raw input -> message, at the moment the loop takes it:
//   key:   key state -> the focus window (else the active window, as a
//          system key) -> WM_KEYDOWN/WM_SYSKEYDOWN with repeat and scan bits
//   mouse: capture, else the window under the point -> WM_NCHITTEST ->
//          (button press in an inactive window) WM_MOUSEACTIVATE and
//          activation -> WM_SETCURSOR -> leave/hover tracking -> double
//          click -> client or non-client message.

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace vx::ui
{
namespace
{
bool IsButtonDown(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
}

bool IsButtonUp(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
}

UINT ButtonKey(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return VK_LBUTTON;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return VK_RBUTTON;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return VK_MBUTTON;
    default: return 0;
    }
}

// Example: WM_LBUTTONDOWN (0x201) becomes 0x0A1, WM_NCLBUTTONDOWN. The wheel and all other
// messages pass through unchanged.
UINT NonClientMessage(UINT message)
{
    // The non-client messages keep the client messages' order, 0x160 lower.
    if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
        return message - WM_MOUSEMOVE + WM_NCMOUSEMOVE;
    return message;
}

// The generic and the left/right keys move together.
void SetKeyBit(BYTE* table, UINT vk, bool down)
{
    // Bit 0x80 means down, and bit 0x01 is the toggle, flipped only on a fresh press. Example:
    // starting at 0x00, a press gives 0x81, a release 0x01, and a second press 0x80; a repeated
    // press while the key is down leaves the toggle alone.
    const bool wasDown = (table[vk] & 0x80) != 0;
    if (down && !wasDown)
        table[vk] ^= 0x01;
    table[vk] = static_cast<BYTE>(down ? (table[vk] | 0x80) : (table[vk] & ~0x80));
}

// Pressing a generic key also presses its left variant. A left or right key sets itself, and then
// the generic key counts as down while either side is. Example: both Shifts are down and left
// Shift is released; VK_SHIFT stays down because right Shift still has 0x80. Any other key changes
// only itself.
void ApplyPaired(BYTE* table, UINT vk, bool down)
{
    auto pair = [&](UINT generic, UINT left, UINT right) {
        if (vk == generic) {
            SetKeyBit(table, generic, down);
            SetKeyBit(table, left, down);
            return true;
        }
        if (vk == left || vk == right) {
            SetKeyBit(table, vk, down);
            SetKeyBit(table, generic, ((table[left] | table[right]) & 0x80) != 0);
            return true;
        }
        return false;
    };
    if (pair(VK_SHIFT, VK_LSHIFT, VK_RSHIFT) || pair(VK_CONTROL, VK_LCONTROL, VK_RCONTROL)
        || pair(VK_MENU, VK_LMENU, VK_RMENU))
        return;
    SetKeyBit(table, vk, down);
}

// Module cursors get handles counting up from 0x20000. That is above every fixed handle
// LoadCursorA makes for ids (at most 0x10000 + 32651), so the two kinds never clash. Each (module,
// name) pair keeps its first handle.
struct CursorTable
{
    std::map<std::pair<HINSTANCE, std::string>, HCURSOR> named;
    std::uintptr_t next = 0x20000;
};

CursorTable& Cursors()
{
    static CursorTable table;
    return table;
}
}

InputState& InputState::Instance()
{
    static InputState state;
    return state;
}

// Keys out of range read as 0. The result has 0x8000 while the key is down and 1 while it is
// toggled, so a held key gives a negative SHORT.
SHORT InputState::KeyState(int virtualKey) const
{
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    const BYTE value = m_keys[static_cast<std::size_t>(virtualKey)];
    return static_cast<SHORT>(((value & 0x80) ? 0x8000 : 0) | (value & 0x01));
}

// Reports only the down bit from the asynchronous table, with no toggle.
SHORT InputState::AsyncKeyState(int virtualKey) const
{
    if (virtualKey < 0 || virtualKey > 255)
        return 0;
    return static_cast<SHORT>((m_asyncKeys[static_cast<std::size_t>(virtualKey)] & 0x80) ? 0x8000 : 0);
}

// Copies m_keys.size() bytes in either direction; the caller's buffer must hold that many.
void InputState::SetKeyStateTable(const BYTE* table)
{
    std::memcpy(m_keys.data(), table, m_keys.size());
}

void InputState::GetKeyStateTable(BYTE* table) const
{
    std::memcpy(table, m_keys.data(), m_keys.size());
}

// VK_PACKET carries a character, not a key, and changes no state. A mouse event changes its
// button's key only on a press or release, never on a move or wheel.
void InputState::ApplyKey(BYTE* table, const InputEvent& event) const
{
    if (event.kind == InputEvent::Kind::Key) {
        if (event.virtualKey != VK_PACKET)
            ApplyPaired(table, event.virtualKey, event.down);
        return;
    }
    const UINT button = ButtonKey(event.mouseMessage);
    if (button != 0 && (IsButtonDown(event.mouseMessage) || IsButtonUp(event.mouseMessage)))
        SetKeyBit(table, button, IsButtonDown(event.mouseMessage));
}

void InputState::ApplyAsync(const InputEvent& event)
{
    ApplyKey(m_asyncKeys.data(), event);
}

// Clears both tables and all click and tracking memory; the hover time and hover point stay as
// they were.
void InputState::ResetKeys()
{
    m_keys.fill(0);
    m_asyncKeys.fill(0);
    m_lastClickMessage = 0;
    m_lastClickWindow = nullptr;
    m_trackWindow = nullptr;
    m_trackFlags = 0;
    m_hoverArmed = false;
    m_mouseWindow = nullptr;
}

// Builds the MK_ flags from the synchronous table, as seen at routing time.
WPARAM InputState::MouseKeyFlags() const
{
    WPARAM flags = 0;
    if (m_keys[VK_LBUTTON] & 0x80) flags |= MK_LBUTTON;
    if (m_keys[VK_RBUTTON] & 0x80) flags |= MK_RBUTTON;
    if (m_keys[VK_MBUTTON] & 0x80) flags |= MK_MBUTTON;
    if (m_keys[VK_SHIFT] & 0x80) flags |= MK_SHIFT;
    if (m_keys[VK_CONTROL] & 0x80) flags |= MK_CONTROL;
    return flags;
}

// Names the window and message an event would reach, without changing any state. Keys and the
// wheel go to the focus, or else the active window; other mouse input goes to the capture, or else
// the window under the point. There is no hit testing or double-click conversion, and keys always
// report WM_KEYDOWN or WM_KEYUP.
HWND InputState::PreviewTarget(const InputEvent& event, UINT& message) const
{
    auto& system = WindowSystem::Instance();
    if (event.kind == InputEvent::Kind::Key) {
        message = event.down ? WM_KEYDOWN : WM_KEYUP;
        if (system.Peek(system.focus))
            return system.focus;
        return system.Peek(system.active) ? system.active : nullptr;
    }
    message = event.mouseMessage;
    if (event.mouseMessage == WM_MOUSEWHEEL) {
        if (system.Peek(system.focus))
            return system.focus;
        return system.Peek(system.active) ? system.active : nullptr;
    }
    if (system.Peek(system.capture))
        return system.capture;
    return WindowFromPoint(event.screen);
}

// Returns false when the event produces no message; the key table has been updated either way.
bool InputState::Route(const InputEvent& event, MSG& msg)
{
    msg = MSG{};
    msg.time = event.time;
    return event.kind == InputEvent::Kind::Key ? RouteKey(event, msg) : RouteMouse(event, msg);
}

bool InputState::RouteKey(const InputEvent& event, MSG& msg)
{
    auto& system = WindowSystem::Instance();
    // Read before the table changes, so it tells whether this press is a repeat.
    const bool wasDown = event.virtualKey < 256 && (m_keys[event.virtualKey] & 0x80) != 0;
    ApplyKey(m_keys.data(), event);
    msg.pt = system.cursorPos;
    const bool alt = (m_keys[VK_MENU] & 0x80) != 0;
    const bool control = (m_keys[VK_CONTROL] & 0x80) != 0;
    // Alt (without Control, which would make it AltGr) and F10 are system keys.
    bool system_key = (alt && !control) || event.virtualKey == VK_F10
                   || (event.virtualKey == VK_MENU && !control);
    HWND target = system.Peek(system.focus) ? system.focus : nullptr;
    // With no focus, the key goes to the active window and is always a system key.
    if (target == nullptr) {
        target = system.Peek(system.active) ? system.active : nullptr;
        system_key = true;
    }
    if (target == nullptr)
        return false;
    msg.hwnd = target;
    // Releasing Alt still counts as a system key: alt is already false by then, but the key is
    // VK_MENU.
    msg.message = event.down ? (system_key ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system_key ? WM_SYSKEYUP : WM_KEYUP);
    msg.wParam = event.virtualKey;
    const UINT scan = event.virtualKey == VK_PACKET ? event.character : event.scanCode;
    // Follows the keystroke lParam layout: repeat count 1, scan code in bits 16 to 23, extended in
    // bit 24, Alt in bit 29, previous state in bit 30 and release in bit 31. Example: a first
    // press of a non-extended key with scan code 0x1E gives 0x001E0001, and its release gives
    // 0xC01E0001.
    LPARAM bits = 1 | (static_cast<LPARAM>(scan & 0xFF) << 16);
    if (event.extended)
        bits |= LPARAM{1} << 24;
    if (alt)
        bits |= LPARAM{1} << 29;
    // A release always sets the previous-state bit; a press sets it only when the key was already
    // down, as in autorepeat.
    if (event.down ? wasDown : true)
        bits |= LPARAM{1} << 30;
    if (!event.down)
        bits |= LPARAM{1} << 31;
    msg.lParam = bits;
    return true;
}

// A press becomes a double click only if all of these hold: the previous press was not itself a
// double; it had the same message and window; it came within the double-click time (unsigned
// difference); it lay within half the double-click distance on each axis; and the class has
// CS_DBLCLKS or the hit is non-client. So a third quick click is a plain press again. All three
// buttons share the same DOWN-to-DBLCLK offset.
UINT InputState::ApplyDoubleClick(HWND target, UINT message, POINT screen, bool nonClient, DWORD time)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* record = system.Peek(target);
    const bool classWants = record != nullptr && record->windowClass && (record->windowClass->style & CS_DBLCLKS);
    const bool isDouble = !m_lastClickWasDouble && m_lastClickMessage == message && m_lastClickWindow == target
                       && time - m_lastClickTime <= VX_DOUBLECLICK_TIME_MS
                       && std::abs(screen.x - m_lastClickPoint.x) <= VX_DOUBLECLICK_DISTANCE / 2
                       && std::abs(screen.y - m_lastClickPoint.y) <= VX_DOUBLECLICK_DISTANCE / 2
                       && (classWants || nonClient);
    m_lastClickMessage = message;
    m_lastClickWindow = target;
    m_lastClickPoint = screen;
    m_lastClickTime = time;
    m_lastClickWasDouble = isDouble;
    return isDouble ? message + (WM_LBUTTONDBLCLK - WM_LBUTTONDOWN) : message;
}

// Records the window under the mouse and whether the mouse is in its non-client area. Leaving the
// tracked window, or landing in the part other than the one TME_NONCLIENT asked for, posts the
// requested leave message and ends all tracking, hover included.
void InputState::UpdateTracking(HWND target, bool nonClient, POINT screen)
{
    auto& system = WindowSystem::Instance();
    m_mouseWindow = target;
    m_mouseNonClient = nonClient;
    if (m_trackWindow == nullptr)
        return;
    const bool wantsNonClient = (m_trackFlags & TME_NONCLIENT) != 0;
    const bool inside = target == m_trackWindow && nonClient == wantsNonClient;
    if (!inside) {
        if (m_trackFlags & TME_LEAVE)
            PostMessageA(m_trackWindow, wantsNonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
        m_trackWindow = nullptr;
        m_trackFlags = 0;
        m_hoverArmed = false;
        return;
    }
    // A move of more than 2 pixels on either axis while hover is pending restarts the hover wait
    // from the new point.
    if (m_hoverArmed && (std::abs(screen.x - m_hoverPoint.x) > 2 || std::abs(screen.y - m_hoverPoint.y) > 2)) {
        m_hoverPoint = screen;
        m_hoverDue = vx::HostClock::Ticks() + m_hoverTime;
    }
    (void)system;
}

// Returns false when the event is consumed or has no target. That happens under scroll-bar
// tracking, with no window under the point, with a disabled window, on a transparent or nowhere
// hit, on an eaten activation click, or when a handler destroyed the target.
bool InputState::RouteMouse(const InputEvent& event, MSG& msg)
{
    auto& system = WindowSystem::Instance();
    const POINT screen = event.screen;
    // The cursor position and the key table change even if the event is dropped below.
    system.cursorPos = screen;
    ApplyKey(m_keys.data(), event);
    msg.pt = screen;
    UINT message = event.mouseMessage;

    // While a scroll bar is being tracked, every mouse event except the wheel feeds that tracking
    // instead of reaching a window.
    if (IsTrackingScrollBar() && message != WM_MOUSEWHEEL) {
        ContinueScrollBarTracking(message, screen);
        return false;
    }

    // The wheel goes to the keyboard focus, as the classic system does.
    if (message == WM_MOUSEWHEEL) {
        // With no focus, the wheel goes to the active window; if there is none, it is dropped.
        // wParam has the key flags in its low word and the signed delta in its high word.
        HWND target = system.Peek(system.focus) ? system.focus : system.active;
        if (system.Peek(target) == nullptr)
            return false;
        msg.hwnd = target;
        msg.message = WM_MOUSEWHEEL;
        msg.wParam = MAKEWPARAM(static_cast<WORD>(MouseKeyFlags()), static_cast<WORD>(event.wheelDelta));
        msg.lParam = MAKELPARAM(screen.x, screen.y);
        return true;
    }

    // 1. Who gets it, and where in the window.
    HWND target = nullptr;
    LRESULT hit = HTCLIENT;
    const HWND under = WindowFromPoint(screen);
    // The capture gets everything and skips the enabled check and the hit test. Its hit stays
    // HTCLIENT, so captured input is always client input.
    if (system.Peek(system.capture) != nullptr) {
        target = system.capture;
    } else {
        target = under;
        if (target == nullptr) {
            UpdateTracking(nullptr, false, screen);
            return false;
        }
        if (!system.IsEnabledChain(target)) {
            // A window switched off (such as the owner of a modal dialog)
            // takes no clicks.
            if (IsButtonDown(message))
                MessageBeep(0);
            return false;
        }
        hit = SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        // HTTRANSPARENT passes the point up to the parent, but only for child windows; if a
        // top-level window answers it, the input is dropped.
        while (hit == HTTRANSPARENT && system.Peek(target) && (system.Peek(target)->style & WS_CHILD)) {
            target = system.Peek(target)->parent;
            hit = SendMessageA(target, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        }
        if (system.Peek(target) == nullptr || hit == HTNOWHERE || hit == HTTRANSPARENT)
            return false;
    }
    const bool nonClient = hit != HTCLIENT;
    const bool captured = system.Peek(system.capture) != nullptr;

    // 2. A press in an inactive window activates it first.
    if (IsButtonDown(message) && !captured) {
        const HWND top = system.TopLevel(target);
        if (top != system.active) {
            const LRESULT answer = SendMessageA(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                                                MAKELPARAM(static_cast<WORD>(hit), message));
            // An answer of 0 activates just as MA_ACTIVATE does. The eat answers drop the press
            // after the activation choice is made.
            if (answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT || answer == 0)
                ActivateTopLevel(top, WA_CLICKACTIVE);
            if (answer == MA_ACTIVATEANDEAT || answer == MA_NOACTIVATEANDEAT)
                return false;
            if (system.Peek(target) == nullptr)
                return false;
        }
    }

    // 3. The cursor shape.
    if (!captured) {
        // Skipped under capture; lParam pairs the hit code with the mouse message.
        SendMessageA(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target), MAKELPARAM(static_cast<WORD>(hit), message));
        if (system.Peek(target) == nullptr)
            return false;
    }

    // 4. Leave and hover tracking follow the window really under the mouse.
    {
        bool underNonClient = false;
        // Under capture the target is the capture window, so tracking uses the window really under
        // the point and decides client or non-client from that window's client rectangle.
        if (const WindowRecord* underRecord = system.Peek(under)) {
            POINT local = screen;
            ScreenToClient(under, &local);
            const RECT client{0, 0, underRecord->client.right - underRecord->client.left,
                              underRecord->client.bottom - underRecord->client.top};
            underNonClient = !PtInRect(&client, local);
        }
        UpdateTracking(captured ? under : target, captured ? underNonClient : nonClient, screen);
    }

    // 5. Double clicks and the message itself.
    if (IsButtonDown(message))
        message = ApplyDoubleClick(target, message, screen, nonClient, event.time);
    msg.hwnd = target;
    // Non-client messages carry the hit code and screen coordinates; client messages carry MK_
    // flags and client coordinates.
    if (nonClient) {
        msg.message = NonClientMessage(message);
        msg.wParam = static_cast<WPARAM>(hit);
        msg.lParam = MAKELPARAM(screen.x, screen.y);
    } else {
        POINT local = screen;
        ScreenToClient(target, &local);
        msg.message = message;
        msg.wParam = MouseKeyFlags();
        msg.lParam = MAKELPARAM(local.x, local.y);
    }
    return true;
}

// cbSize must match. TME_QUERY fills the request with the current state. TME_CANCEL removes the
// requested hover and leave bits from the tracked window, ends tracking once neither remains, and
// does nothing for any other window.
BOOL InputState::Track(TRACKMOUSEEVENT& request)
{
    auto& system = WindowSystem::Instance();
    if (request.cbSize != sizeof(TRACKMOUSEEVENT))
        return FALSE;
    if (request.dwFlags & TME_QUERY) {
        request.hwndTrack = m_trackWindow;
        request.dwFlags = m_trackFlags;
        request.dwHoverTime = m_hoverTime;
        return TRUE;
    }
    if (system.Get(request.hwndTrack) == nullptr)
        return FALSE;
    if (request.dwFlags & TME_CANCEL) {
        if (m_trackWindow == request.hwndTrack) {
            m_trackFlags &= ~(request.dwFlags & (TME_HOVER | TME_LEAVE));
            if (!(m_trackFlags & TME_HOVER))
                m_hoverArmed = false;
            if (!(m_trackFlags & (TME_HOVER | TME_LEAVE)))
                m_trackWindow = nullptr;
        }
        return TRUE;
    }
    const bool nonClient = (request.dwFlags & TME_NONCLIENT) != 0;
    // Asking for a window the mouse is not over gives the leave at once.
    bool over = m_mouseWindow == request.hwndTrack && m_mouseNonClient == nonClient;
    // If the last routed move did not record this window and nothing holds capture, the current
    // cursor position is hit tested, and the client rectangle decides whether it lies in the
    // requested part.
    if (!over && system.capture == nullptr) {
        const HWND under = WindowFromPoint(system.cursorPos);
        if (under == request.hwndTrack) {
            POINT local = system.cursorPos;
            ScreenToClient(under, &local);
            RECT client{};
            GetClientRect(under, &client);
            over = (PtInRect(&client, local) == FALSE) == nonClient;
        }
    }
    // Tracking a window the mouse is not over posts the leave at once, if asked, and records
    // nothing.
    if (!over) {
        if (request.dwFlags & TME_LEAVE)
            PostMessageA(request.hwndTrack, nonClient ? WM_NCMOUSELEAVE : WM_MOUSELEAVE, 0, 0);
        return TRUE;
    }
    // Tracking a new window drops the old window's flags. For the same window the hover and leave
    // bits accumulate, while the non-client bit is replaced.
    if (m_trackWindow != request.hwndTrack)
        m_trackFlags = 0;
    m_trackWindow = request.hwndTrack;
    m_trackFlags = (m_trackFlags & ~TME_NONCLIENT) | (request.dwFlags & (TME_HOVER | TME_LEAVE | TME_NONCLIENT));
    if (request.dwFlags & TME_HOVER) {
        // HOVER_DEFAULT picks VX_HOVER_TIME_MS. Hover is then due that long from now, measured
        // from the current cursor position.
        m_hoverTime = request.dwHoverTime == HOVER_DEFAULT ? VX_HOVER_TIME_MS : request.dwHoverTime;
        m_hoverDue = vx::HostClock::Ticks() + m_hoverTime;
        m_hoverPoint = system.cursorPos;
        m_hoverArmed = true;
    }
    return TRUE;
}

// -1 means no hover is pending, which is how AdvanceClock reads "none" when choosing the next due
// time.
long long InputState::HoverDue() const
{
    return m_hoverArmed && m_trackWindow != nullptr ? static_cast<long long>(m_hoverDue) : -1;
}

// Fires at most once per request: hover is disarmed and its flag cleared before anything is sent.
// The tracked window is dropped unless a leave is still wanted, and the window must still exist
// before anything is posted.
void InputState::CheckHover(std::uint64_t now)
{
    auto& system = WindowSystem::Instance();
    if (!m_hoverArmed || m_trackWindow == nullptr || now < m_hoverDue)
        return;
    m_hoverArmed = false;
    m_trackFlags &= ~TME_HOVER;
    HWND hWnd = m_trackWindow;
    if (!(m_trackFlags & TME_LEAVE))
        m_trackWindow = nullptr;
    if (system.Peek(hWnd) == nullptr)
        return;
    const POINT screen = system.cursorPos;
    // Non-client hover asks the window for a fresh hit code and reports screen coordinates; client
    // hover reports client coordinates and key flags.
    if (m_mouseNonClient) {
        const LRESULT hit = SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y));
        PostMessageA(hWnd, WM_NCMOUSEHOVER, static_cast<WPARAM>(hit), MAKELPARAM(screen.x, screen.y));
    } else {
        POINT local = screen;
        ScreenToClient(hWnd, &local);
        PostMessageA(hWnd, WM_MOUSEHOVER, MouseKeyFlags(), MAKELPARAM(local.x, local.y));
    }
}

// Clears every reference to a departing window, so no leave, hover or double click is later
// produced for its handle.
void InputState::ForgetWindow(HWND hWnd)
{
    if (m_trackWindow == hWnd) {
        m_trackWindow = nullptr;
        m_trackFlags = 0;
        m_hoverArmed = false;
    }
    if (m_mouseWindow == hWnd)
        m_mouseWindow = nullptr;
    if (m_lastClickWindow == hWnd)
        m_lastClickWindow = nullptr;
}
}

using vx::ui::InputState;

SHORT GetKeyState(int virtualKey)
{
    return InputState::Instance().KeyState(virtualKey);
}

SHORT GetAsyncKeyState(int virtualKey)
{
    return InputState::Instance().AsyncKeyState(virtualKey);
}

BOOL GetKeyboardState(PBYTE keyState)
{
    if (keyState == nullptr)
        return FALSE;
    InputState::Instance().GetKeyStateTable(keyState);
    return TRUE;
}

BOOL SetKeyboardState(PBYTE keyState)
{
    if (keyState == nullptr)
        return FALSE;
    InputState::Instance().SetKeyStateTable(keyState);
    return TRUE;
}

// Handles only map types 0 and 2; any other type gives 0. Under type 2, letters map to themselves
// in upper case.
UINT MapVirtualKeyA(UINT code, UINT mapType)
{
    switch (mapType) {
    case 0:   // virtual key -> scan code
        return vx::ui::KeyboardLayout::ScanCode(code);
    case 2: { // virtual key -> unshifted character (letters upper case)
        if (code >= 'A' && code <= 'Z')
            return code;
        return vx::ui::KeyboardLayout::CharacterFor(code, false, false, false);
    }
    default:
        return 0;
    }
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT eventTrack)
{
    if (eventTrack == nullptr)
        return FALSE;
    return InputState::Instance().Track(*eventTrack);
}

UINT GetDoubleClickTime()
{
    return VX_DOUBLECLICK_TIME_MS;
}

HCURSOR LoadCursorA(HINSTANCE instance, LPCSTR cursorName)
{
    if (cursorName == nullptr)
        return nullptr;
    // An integer id with no module, in this range, gets the fixed handle 0x10000 plus the id; for
    // example, 32512 gives 0x17F00 on every call. Other such ids give null.
    if (instance == nullptr && IS_INTRESOURCE(cursorName)) {
        const auto id = static_cast<std::uintptr_t>(reinterpret_cast<std::uintptr_t>(cursorName));
        if (id >= 32512 && id <= 32651)
            return reinterpret_cast<HCURSOR>(0x10000 + id);
        return nullptr;
    }
    // Cursors of a module: one stable handle per name; headless nobody sees
    // their shape.
    auto& table = vx::ui::Cursors();
    // An integer id becomes "#" followed by the number, so named cursors and id cursors share one
    // map.
    const std::string key = IS_INTRESOURCE(cursorName)
        ? "#" + std::to_string(reinterpret_cast<std::uintptr_t>(cursorName))
        : std::string(cursorName);
    auto it = table.named.find({instance, key});
    if (it != table.named.end())
        return it->second;
    HCURSOR cursor = reinterpret_cast<HCURSOR>(table.next++);
    table.named.emplace(std::make_pair(instance, key), cursor);
    return cursor;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    auto& system = WindowSystem::Instance();
    HCURSOR previous = system.cursor;
    system.cursor = cursor;
    return previous;
}

HCURSOR GetCursor()
{
    return WindowSystem::Instance().cursor;
}

// A plain counter that can go negative; it is returned after the change.
int ShowCursor(BOOL show)
{
    auto& system = WindowSystem::Instance();
    system.cursorShowCount += show ? 1 : -1;
    return system.cursorShowCount;
}

BOOL GetCursorPos(LPPOINT point)
{
    if (point == nullptr)
        return FALSE;
    *point = WindowSystem::Instance().cursorPos;
    return TRUE;
}

// The stored position changes at once, and a queued move makes the next routing pass run hit
// testing and tracking at that point.
BOOL SetCursorPos(int x, int y)
{
    vx::ui::InputEvent event{};
    event.kind = vx::ui::InputEvent::Kind::Mouse;
    event.mouseMessage = WM_MOUSEMOVE;
    event.screen = POINT{x, y};
    event.time = static_cast<DWORD>(vx::HostClock::Ticks());
    WindowSystem::Instance().cursorPos = event.screen;
    vx::ui::MessageQueue::Instance().PostInput(event);
    return TRUE;
}

// Nothing is freed; a loaded handle stays in the table, and LoadCursorA keeps returning it.
BOOL DestroyCursor(HCURSOR)
{
    return TRUE;
}
