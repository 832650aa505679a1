/*
 * ButtonProc finds the window's ButtonState and routes messages to it; without one, the window
 * behaves as a default window. A mouse press captures the pointer and SetPushed makes the pressed
 * look follow it, and Space does the same from the keyboard. A release that ends a press still
 * drawn pressed (inside the button, for the mouse) calls Click. Click moves the check of auto
 * types before BN_CLICKED, and Paint draws from the style's type bits, the check and the pushed
 * flag. The type is read from the style on each use, so BM_SETSTYLE takes effect at once.
 */
#include <algorithm>
#include <vector>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// "BUTTON": push buttons, check boxes, radio buttons, group boxes and
// owner-drawn buttons. A click is a press and a release over the button
// (mouse, or Space); it checks auto check and radio buttons and tells the
// parent BN_CLICKED.

namespace vx::ui
{
namespace
{
struct ButtonState : ControlState
{
    UINT check = BST_UNCHECKED; // BST_ of check boxes and radio buttons
    bool pushed = false;        // drawn pressed
    bool spaceDown = false;     // Space went down on the button and is not up yet
    bool mouseDown = false;     // the left button went down on the button (captured)
    HANDLE image = nullptr;     // BM_SETIMAGE (not owned)
};

UINT TypeOf(HWND hWnd)
{
    return static_cast<UINT>(GetWindowLongA(hWnd, GWL_STYLE) & BS_TYPEMASK);
}

bool IsCheckType(UINT type)
{
    return type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE
        || type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

void SetPushed(HWND hWnd, ButtonState& state, bool pushed)
{
    // Repaints only on a real change, and without erasing, since Paint fills its own background.
    if (state.pushed == pushed)
        return;
    state.pushed = pushed;
    InvalidateRect(hWnd, nullptr, FALSE);
}

// Auto radio buttons: checking one unchecks the others of its group.
void CheckRadio(HWND hWnd)
{
    HWND parent = GetParent(hWnd);
    if (parent == nullptr)
        return;
    std::vector<HWND> controls;
    // Siblings are gathered in list order to find the group around this button.
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    auto self = std::find(controls.begin(), controls.end(), hWnd);
    if (self == controls.end())
        return;
    auto first = self;
    // The group starts at the nearest WS_GROUP at or before this button and ends before the next
    // WS_GROUP after it. Example: with [R1 (WS_GROUP), R2, R3, E (WS_GROUP)] and R2 clicked, the
    // group spans R1 to R3.
    while (first != controls.begin() && !(GetWindowLongA(*first, GWL_STYLE) & WS_GROUP))
        --first;
    auto last = self + 1;
    while (last != controls.end() && !(GetWindowLongA(*last, GWL_STYLE) & WS_GROUP))
        ++last;
    for (auto it = first; it != last; ++it) {
        // Only auto radio buttons are unchecked, and other buttons in the group keep their check.
        // Unchecking goes through BM_SETCHECK so their tab stop is updated too.
        if (*it != hWnd && TypeOf(*it) == BS_AUTORADIOBUTTON)
            SendMessageA(*it, BM_SETCHECK, BST_UNCHECKED, 0);
    }
    SendMessageA(hWnd, BM_SETCHECK, BST_CHECKED, 0);
}

void Click(HWND hWnd, const ButtonState& state)
{
    switch (TypeOf(hWnd)) {
    case BS_AUTOCHECKBOX:
        SendMessageA(hWnd, BM_SETCHECK, state.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        break;
    case BS_AUTO3STATE:
        // Cycles unchecked, checked, indeterminate; (2 + 1) % 3 returns to unchecked.
        SendMessageA(hWnd, BM_SETCHECK, (state.check + 1) % 3, 0);
        break;
    case BS_AUTORADIOBUTTON:
        CheckRadio(hWnd);
        break;
    default:
        break;
    }
    // The messages sent above can lead to the window being destroyed, so the parent is told only
    // while the window exists.
    if (IsWindow(hWnd))
        NotifyParent(hWnd, BN_CLICKED);
}

void Paint(HWND hWnd, const ButtonState& state)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    const UINT type = TypeOf(hWnd);
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    const bool focused = GetFocus() == hWnd;
    HWND parent = GetParent(hWnd);
    // Owner-drawn buttons leave all drawing to the parent's WM_DRAWITEM, with no background fill
    // here.
    if (type == BS_OWNERDRAW) {
        DRAWITEMSTRUCT item{};
        item.CtlType = ODT_BUTTON;
        item.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
        item.itemAction = ODA_DRAWENTIRE;
        item.itemState = (state.pushed ? ODS_SELECTED : 0) | (focused ? ODS_FOCUS : 0) | (enabled ? 0 : ODS_DISABLED);
        item.hwndItem = hWnd;
        item.hDC = dc;
        item.rcItem = client;
        if (parent != nullptr)
            SendMessageA(parent, WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
        EndPaint(hWnd, &paint);
        return;
    }
    PaintControlBackground(hWnd, dc, client, WM_CTLCOLORBTN, COLOR_BTNFACE);
    SetTextColor(dc, GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT));
    char text[512] = {};
    // Titles longer than the buffer are cut to 511 characters.
    GetWindowTextA(hWnd, text, sizeof text);
    RECT textRect = client;
    if (type == BS_GROUPBOX) {
        RECT frame = client;
        // The frame drops 6 pixels so the caption drawn at the top sits across its upper edge.
        frame.top += 6;
        DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
        textRect.left += 8;
        DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_TOP | DT_LEFT);
    } else if (IsCheckType(type)) {
        // A 13-pixel box is centred vertically. Example: a client 20 high gives top (0+20-13)/2 =
        // 3 and bottom 33/2 = 16.
        RECT box{client.left, (client.top + client.bottom - 13) / 2, client.left + 13, (client.top + client.bottom + 13) / 2};
        const bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
        UINT look = radio ? DFCS_BUTTONRADIO : DFCS_BUTTONCHECK;
        if (state.check == BST_CHECKED)
            look |= DFCS_CHECKED;
        if (!enabled)
            look |= DFCS_INACTIVE;
        if (state.pushed)
            look |= DFCS_PUSHED;
        DrawFrameControl(dc, &box, DFC_BUTTON, look);
        textRect.left = box.right + 4;
        DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
    } else {
        UINT look = DFCS_BUTTONPUSH | (state.pushed ? DFCS_PUSHED : 0u) | (enabled ? 0u : DFCS_INACTIVE);
        RECT face = client;
        // The default button gets a one-pixel frame, and its face is inset by one pixel inside it.
        if (type == BS_DEFPUSHBUTTON) {
            FrameRect(dc, &face, GetSysColorBrush(COLOR_WINDOWFRAME));
            InflateRect(&face, -1, -1);
        }
        DrawFrameControl(dc, &face, DFC_BUTTON, look);
        // Pressed text shifts by one pixel to look sunk.
        if (state.pushed)
            OffsetRect(&textRect, 1, 1);
        DrawTextA(dc, text, -1, &textRect, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
        if (focused) {
            RECT focus = face;
            // The focus rectangle sits 3 pixels inside the face.
            InflateRect(&focus, -3, -3);
            DrawFocusRect(dc, &focus);
        }
    }
    EndPaint(hWnd, &paint);
}

UINT DialogCode(HWND hWnd)
{
    switch (TypeOf(hWnd)) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
    }
}
}

LRESULT ButtonProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // With no state, every message gets default handling.
    ButtonState* held = ControlStateOf<ButtonState>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    ButtonState& state = *held;
    switch (message) {
    case WM_GETDLGCODE:
        return DialogCode(hWnd);
    case WM_ERASEBKGND:
        // Paint fills the background itself, so erasing is reported as done.
        return 1;
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SETTEXT:
    case WM_ENABLE: {
        // Default handling first stores the new text or enabled state, and the repaint then shows
        // it.
        const LRESULT result = DefWindowProcA(hWnd, message, wParam, lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return result;
    }
    case BM_GETCHECK:
        return IsCheckType(TypeOf(hWnd)) ? state.check : BST_UNCHECKED;
    case BM_SETCHECK: {
        const UINT type = TypeOf(hWnd);
        if (!IsCheckType(type))
            return 0;
        UINT check = static_cast<UINT>(wParam);
        // Indeterminate is allowed only for three-state boxes; other types treat it as checked.
        if (check == BST_INDETERMINATE && type != BS_3STATE && type != BS_AUTO3STATE)
            check = BST_CHECKED;
        if (state.check != check) {
            state.check = check;
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        // A radio button that gets checked becomes the group's tab stop.
        if ((type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON) && check == BST_CHECKED)
            SetWindowLongA(hWnd, GWL_STYLE, GetWindowLongA(hWnd, GWL_STYLE) | WS_TABSTOP);
        else if (type == BS_AUTORADIOBUTTON && check == BST_UNCHECKED)
            SetWindowLongA(hWnd, GWL_STYLE, GetWindowLongA(hWnd, GWL_STYLE) & ~WS_TABSTOP);
        return 0;
    }
    case BM_GETSTATE: {
        return state.check | (state.pushed ? BST_PUSHED : 0) | (GetFocus() == hWnd ? BST_FOCUS : 0);
    }
    case BM_SETSTATE:
        SetPushed(hWnd, state, wParam != 0);
        return 0;
    case BM_SETSTYLE: {
        const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
        // Only the low word of the style is replaced. Example: style 0x50010000 with wParam
        // BS_DEFPUSHBUTTON (1) gives 0x50010001, making it a default push button.
        const LONG wanted = (style & ~static_cast<LONG>(0xFFFF)) | static_cast<LONG>(wParam & 0xFFFF);
        if (wanted != style)
            SetWindowLongA(hWnd, GWL_STYLE, wanted);
        if (lParam)
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case BM_CLICK:
        // A disabled button ignores BM_CLICK. The release at (0,0) lands inside any client area
        // that is not empty, so WM_LBUTTONUP counts it as a click.
        if (IsWindowEnabled(hWnd)) {
            SendMessageA(hWnd, WM_LBUTTONDOWN, MK_LBUTTON, 0);
            SendMessageA(hWnd, WM_LBUTTONUP, 0, 0);
        }
        return 0;
    case BM_SETIMAGE: {
        HANDLE previous = state.image;
        state.image = reinterpret_cast<HANDLE>(lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return reinterpret_cast<LRESULT>(previous);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(state.image);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        // Group boxes take no clicks and no focus.
        if (TypeOf(hWnd) == BS_GROUPBOX)
            return 0;
        if (GetFocus() != hWnd)
            SetFocus(hWnd);
        // Setting the focus runs other windows' handlers, which may destroy this one.
        if (!IsWindow(hWnd))
            return 0;
        // Capture keeps move and release messages coming after the pointer leaves the button.
        SetCapture(hWnd);
        state.mouseDown = true;
        SetPushed(hWnd, state, true);
        return 0;
    case WM_MOUSEMOVE:
        if (state.mouseDown && GetCapture() == hWnd) {
            RECT client{};
            GetClientRect(hWnd, &client);
            // While the button is held, the pressed look follows whether the pointer is inside the
            // client area.
            SetPushed(hWnd, state, PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}) != FALSE);
        }
        return 0;
    case WM_LBUTTONUP: {
        if (!state.mouseDown)
            return 0;
        state.mouseDown = false;
        // pushed is read before SetPushed clears it, so only a press still drawn pressed and
        // released inside makes a click.
        const bool click = state.pushed;
        SetPushed(hWnd, state, false);
        if (GetCapture() == hWnd)
            ReleaseCapture();
        RECT client{};
        GetClientRect(hWnd, &client);
        if (click && IsWindow(hWnd) && PtInRect(&client, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}))
            Click(hWnd, state);
        return 0;
    }
    case WM_CAPTURECHANGED:
        // Capture taken by another window cancels the press without a click.
        if (reinterpret_cast<HWND>(lParam) != hWnd) {
            state.mouseDown = false;
            SetPushed(hWnd, state, false);
        }
        return 0;
    case WM_KEYDOWN:
        // Bit 30 is set on auto-repeat, so only the first press of a held Space counts.
        if (wParam == VK_SPACE && !(lParam & (1 << 30))) {
            state.spaceDown = true;
            SetPushed(hWnd, state, true);
            return 0;
        }
        break;
    case WM_KEYUP:
        if (wParam == VK_SPACE && state.spaceDown) {
            state.spaceDown = false;
            SetPushed(hWnd, state, false);
            // Click runs after the pressed look is cleared, so both it and BN_CLICKED see an
            // unpressed button.
            Click(hWnd, state);
            return 0;
        }
        break;
    case WM_CHAR:
        // Swallows the character that the Space press produces.
        if (wParam == ' ')
            return 0;
        break;
    case WM_SETFOCUS:
        InvalidateRect(hWnd, nullptr, FALSE);
        // Focus notifications reach the parent only with BS_NOTIFY.
        if (GetWindowLongA(hWnd, GWL_STYLE) & BS_NOTIFY)
            NotifyParent(hWnd, BN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Losing the focus cancels a pending Space press without a click.
        if (state.spaceDown) {
            state.spaceDown = false;
            SetPushed(hWnd, state, false);
        }
        InvalidateRect(hWnd, nullptr, FALSE);
        if (GetWindowLongA(hWnd, GWL_STYLE) & BS_NOTIFY)
            NotifyParent(hWnd, BN_KILLFOCUS);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
