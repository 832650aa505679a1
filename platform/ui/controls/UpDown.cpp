/*
 * Implements the up-down control's window procedure. UpDownProc finds the window's UpDownState and
 * hands messages to Mouse, Range, Position and Settings, which share that one state. Mouse
 * presses, repeat timers and buddy key presses all end in Step. Before each step, and whenever the
 * position is queried, the buddy's text is read back through ReadBuddy, so a number the user typed
 * becomes the current position. Step and its callers send messages to the parent, so they check
 * IsWindow again afterwards, since the control may have been destroyed meanwhile.
 */
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SystemMetrics.h"
#include "platform/sys/HostClock.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/internal/ControlSubclass.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// The up-down (spin) control: two arrow buttons that step a position, shown in
// a buddy window when asked to.
//
//   press an arrow -> Step (UDN_DELTAPOS to the parent, which may refuse or
//   change the delta) -> position, buddy text, WM_VSCROLL/WM_HSCROLL
//   held arrow     -> repeat timer: first after kFirstRepeatDelay, then every
//                     kRepeatInterval, the step growing along the accelerators
//   Up/Down in the buddy (UDS_ARROWKEYS) -> Step as for the arrows

namespace vx::ui
{
namespace
{
// Timer id for the held-arrow repeat; the delays below are in milliseconds, as SetTimer takes
// them.
constexpr UINT_PTR kRepeatTimer = 1;
constexpr UINT kFirstRepeatDelay = 500;
constexpr UINT kRepeatInterval = 100;

// The per-window state, reached through ControlStateOf in UpDownProc or FindControlState in the
// buddy listener.
struct UpDownState : ControlState
{
    int minimum = 100;     // the control's default range runs from 100 down to 0
    int maximum = 0;
    int position = 0;      // within the range, whichever way round it runs
    int base = 10;         // 10 or 16: how the buddy shows the position
    HWND buddy = nullptr;  // the window that shows the position (UDM_SETBUDDY)
    // AcceleratedStep lets the last entry in vector order whose nSec has passed win, so the
    // entries are meant to be in ascending nSec order.
    std::vector<UDACCEL> accels{{0, 1}, {2, 5}, {5, 20}}; // seconds held -> step
    int pressed = 0;                 // +1 the forward arrow, -1 the backward one, 0 none
    bool pressedShown = false;       // the pointer is over the pressed arrow
    // AcceleratedStep counts 1000 ticks as one second of holding.
    std::uint64_t pressStart = 0;    // host-clock ticks when the arrow went down
};


// Read on every use, so style changes made after creation take effect at once.
DWORD Style(HWND hWnd)
{
    return static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE));
}

// The range may run either way; with the default minimum 100 and maximum 0, Low is 0 and High is
// 100.
int Low(const UpDownState& state)
{
    return std::min(state.minimum, state.maximum);
}

int High(const UpDownState& state)
{
    return std::max(state.minimum, state.maximum);
}

// Decimal numbers get thousands separators unless UDS_NOTHOUSANDS; hex ones
// are shown as the control always has, "0x" and four digits at least.
std::string FormatPosition(HWND hWnd, const UpDownState& state)
{
    char digits[32];
    if (state.base == 16) {
        std::snprintf(digits, sizeof digits, "0x%04X", static_cast<unsigned>(state.position));
        return digits;
    }
    std::snprintf(digits, sizeof digits, "%d", state.position);
    std::string text = digits;
    if (Style(hWnd) & UDS_NOTHOUSANDS)
        return text;
    // Dots go every three digits from the right, never in front of the sign: "-1234567" gets a dot
    // at 5, then at 2, giving "-1.234.567"; "100" gets none, because at = 0 is not past the sign.
    const std::size_t signLength = text[0] == '-' ? 1 : 0;
    for (int at = static_cast<int>(text.size()) - 3; at > static_cast<int>(signLength); at -= 3)
        text.insert(static_cast<std::size_t>(at), 1, '.');
    return text;
}

// The number the user may have typed into the buddy; false when it is none.
bool ParseBuddy(const std::string& text, int base, int& value)
{
    // Drops the separators FormatPosition inserts, plus spaces, so "1.234" reads back as 1234.
    std::string digits;
    for (char c : text) {
        if (c != '.' && c != ' ')
            digits += c;
    }
    if (digits.empty())
        return false;
    char* end = nullptr;
    // In base 16, strtol also accepts the "0x" prefix FormatPosition writes.
    const long parsed = std::strtol(digits.c_str(), &end, base == 16 ? 16 : 10);
    // Any trailing non-digit makes the whole text count as no number.
    if (end == nullptr || *end != '\0')
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ShowsInBuddy(HWND hWnd, const UpDownState& state)
{
    // Without UDS_SETBUDDYINT the buddy is neither written nor read, though it still gets aligned
    // and arrow-key handling.
    return state.buddy != nullptr && IsWindow(state.buddy) && (Style(hWnd) & UDS_SETBUDDYINT);
}

void ShowInBuddy(HWND hWnd, const UpDownState& state)
{
    if (ShowsInBuddy(hWnd, state))
        SetWindowTextA(state.buddy, FormatPosition(hWnd, state).c_str());
}

// Takes over what the user typed into the buddy, when it is a number in range.
void ReadBuddy(HWND hWnd, UpDownState& state)
{
    if (!ShowsInBuddy(hWnd, state))
        return;
    const int length = GetWindowTextLengthA(state.buddy);
    // One extra byte for the terminator GetWindowTextA writes; the resize then drops it.
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    GetWindowTextA(state.buddy, text.data(), length + 1);
    text.resize(static_cast<std::size_t>(length));
    int value = 0;
    // Text that is not a number, or lies outside the range, is ignored and the position keeps its
    // old value.
    if (ParseBuddy(text, state.base, value) && value >= Low(state) && value <= High(state))
        state.position = value;
}

// One step of `amount` towards the arrow's end: the parent may refuse it (or
// change the delta) in UDN_DELTAPOS.
void Step(HWND hWnd, UpDownState& state, int direction, int amount)
{
    // Starts from what the user typed, so the step applies to the visible number.
    ReadBuddy(hWnd, state);
    HWND parent = GetParent(hWnd);
    // With a reversed range the arrows still move towards their end.
    const int delta = (state.minimum <= state.maximum ? direction : -direction) * amount;
    NMUPDOWN notify{};
    notify.hdr.hwndFrom = hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hWnd));
    notify.hdr.code = UDN_DELTAPOS;
    notify.iPos = state.position;
    notify.iDelta = delta;
    // A nonzero reply refuses the step; otherwise the parent may have rewritten notify.iDelta,
    // which is what gets applied below.
    if (parent != nullptr && SendMessageA(parent, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify)))
        return;
    // The parent may have destroyed the control while handling the notification.
    if (!IsWindow(hWnd))
        return;
    const bool wrap = (Style(hWnd) & UDS_WRAP) != 0;
    // Computed in long long so a large delta cannot overflow int before it is limited.
    long long position = static_cast<long long>(state.position) + notify.iDelta;
    // Wrapping jumps to the opposite end instead of taking a remainder: with range 0..10, position
    // 9 and delta 5, the sum 14 becomes 0, or 10 without UDS_WRAP.
    if (position > High(state))
        position = wrap ? Low(state) : High(state);
    else if (position < Low(state))
        position = wrap ? High(state) : Low(state);
    state.position = static_cast<int>(position);
    ShowInBuddy(hWnd, state);
    if (parent != nullptr) {
        const UINT scroll = (Style(hWnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
        // The scroll messages carry the position cut to 16 bits in the high word, with the
        // control's handle as lParam.
        SendMessageA(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hWnd));
        // The first scroll message may already have destroyed the control.
        if (IsWindow(hWnd))
            SendMessageA(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hWnd));
    }
    if (IsWindow(hWnd))
        InvalidateRect(hWnd, nullptr, FALSE);
}

// The step the accelerators give after the arrow was held this long.
int AcceleratedStep(const UpDownState& state)
{
    const std::uint64_t heldSeconds = (vx::HostClock::Ticks() - state.pressStart) / 1000;
    int amount = 1;
    for (const auto& accel : state.accels) {
        // An nInc of 0 still steps by 1. With the default table, held 3 seconds: {0,1} and {2,5}
        // match and {5,20} does not, so the step is 5.
        if (accel.nSec <= heldSeconds)
            amount = static_cast<int>(std::max<UINT>(accel.nInc, 1));
    }
    return amount;
}

// +1 for the half that moves forward (up, or right when horizontal).
int ArrowAt(HWND hWnd, POINT point)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    // Points outside the client area, which arrive while the mouse is captured, hit no arrow.
    if (!PtInRect(&client, point))
        return 0;
    if (Style(hWnd) & UDS_HORZ)
        return point.x >= client.right / 2 ? 1 : -1;
    // The top half is forward; with a client height of 20, y = 9 gives +1 and y = 10 gives -1.
    return point.y < client.bottom / 2 ? 1 : -1;
}

void Release(HWND hWnd, UpDownState& state)
{
    // Release may run twice: ReleaseCapture sends WM_CAPTURECHANGED, which calls Release again. By
    // then pressed has already been cleared, so the second call returns at once.
    if (state.pressed == 0)
        return;
    state.pressed = 0;
    state.pressedShown = false;
    KillTimer(hWnd, kRepeatTimer);
    if (GetCapture() == hWnd)
        ReleaseCapture();
    InvalidateRect(hWnd, nullptr, FALSE);
}

// UDS_ALIGNRIGHT / UDS_ALIGNLEFT: the control sits inside the buddy's old
// rectangle, at its right or left end, and the buddy gives up that width.
void AlignToBuddy(HWND hWnd, const UpDownState& state)
{
    const DWORD style = Style(hWnd);
    if (state.buddy == nullptr || !IsWindow(state.buddy) || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)))
        return;
    HWND parent = GetParent(hWnd);
    RECT buddy{};
    GetWindowRect(state.buddy, &buddy);
    // The buddy's screen rectangle is turned into parent client coordinates, which SetWindowPos
    // expects for child windows.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&buddy), 2);
    RECT self{};
    GetWindowRect(hWnd, &self);
    int width = self.right - self.left;
    // A control that has no size yet takes the width of a vertical scroll bar.
    if (width <= 0)
        width = GetSystemMetrics(SM_CXVSCROLL);
    // The buddy keeps at least one pixel. Example: buddy 100 wide, control 16: the buddy shrinks
    // to 84 and the control fills the last 16.
    width = std::min(width, std::max<int>(buddy.right - buddy.left - 1, 0));
    const int height = buddy.bottom - buddy.top;
    if (style & UDS_ALIGNRIGHT) {
        SetWindowPos(state.buddy, nullptr, buddy.left, buddy.top, buddy.right - buddy.left - width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(hWnd, nullptr, buddy.right - width, buddy.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetWindowPos(state.buddy, nullptr, buddy.left + width, buddy.top, buddy.right - buddy.left - width, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SetWindowPos(hWnd, nullptr, buddy.left, buddy.top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// UDS_ARROWKEYS: Up and Down pressed in the buddy step the control.
void ListenToBuddy(HWND hWnd, HWND buddy)
{
    // The style is checked only when the buddy is set, so UDS_ARROWKEYS added later has no effect
    // until the next UDM_SETBUDDY.
    if (buddy == nullptr || !(Style(hWnd) & UDS_ARROWKEYS))
        return;
    ListenToWindow(buddy, hWnd, [hWnd](HWND, UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        // Other keys, and every key while the control is disabled, pass on to the buddy unchanged.
        if (message != WM_KEYDOWN || (wParam != VK_UP && wParam != VK_DOWN) || !IsWindowEnabled(hWnd))
            return false;
        // The lambda keeps only the handle, and the state is looked up on each key press; without
        // state the key passes through.
        UpDownState* state = FindControlState<UpDownState>(hWnd);
        if (state == nullptr)
            return false;
        // A key always steps by 1; the accelerators apply only to held arrows.
        Step(hWnd, *state, wParam == VK_UP ? 1 : -1, 1);
        result = 0;
        // Swallowed, so the buddy's own procedure never sees the Up or Down key.
        return true;
    });
}

void SetBuddy(HWND hWnd, UpDownState& state, HWND buddy)
{
    // Unhooks the previous buddy first, so that only the current buddy steps the control.
    if (state.buddy != nullptr)
        StopListening(state.buddy, hWnd);
    state.buddy = buddy;
    ListenToBuddy(hWnd, buddy);
    AlignToBuddy(hWnd, state);
    ShowInBuddy(hWnd, state);
}

void Paint(HWND hWnd, const UpDownState& state)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    const bool horizontal = (Style(hWnd) & UDS_HORZ) != 0;
    RECT backward = client;   // left or bottom
    RECT forward = client;    // right or top
    if (horizontal) {
        // The same halves ArrowAt tests, so what is drawn matches where a click lands.
        backward.right = forward.left = client.right / 2;
    } else {
        forward.bottom = backward.top = client.bottom / 2;
    }
    const UINT inactive = IsWindowEnabled(hWnd) ? 0 : DFCS_INACTIVE;
    // An arrow is drawn pushed only while the pointer is still over it; dragging off shows it
    // raised.
    const UINT forwardPushed = state.pressed == 1 && state.pressedShown ? DFCS_PUSHED : 0;
    const UINT backwardPushed = state.pressed == -1 && state.pressedShown ? DFCS_PUSHED : 0;
    DrawFrameControl(dc, &forward, DFC_SCROLL, (horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLUP) | forwardPushed | inactive);
    DrawFrameControl(dc, &backward, DFC_SCROLL, (horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLDOWN) | backwardPushed | inactive);
    EndPaint(hWnd, &paint);
}

LRESULT Mouse(HWND hWnd, UpDownState& state, UINT message, LPARAM lParam)
{
    // GET_X_LPARAM and GET_Y_LPARAM sign-extend, so captured points left of or above the control
    // stay negative.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        const int arrow = ArrowAt(hWnd, point);
        if (arrow == 0 || !IsWindowEnabled(hWnd))
            return 0;
        // The press state, capture and timer are all set before Step, because Step sends messages
        // to the parent.
        state.pressed = arrow;
        state.pressedShown = true;
        state.pressStart = vx::HostClock::Ticks();
        SetCapture(hWnd);
        // The first repeat waits the longer delay; the WM_TIMER handler then re-arms the timer at
        // the shorter interval.
        SetTimer(hWnd, kRepeatTimer, kFirstRepeatDelay, nullptr);
        InvalidateRect(hWnd, nullptr, FALSE);
        Step(hWnd, state, arrow, AcceleratedStep(state));
        return 0;
    }
    case WM_MOUSEMOVE:
        if (state.pressed != 0) {
            const bool over = ArrowAt(hWnd, point) == state.pressed;
            if (over != state.pressedShown) {
                state.pressedShown = over;
                InvalidateRect(hWnd, nullptr, FALSE);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        Release(hWnd, state);
        return 0;
    default:
        return 0;
    }
}

LRESULT Range(HWND hWnd, UpDownState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UDM_SETRANGE:
        // The low word is the maximum and the high word the minimum, each sign-extended from 16
        // bits: a low word of 0xFFFF sets the maximum to -1.
        state.maximum = static_cast<short>(LOWORD(lParam));
        state.minimum = static_cast<short>(HIWORD(lParam));
        break;
    case UDM_GETRANGE:
        // Packs the 32-bit range back into 16-bit words in the same order UDM_SETRANGE takes them.
        return MAKELRESULT(static_cast<WORD>(state.maximum), static_cast<WORD>(state.minimum));
    case UDM_SETRANGE32:
        state.minimum = static_cast<int>(wParam);
        state.maximum = static_cast<int>(lParam);
        break;
    case UDM_GETRANGE32:
        // Either pointer may be null, and then that end is simply not reported.
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = state.minimum;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = state.maximum;
        return 0;
    default:
        return 0;
    }
    // Only the two set messages reach this line; the get messages return above.
    InvalidateRect(hWnd, nullptr, FALSE);
    return 0;
}

LRESULT Position(HWND hWnd, UpDownState& state, UINT message, LPARAM lParam)
{
    switch (message) {
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int previous = state.position;
        // The 16-bit message sign-extends its low word. Either value is clamped into the range,
        // and the old position is returned.
        const int wanted = message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
        state.position = std::clamp(wanted, Low(state), High(state));
        ShowInBuddy(hWnd, state);
        return previous;
    }
    case UDM_GETPOS:
        ReadBuddy(hWnd, state);
        // The high word is always 0.
        return MAKELRESULT(static_cast<WORD>(state.position), 0);
    case UDM_GETPOS32:
        ReadBuddy(hWnd, state);
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = FALSE;
        return state.position;
    default:
        return 0;
    }
}

LRESULT Settings(HWND hWnd, UpDownState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case UDM_SETBUDDY: {
        HWND previous = state.buddy;
        // A null handle only detaches the old buddy, since every buddy helper returns early on
        // null.
        SetBuddy(hWnd, state, reinterpret_cast<HWND>(wParam));
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state.buddy);
    case UDM_SETBASE: {
        // Other bases are refused with 0 and the base stays as it was.
        if (wParam != 10 && wParam != 16)
            return 0;
        const int previous = state.base;
        state.base = static_cast<int>(wParam);
        ShowInBuddy(hWnd, state);
        return previous;
    }
    case UDM_GETBASE:
        return state.base;
    case UDM_SETACCEL: {
        const auto* accels = reinterpret_cast<const UDACCEL*>(lParam);
        // Takes between 1 and 64 entries, copied into the state, so the caller's array need not
        // outlive the call.
        if (accels == nullptr || wParam == 0 || wParam > 64)
            return FALSE;
        state.accels.assign(accels, accels + wParam);
        return TRUE;
    }
    case UDM_GETACCEL: {
        auto* accels = reinterpret_cast<UDACCEL*>(lParam);
        // Copies at most wParam entries but returns the full count, so a caller can ask with 0 to
        // learn how large a buffer to pass.
        const std::size_t count = std::min<std::size_t>(wParam, state.accels.size());
        for (std::size_t i = 0; accels != nullptr && i < count; ++i)
            accels[i] = state.accels[i];
        return static_cast<LRESULT>(state.accels.size());
    }
    default:
        return 0;
    }
}
}

LRESULT UpDownProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UpDownState* held = ControlStateOf<UpDownState>(hWnd);
    // Windows that have no state are left to the default procedure.
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    UpDownState& state = *held;
    switch (message) {
    case WM_CREATE:
        // The buddy becomes the window just before this one in z-order.
        if (Style(hWnd) & UDS_AUTOBUDDY)
            SetBuddy(hWnd, state, GetWindow(hWnd, GW_HWNDPREV));
        break;
    case WM_NCDESTROY:
        KillTimer(hWnd, kRepeatTimer);
        // Removes the buddy listener, so a key press in the buddy cannot reach a destroyed
        // control.
        StopAllListening(hWnd);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_MOUSEMOVE:
        return Mouse(hWnd, state, message, lParam);
    case WM_CAPTURECHANGED:
        // Capture passing to another window, or to none, ends the press; capture moving to the
        // control itself does not.
        if (reinterpret_cast<HWND>(lParam) != hWnd)
            Release(hWnd, state);
        return 0;
    case WM_TIMER:
        if (wParam == kRepeatTimer && state.pressed != 0) {
            // Setting the same timer id again replaces the first delay with the repeat interval.
            SetTimer(hWnd, kRepeatTimer, kRepeatInterval, nullptr);
            // Held outside its arrow the button waits; back over it, it goes on.
            if (state.pressedShown)
                Step(hWnd, state, state.pressed, AcceleratedStep(state));
            return 0;
        }
        break;
    case WM_ENABLE:
        // Disabling the control ends any press in progress.
        if (!wParam)
            Release(hWnd, state);
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    case UDM_SETRANGE:
    case UDM_GETRANGE:
    case UDM_SETRANGE32:
    case UDM_GETRANGE32:
        return Range(hWnd, state, message, wParam, lParam);
    case UDM_SETPOS:
    case UDM_SETPOS32:
    case UDM_GETPOS:
    case UDM_GETPOS32:
        return Position(hWnd, state, message, lParam);
    case UDM_SETBUDDY:
    case UDM_GETBUDDY:
    case UDM_SETBASE:
    case UDM_GETBASE:
    case UDM_SETACCEL:
    case UDM_GETACCEL:
        return Settings(hWnd, state, message, wParam, lParam);
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
