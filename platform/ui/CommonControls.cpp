/*
 * Implements the window procedures of three controls: an up-down spin control, a tool tip and a
 * status bar. Each kind keeps its state in a file-local map keyed by window handle. Its procedure
 * fetches the entry at the start of every message, creating it on first use, and erases it on
 * WM_NCDESTROY. Up-down clicks go through Step, which asks the parent with UDN_DELTAPOS, then
 * moves and limits the position, updates the buddy window and sends scroll notifications. Tool
 * tips hold a list of tools keyed by owner window and id. The status bar holds part edges and
 * texts, and keeps itself at its parent's bottom edge.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/WindowApi.h"

// The common controls the library uses: the up-down (spin) control, the tool
// tip window and the status bar. Their state and messages are complete; the
// look is plain until the drawn controls come.

namespace vx::ui
{
namespace
{
// ---- Up-down ---------------------------------------------------------------------

struct UpDownState
{
    // A minimum above the maximum makes a reversed range. Step and the range messages work with
    // the lower and the higher of the two, not with these fields as given.
    int minimum = 100;     // the control's default range runs from 100 down to 0
    int maximum = 0;
    int position = 0;
    HWND buddy = nullptr;
};

// Shared by every up-down in the process; the function-local static is made on the first call.
std::map<HWND, UpDownState>& UpDowns()
{
    static std::map<HWND, UpDownState> states;
    return states;
}

// Writes the position as decimal text into the buddy only when a buddy is set and the control has
// UDS_SETBUDDYINT. Sixteen chars hold any int with its sign and terminator.
void ShowInBuddy(HWND hWnd, const UpDownState& state)
{
    if (state.buddy == nullptr || !(GetWindowLongA(hWnd, GWL_STYLE) & UDS_SETBUDDYINT))
        return;
    char text[16];
    std::snprintf(text, sizeof text, "%d", state.position);
    SetWindowTextA(state.buddy, text);
}

// One step: the parent may refuse it (or change the delta) in UDN_DELTAPOS.
void Step(HWND hWnd, int direction)
{
    UpDownState& state = UpDowns()[hWnd];
    HWND parent = GetParent(hWnd);
    // With a reversed range the arrows still move towards their end.
    const int delta = state.minimum <= state.maximum ? direction : -direction;
    NMUPDOWN notify{};
    notify.hdr.hwndFrom = hWnd;
    notify.hdr.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hWnd));
    notify.hdr.code = UDN_DELTAPOS;
    notify.iPos = state.position;
    notify.iDelta = delta;
    // A nonzero reply from the parent cancels the step. Otherwise the parent may have rewritten
    // iDelta, and that value is the one applied below.
    if (parent != nullptr && SendMessageA(parent, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify)))
        return;
    // The parent's handler may have destroyed the control, and its WM_NCDESTROY erases the map
    // entry. So the earlier reference is not used again, and the state is looked up afresh.
    if (!IsWindow(hWnd))
        return;
    UpDownState& live = UpDowns()[hWnd];
    // Example with the default range 100..0 and position 0: an upper-half click gives direction 1
    // but delta -1. The position would become -1, which the limits below turn into 0, or into 100
    // with UDS_WRAP.
    const int low = std::min(live.minimum, live.maximum);
    const int high = std::max(live.minimum, live.maximum);
    int position = live.position + notify.iDelta;
    // Past either end the position stops at that end, or with UDS_WRAP it jumps to the opposite
    // end.
    if (position > high)
        position = (GetWindowLongA(hWnd, GWL_STYLE) & UDS_WRAP) ? low : high;
    else if (position < low)
        position = (GetWindowLongA(hWnd, GWL_STYLE) & UDS_WRAP) ? high : low;
    live.position = position;
    ShowInBuddy(hWnd, live);
    if (parent != nullptr) {
        const UINT scroll = (GetWindowLongA(hWnd, GWL_STYLE) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
        // Only the low 16 bits of the position fit in the high word of wParam. The control's
        // handle goes in lParam so the parent can tell which control sent it.
        SendMessageA(parent, scroll, MAKEWPARAM(SB_THUMBPOSITION, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hWnd));
        // The thumb-position notification may destroy the control, so the end-scroll notification
        // is only sent while it still exists.
        if (IsWindow(hWnd))
            SendMessageA(parent, scroll, MAKEWPARAM(SB_ENDSCROLL, static_cast<WORD>(position)), reinterpret_cast<LPARAM>(hWnd));
    }
    InvalidateRect(hWnd, nullptr, FALSE);
}

// ---- Tool tips -------------------------------------------------------------------

struct Tool
{
    UINT flags = 0;
    // hWnd and id together identify a tool; FindTool and TTM_DELTOOLA match on this pair.
    HWND hWnd = nullptr;
    UINT_PTR id = 0;
    RECT rect{};
    std::string text;
    bool callback = false;    // LPSTR_TEXTCALLBACK: asks its owner each time
    LPARAM lParam = 0;
};

struct ToolTipState
{
    // Holds at most one entry per owner and id pair, since TTM_ADDTOOLA overwrites a match.
    std::vector<Tool> tools;
    // Cleared by TTM_ACTIVATE; while it is false, TTM_TRACKACTIVATE only hides the tip.
    bool active = true;
    // Kept for TTM_SETMAXTIPWIDTH, which returns the old value; it starts at -1.
    int maxWidth = -1;
};

std::map<HWND, ToolTipState>& ToolTips()
{
    static std::map<HWND, ToolTipState> states;
    return states;
}

// Linear search by the hwnd and uId of the given TOOLINFOA; null for a null info or no match.
Tool* FindTool(ToolTipState& state, const TOOLINFOA* info)
{
    if (info == nullptr)
        return nullptr;
    for (auto& tool : state.tools) {
        if (tool.hWnd == info->hwnd && tool.id == info->uId)
            return &tool;
    }
    return nullptr;
}

// Copies the caller's text unless it is the callback marker, null or a MAKEINTRESOURCE id. In
// those cases the stored text is empty, and callback records whether the marker was given.
void SetToolText(Tool& tool, const TOOLINFOA* info)
{
    tool.callback = info->lpszText == LPSTR_TEXTCALLBACKA;
    if (tool.callback || info->lpszText == nullptr || IS_INTRESOURCE(info->lpszText))
        tool.text.clear();
    else
        tool.text = info->lpszText;
}

// ---- Status bar ------------------------------------------------------------------

struct StatusBarState
{
    std::vector<int> rights{-1};          // right edge of each part, -1: to the end
    // SB_SETPARTS and PartText keep texts at least as long as rights, so painting can index texts
    // by part.
    std::vector<std::string> texts{""};
    // While set, every text message and the painting use simpleText alone, whatever part index is
    // given.
    bool simple = false;
    std::string simpleText;
};

std::map<HWND, StatusBarState>& StatusBars()
{
    static std::map<HWND, StatusBarState> states;
    return states;
}

// Fixed bar height in pixels, used both to place the bar and to check whether it is already in
// place.
constexpr int kStatusHeight = 20;

// Moves the bar across the full width of the parent's client area, along its bottom edge. A bar
// without a parent stays where it is.
void PlaceStatusBar(HWND hWnd)
{
    HWND parent = GetParent(hWnd);
    if (parent == nullptr)
        return;
    RECT client{};
    GetClientRect(parent, &client);
    SetWindowPos(hWnd, nullptr, 0, client.bottom - kStatusHeight, client.right, kStatusHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// The part index is the low byte of wParam; the other bits are ignored. Index 255, or simple mode,
// selects the simple text. An index past the end grows texts: part 3 on a one-part bar resizes
// texts to 4 entries, so every index from 0 to 254 yields a string.
std::string& PartText(StatusBarState& state, WPARAM wParam)
{
    const std::size_t part = wParam & 0xFF;
    if (part == 0xFF || state.simple)
        return state.simpleText;
    if (part >= state.texts.size())
        state.texts.resize(part + 1);
    return state.texts[part];
}
}

LRESULT UpDownProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    UpDownState& state = UpDowns()[hWnd];
    switch (message) {
    case WM_CREATE:
        // UDS_AUTOBUDDY takes the window before this one in z-order (GW_HWNDPREV) as the buddy.
        if (GetWindowLongA(hWnd, GWL_STYLE) & UDS_AUTOBUDDY)
            state.buddy = GetWindow(hWnd, GW_HWNDPREV);
        break;
    case WM_NCDESTROY:
        // Drops the state; the reference taken above is not touched after this.
        UpDowns().erase(hWnd);
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        RECT client{};
        GetClientRect(hWnd, &client);
        const bool horizontal = (GetWindowLongA(hWnd, GWL_STYLE) & UDS_HORZ) != 0;
        // Horizontal controls step forward in their right half, vertical ones in their upper half.
        // For example, a 20-pixel-high control clicked at y 5 steps +1, and clicked at y 12 steps
        // -1.
        const bool forward = horizontal ? GET_X_LPARAM(lParam) >= client.right / 2 : GET_Y_LPARAM(lParam) < client.bottom / 2;
        Step(hWnd, forward ? 1 : -1);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hWnd, &paint);
        RECT client{};
        GetClientRect(hWnd, &client);
        const bool horizontal = (GetWindowLongA(hWnd, GWL_STYLE) & UDS_HORZ) != 0;
        RECT first = client;
        RECT second = client;
        if (horizontal) {
            first.right = second.left = client.right / 2;
        } else {
            first.bottom = second.top = client.bottom / 2;
        }
        DrawFrameControl(dc, &first, DFC_SCROLL, horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP);
        DrawFrameControl(dc, &second, DFC_SCROLL, horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN);
        EndPaint(hWnd, &paint);
        return 0;
    }
    case UDM_SETRANGE:
        // Packed 16-bit range: the low word is the maximum and the high word the minimum, each
        // sign-extended through short, so 0xFFFF gives -1.
        state.maximum = static_cast<short>(LOWORD(lParam));
        state.minimum = static_cast<short>(HIWORD(lParam));
        return 0;
    case UDM_GETRANGE:
        // Uses the same packing as UDM_SETRANGE; values beyond 16 bits are truncated.
        return MAKELRESULT(static_cast<WORD>(state.maximum), static_cast<WORD>(state.minimum));
    case UDM_SETRANGE32:
        state.minimum = static_cast<int>(wParam);
        state.maximum = static_cast<int>(lParam);
        return 0;
    case UDM_GETRANGE32:
        // Either pointer may be null to skip that end.
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = state.minimum;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = state.maximum;
        return 0;
    case UDM_SETPOS:
    case UDM_SETPOS32: {
        const int previous = state.position;
        const int wanted = message == UDM_SETPOS ? static_cast<short>(LOWORD(lParam)) : static_cast<int>(lParam);
        // Clamped into the range whichever end is larger; the buddy is updated and the previous
        // position returned. UDM_SETPOS takes only the sign-extended low word.
        state.position = std::clamp(wanted, std::min(state.minimum, state.maximum), std::max(state.minimum, state.maximum));
        ShowInBuddy(hWnd, state);
        return previous;
    }
    case UDM_GETPOS:
        // Returns the position in the low word, with zero in the high word.
        return MAKELRESULT(static_cast<WORD>(state.position), 0);
    case UDM_GETPOS32:
        // Reports no error through the optional flag pointer.
        if (lParam != 0)
            *reinterpret_cast<BOOL*>(lParam) = FALSE;
        return state.position;
    case UDM_SETBUDDY: {
        HWND previous = state.buddy;
        // wParam is the new buddy. It receives the current position text at once when
        // UDS_SETBUDDYINT is set, and the old buddy is returned.
        state.buddy = reinterpret_cast<HWND>(wParam);
        ShowInBuddy(hWnd, state);
        return reinterpret_cast<LRESULT>(previous);
    }
    case UDM_GETBUDDY:
        return reinterpret_cast<LRESULT>(state.buddy);
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

LRESULT ToolTipProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    ToolTipState& state = ToolTips()[hWnd];
    // lParam is read as a TOOLINFOA only by the TTM_* cases below that take one.
    auto* info = reinterpret_cast<TOOLINFOA*>(lParam);
    switch (message) {
    case WM_NCDESTROY:
        ToolTips().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_NCHITTEST:
        // HTTRANSPARENT lets mouse input pass to the window beneath the tip.
        return HTTRANSPARENT;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case TTM_ADDTOOLA: {
        if (info == nullptr)
            return FALSE;
        Tool tool;
        tool.flags = info->uFlags;
        tool.hWnd = info->hwnd;
        tool.id = info->uId;
        tool.rect = info->rect;
        tool.lParam = info->lParam;
        SetToolText(tool, info);
        // A tool with the same owner window and id is overwritten rather than added twice.
        if (Tool* existing = FindTool(state, info))
            *existing = tool;
        else
            state.tools.push_back(tool);
        return TRUE;
    }
    case TTM_DELTOOLA:
        if (info != nullptr) {
            // Removes every tool that matches the owner and id.
            state.tools.erase(std::remove_if(state.tools.begin(), state.tools.end(),
                                             [&](const Tool& t) { return t.hWnd == info->hwnd && t.id == info->uId; }),
                              state.tools.end());
        }
        return 0;
    case TTM_UPDATETIPTEXTA:
        if (Tool* tool = FindTool(state, info)) {
            SetToolText(*tool, info);
            // Erases and repaints the tip so the new text shows.
            InvalidateRect(hWnd, nullptr, TRUE);
        }
        return 0;
    case TTM_NEWTOOLRECTA:
        if (Tool* tool = FindTool(state, info))
            tool->rect = info->rect;
        return 0;
    case TTM_GETTEXTA:
        if (Tool* tool = FindTool(state, info)) {
            // The caller's buffer must hold the whole text and its terminator. Callback, null and
            // resource-id tools give an empty string.
            if (info->lpszText != nullptr && !IS_INTRESOURCE(info->lpszText))
                std::memcpy(info->lpszText, tool->text.c_str(), tool->text.size() + 1);
        }
        return 0;
    case TTM_GETTOOLCOUNT:
        return static_cast<LRESULT>(state.tools.size());
    case TTM_ACTIVATE:
        // Deactivating hides the tip at once; activating does not show it.
        state.active = wParam != 0;
        if (!state.active)
            ShowWindow(hWnd, SW_HIDE);
        return 0;
    case TTM_TRACKACTIVATE:
        // Shown without activation only when tracking is asked for and the tip is active.
        ShowWindow(hWnd, wParam && state.active ? SW_SHOWNA : SW_HIDE);
        return 0;
    case TTM_TRACKPOSITION:
        // The x and y packed in lParam become the tip's position; size and z-order stay as they
        // are.
        SetWindowPos(hWnd, nullptr, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam), 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    case TTM_POP:
        ShowWindow(hWnd, SW_HIDE);
        return 0;
    case TTM_SETMAXTIPWIDTH: {
        const int previous = state.maxWidth;
        state.maxWidth = static_cast<int>(lParam);
        return previous;
    }
    // Accepted and ignored.
    case TTM_SETDELAYTIME:
    case TTM_RELAYEVENT:
    case TTM_UPDATE:
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hWnd, &paint);
        RECT client{};
        GetClientRect(hWnd, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_INFOBK));
        FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
        if (HFONT font = ControlFont(hWnd))
            SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        // Shows the window text. When that is empty, it falls back to the first tool's stored
        // text, which is empty for callback tools.
        const int length = GetWindowTextLengthA(hWnd);
        std::string text(static_cast<std::size_t>(length) + 1, '\0');
        GetWindowTextA(hWnd, text.data(), length + 1);
        if (length == 0 && !state.tools.empty())
            text = state.tools.front().text;
        RECT area = client;
        // Leaves 3 pixels of padding left and right and 1 pixel top and bottom inside the frame.
        InflateRect(&area, -3, -1);
        DrawTextA(dc, text.c_str(), -1, &area, DT_LEFT | DT_VCENTER | DT_NOPREFIX | DT_SINGLELINE);
        EndPaint(hWnd, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

LRESULT StatusBarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    StatusBarState& state = StatusBars()[hWnd];
    switch (message) {
    case WM_CREATE:
        // Placed at the parent's bottom as soon as it is created.
        PlaceStatusBar(hWnd);
        break;
    case WM_NCDESTROY:
        StatusBars().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_SIZE:
        // The bar keeps itself at the bottom of its parent, as it is told
        // whenever the parent changes size.
        if (HWND parent = GetParent(hWnd)) {
            RECT client{};
            GetClientRect(parent, &client);
            RECT self{};
            GetWindowRect(hWnd, &self);
            POINT topLeft{self.left, self.top};
            ScreenToClient(parent, &topLeft);
            // Resizing the bar with SetWindowPos can lead back here through WM_SIZE. Moving the
            // bar only when it is off the bottom edge or not full width stops that from repeating.
            // For example, with a parent client area of 400x300 the bar belongs at y 280 with
            // width 400.
            if (topLeft.y != client.bottom - kStatusHeight || self.right - self.left != client.right)
                PlaceStatusBar(hWnd);
        }
        return 0;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SETTEXT:
        // The window text goes to part 0, or to the simple text in simple mode. DefWindowProcA
        // also keeps it as the window's own text.
        PartText(state, 0) = lParam ? reinterpret_cast<const char*>(lParam) : "";
        DefWindowProcA(hWnd, message, wParam, lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case SB_SETTEXTA:
        // A null text clears the part.
        PartText(state, wParam) = lParam ? reinterpret_cast<const char*>(lParam) : "";
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case SB_GETTEXTA: {
        // Returns the text length in the low word; a buffer, when given, receives the text with
        // its terminator.
        const std::string& text = PartText(state, wParam);
        if (lParam != 0)
            std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        return MAKELRESULT(text.size(), 0);
    }
    case SB_GETTEXTLENGTHA:
        return MAKELRESULT(PartText(state, wParam).size(), 0);
    case SB_SETPARTS: {
        // Takes between 1 and 256 parts, with lParam pointing to that many right edges. The texts
        // follow the new count: those of removed parts are dropped and new parts start empty.
        const int count = std::clamp(static_cast<int>(wParam), 1, 256);
        const int* rights = reinterpret_cast<const int*>(lParam);
        if (rights == nullptr)
            return FALSE;
        state.rights.assign(rights, rights + count);
        state.texts.resize(static_cast<std::size_t>(count));
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETPARTS: {
        int* rights = reinterpret_cast<int*>(lParam);
        // Copies at most wParam edges and returns the total number of parts.
        const int count = std::min(static_cast<int>(wParam), static_cast<int>(state.rights.size()));
        for (int i = 0; rights != nullptr && i < count; ++i)
            rights[i] = state.rights[static_cast<std::size_t>(i)];
        return static_cast<LRESULT>(state.rights.size());
    }
    case SB_SIMPLE:
        // Only switches which text is shown; the part texts are kept.
        state.simple = wParam != 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        HDC dc = BeginPaint(hWnd, &paint);
        RECT client{};
        GetClientRect(hWnd, &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
        if (HFONT font = ControlFont(hWnd))
            SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
        int left = 0;
        // Example: rights {100, -1} on a 300-wide bar give part 0 at x 0..100 and part 1 at x
        // 102..300. A negative edge runs to the client's right, and each part starts 2 pixels
        // after the previous one.
        const std::size_t parts = state.simple ? 1 : state.rights.size();
        for (std::size_t i = 0; i < parts; ++i) {
            const int right = state.simple || state.rights[i] < 0 ? client.right : state.rights[i];
            RECT part{left, client.top + 2, right, client.bottom};
            DrawEdge(dc, &part, BDR_SUNKENOUTER, BF_RECT);
            RECT text = part;
            InflateRect(&text, -3, -1);
            const std::string& shown = state.simple ? state.simpleText : state.texts[i];
            DrawTextA(dc, shown.c_str(), -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
            left = right + 2;
        }
        EndPaint(hWnd, &paint);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
