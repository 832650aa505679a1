/*
 * Implements the status bar procedure. State lives in a StatusBarState slot: text messages go to
 * Texts, layout messages go to Parts, and both invalidate the bar so that Paint redraws it.
 * PlaceStatusBar pins the bar to the bottom of its parent at minHeight. It runs on WM_CREATE, on
 * the bar's own WM_SIZE, on SB_SETMINHEIGHT, and on every parent WM_SIZE through a listener
 * installed at creation. PartRect derives each part's box from its own right edge and the right
 * edge of the part before it, and both painting and SB_GETRECT use it. Simple mode keeps the parts
 * but shows only simpleText across the bar.
 */
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/gfx/SystemMetrics.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/internal/ControlSubclass.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// The status bar: a row of parts (each given by its right edge) along the
// bottom of its parent, sunken boxes with a text each, or one simple line.
// It keeps itself at the bottom as the parent changes size; with
// SBARS_SIZEGRIP a size grip takes the bottom right corner.

namespace vx::ui
{
namespace
{
// The bar is placed exactly this tall until SB_SETMINHEIGHT changes it.
constexpr int kDefaultHeight = 20;
constexpr int kTopBorder = 2;       // above the parts
constexpr int kPartGap = 2;         // between two parts
// Inset of the text from the left and right edges of its part.
constexpr int kTextMargin = 3;

struct Part
{
    int right = -1;        // -1: up to the end of the bar
    std::string text;
    // Set from the high byte of SB_SETTEXTA's wParam and stored unchanged.
    UINT type = 0;         // SBT_NOBORDERS, SBT_POPOUT, SBT_OWNERDRAW
};

struct StatusBarState : ControlState
{
    // The bar starts with a single part that reaches to its end, so text set before any
    // SB_SETPARTS still shows.
    std::vector<Part> parts{Part{}}; // left to right (SB_SETPARTS)
    bool simple = false;             // one line instead of the parts (SB_SIMPLE)
    std::string simpleText;          // the text of that line
    int minHeight = kDefaultHeight;  // SB_SETMINHEIGHT
};

bool HasGrip(HWND hWnd)
{
    return (GetWindowLongA(hWnd, GWL_STYLE) & SBARS_SIZEGRIP) != 0;
}

int GripWidth()
{
    // The size grip is a square as wide as a vertical scroll bar.
    return GetSystemMetrics(SM_CXVSCROLL);
}

// Places the bar across the parent's full client width with minHeight as its height. SetWindowPos
// is called only when the current rectangle differs, so the call from the bar's own WM_SIZE does
// nothing once the bar is in place.
void PlaceStatusBar(HWND hWnd, const StatusBarState& state)
{
    HWND parent = GetParent(hWnd);
    if (parent == nullptr)
        return;
    RECT client{};
    GetClientRect(parent, &client);
    RECT self{};
    GetWindowRect(hWnd, &self);
    // GetWindowRect gives screen coordinates; mapping both corners into the parent's client
    // coordinates makes the rectangle comparable with wanted.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&self), 2);
    // For example, a 400x300 parent client area with minHeight 20 gives (0,280)-(400,300).
    const RECT wanted{0, client.bottom - state.minHeight, client.right, client.bottom};
    if (!EqualRect(&self, &wanted))
        SetWindowPos(hWnd, nullptr, wanted.left, wanted.top, wanted.right - wanted.left, wanted.bottom - wanted.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
}

// The rectangle of part `index` in client coordinates.
RECT PartRect(HWND hWnd, const StatusBarState& state, std::size_t index)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    // With a size grip, parts that reach to the end stop short of the grip.
    const int end = client.right - (HasGrip(hWnd) ? GripWidth() : 0);
    if (state.simple)
        return RECT{0, kTopBorder, end, client.bottom};
    // A negative right edge means the end of the bar. Other edges are clipped to the client width
    // but not to the grip.
    const auto rightOf = [&](std::size_t i) {
        const int right = state.parts[i].right;
        return right < 0 ? end : std::min(right, static_cast<int>(client.right));
    };
    // With rights {100, 250, -1} on a 400-wide bar and a 17-pixel grip, part 1 spans 102..250 and
    // part 2 spans 252..383.
    const int left = index == 0 ? 0 : rightOf(index - 1) + kPartGap;
    // Taking the max stops a right edge that lies left of the previous part from producing a
    // negative width.
    return RECT{left, kTopBorder, std::max(left, rightOf(index)), client.bottom};
}

// The low byte of wParam selects the part; 0xFF, or simple mode, selects the simple text. Setting
// text for a part past the end grows the list with default parts that reach to the end of the bar.
std::string& PartText(StatusBarState& state, WPARAM wParam)
{
    const std::size_t part = wParam & 0xFF;
    if (part == 0xFF || state.simple)
        return state.simpleText;
    if (part >= state.parts.size())
        state.parts.resize(part + 1);
    return state.parts[part].text;
}

void DrawGrip(HDC dc, const RECT& client)
{
    const int size = GripWidth();
    RECT grip{client.right - size, client.bottom - size, client.right, client.bottom};
    DrawFrameControl(dc, &grip, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
}

void DrawPart(HDC dc, RECT box, const std::string& text, UINT type)
{
    // SBT_POPOUT wins over SBT_NOBORDERS, and a part with neither flag gets a sunken edge.
    if (type & SBT_POPOUT)
        DrawEdge(dc, &box, BDR_RAISEDINNER, BF_RECT);
    else if (!(type & SBT_NOBORDERS))
        DrawEdge(dc, &box, BDR_SUNKENOUTER, BF_RECT);
    InflateRect(&box, -kTextMargin, -1);
    // The text is null-terminated, hence -1. Text too long for the part ends in an ellipsis.
    DrawTextA(dc, text.c_str(), -1, &box, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

// Paints into `given` when the caller already holds a device context (a
// framework bar drawing itself in DoPaint), else through BeginPaint.
void Paint(HWND hWnd, StatusBarState& state, HDC given)
{
    PAINTSTRUCT paint{};
    HDC dc = given != nullptr ? given : BeginPaint(hWnd, &paint);
    // SaveDC and RestoreDC undo the font, background mode and text colour set below, which matters
    // when the DC belongs to the caller.
    const int saved = SaveDC(dc);
    RECT client{};
    GetClientRect(hWnd, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
    // Without a font from WM_SETFONT, the bar uses DEFAULT_GUI_FONT.
    SelectObject(dc, ControlFont(hWnd) ? static_cast<HGDIOBJ>(ControlFont(hWnd)) : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    if (state.simple) {
        // PartRect ignores the index in simple mode and returns one box across the bar.
        DrawPart(dc, PartRect(hWnd, state, 0), state.simpleText, 0);
    } else {
        for (std::size_t i = 0; i < state.parts.size(); ++i)
            DrawPart(dc, PartRect(hWnd, state, i), state.parts[i].text, state.parts[i].type);
    }
    if (HasGrip(hWnd))
        DrawGrip(dc, client);
    RestoreDC(dc, saved);
    if (given == nullptr)
        EndPaint(hWnd, &paint);
}

LRESULT Texts(HWND hWnd, StatusBarState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SETTEXT:
        // Writes part 0, or the simple text in simple mode, and also stores the window text
        // through DefWindowProcA. A null lParam clears the text.
        PartText(state, 0) = lParam ? reinterpret_cast<const char*>(lParam) : "";
        DefWindowProcA(hWnd, message, wParam, lParam);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    case SB_SETTEXTA: {
        PartText(state, wParam) = lParam ? reinterpret_cast<const char*>(lParam) : "";
        const std::size_t part = wParam & 0xFF;
        // The type flags come from the high byte of wParam and are kept only for parts, never for
        // the simple text.
        if (part != 0xFF && !state.simple)
            state.parts[part].type = static_cast<UINT>(wParam & 0xFF00);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETTEXTA: {
        const std::size_t part = wParam & 0xFF;
        // Asking for a part that does not exist returns 0 without growing the list, unlike
        // SB_SETTEXTA.
        if (!state.simple && part != 0xFF && part >= state.parts.size())
            return 0;
        const std::string& text = PartText(state, wParam);
        if (lParam != 0)
            std::memcpy(reinterpret_cast<char*>(lParam), text.c_str(), text.size() + 1);
        const UINT type = state.simple || part == 0xFF ? 0 : state.parts[part].type;
        // The length goes in the low word and the part's type flags in the high word.
        return MAKELRESULT(text.size(), type);
    }
    case SB_GETTEXTLENGTHA: {
        const std::size_t part = wParam & 0xFF;
        if (!state.simple && part != 0xFF && part >= state.parts.size())
            return 0;
        return MAKELRESULT(PartText(state, wParam).size(), 0);
    }
    default:
        return 0;
    }
}

LRESULT Parts(HWND hWnd, StatusBarState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case SB_SETPARTS: {
        const int* rights = reinterpret_cast<const int*>(lParam);
        // Only counts from 1 to 256 with a non-null array are accepted; anything else leaves the
        // parts unchanged.
        if (rights == nullptr || wParam == 0 || wParam > 256)
            return FALSE;
        // Resizing keeps the texts and types of the parts that remain and drops any beyond the new
        // count.
        state.parts.resize(wParam);
        for (std::size_t i = 0; i < wParam; ++i)
            state.parts[i].right = rights[i];
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case SB_GETPARTS: {
        int* rights = reinterpret_cast<int*>(lParam);
        // Copies at most wParam right edges but always returns the total number of parts.
        const std::size_t count = std::min<std::size_t>(wParam, state.parts.size());
        for (std::size_t i = 0; rights != nullptr && i < count; ++i)
            rights[i] = state.parts[i].right;
        return static_cast<LRESULT>(state.parts.size());
    }
    case SB_GETRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        // In simple mode any index gives the rectangle of the simple line.
        if (rect == nullptr || (!state.simple && wParam >= state.parts.size()))
            return FALSE;
        *rect = PartRect(hWnd, state, state.simple ? 0 : wParam);
        return TRUE;
    }
    case SB_GETBORDERS: {
        auto* borders = reinterpret_cast<int*>(lParam);
        if (borders == nullptr)
            return FALSE;
        // The order is horizontal border, vertical border, and gap between parts.
        borders[0] = 0;
        borders[1] = kTopBorder;
        borders[2] = kPartGap;
        return TRUE;
    }
    case SB_SETMINHEIGHT:
        // Clamped to the range 1..1000; the bar is then moved at once.
        state.minHeight = std::clamp(static_cast<int>(wParam), 1, 1000);
        PlaceStatusBar(hWnd, state);
        return 0;
    case SB_SIMPLE:
        // Switching modes keeps the parts and their texts, ready for when simple mode ends.
        state.simple = wParam != 0;
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case SB_ISSIMPLE:
        return state.simple ? TRUE : FALSE;
    default:
        return 0;
    }
}
}

LRESULT StatusBarProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    StatusBarState* held = ControlStateOf<StatusBarState>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    StatusBarState& state = *held;
    switch (message) {
    case WM_CREATE:
        // Positioning at once means the bar never keeps the size it was created with.
        PlaceStatusBar(hWnd, state);
        // The bar follows its parent's size without the parent's help.
        if (HWND parent = GetParent(hWnd)) {
            // The listener looks the state up again instead of capturing it, so it only acts while
            // the bar still has its state.
            ListenToWindow(parent, hWnd, [hWnd](HWND, UINT msg, WPARAM, LPARAM, LRESULT&) {
                if (msg == WM_SIZE)
                    if (const StatusBarState* bar = FindControlState<StatusBarState>(hWnd))
                        PlaceStatusBar(hWnd, *bar);
                return false;
            });
        }
        break;
    case WM_NCDESTROY:
        // Removes the listener that this bar installed on its parent.
        StopAllListening(hWnd);
        break;
    case WM_SIZE:
        PlaceStatusBar(hWnd, state);
        // The whole bar is repainted because the boxes of parts that reach to the end depend on
        // its width.
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        // Only the low word of lParam decides whether the bar redraws now.
        if (LOWORD(lParam))
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SETTEXT:
    case SB_SETTEXTA:
    case SB_GETTEXTA:
    case SB_GETTEXTLENGTHA:
        return Texts(hWnd, state, message, wParam, lParam);
    case SB_SETPARTS:
    case SB_GETPARTS:
    case SB_GETRECT:
    case SB_GETBORDERS:
    case SB_SETMINHEIGHT:
    case SB_SIMPLE:
    case SB_ISSIMPLE:
        return Parts(hWnd, state, message, wParam, lParam);
    case WM_PAINT:
    case WM_PRINTCLIENT:
        // WM_PRINTCLIENT supplies a DC in wParam and the bar paints into it. A zero wParam makes
        // Paint use BeginPaint instead.
        Paint(hWnd, state, reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
