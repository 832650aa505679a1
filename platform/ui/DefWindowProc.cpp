/*
 * Implements DefWindowProcA on the window records held by WindowSystem. Non-client sizing,
 * hit-testing and frame painting follow the record's style bits, the frame-inset helper and the
 * scroll bar helpers. Text messages read and write the record's text. Mouse, keyboard and position
 * messages are turned into higher-level ones such as WM_CONTEXTMENU, WM_CLOSE, WM_MOVE and
 * WM_SIZE. A handle with no live record gets 0 for every message, and where a handler sends a
 * message that may destroy the window, the record is looked up again before further use.
 */
#include <algorithm>
#include <cstring>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/sys/MessageBox.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowMetrics.h"
#include "platform/ui/internal/WindowSystem.h"

// The system's default handling of every message a window procedure passes
// on. Child windows hand mouse activation, cursor, wheel, context menu and
// help requests to their parent first, as the system does.

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace
{
bool HasHorizontalBar(const WindowRecord& record)
{
    return (record.style & WS_HSCROLL) != 0;
}

bool HasVerticalBar(const WindowRecord& record)
{
    return (record.style & WS_VSCROLL) != 0;
}

// Shrinks rect by the insets on each side. When the insets exceed its size, it collapses to zero
// width or height at its left or top edge instead of inverting: left 0 and right 10 with insets of
// 8 and 8 give left 8 and right 8.
void ApplyInsets(RECT& rect, const RECT& insets)
{
    rect.left += insets.left;
    rect.top += insets.top;
    rect.right -= insets.right;
    rect.bottom -= insets.bottom;
    if (rect.right < rect.left)
        rect.right = rect.left;
    if (rect.bottom < rect.top)
        rect.bottom = rect.top;
}

// Tests in window-relative coordinates, in this order: outside, client, vertical bar, horizontal
// bar, the corner box between both bars, caption, sizing edges, and last any other frame part as
// HTBORDER.
LRESULT HitTest(const WindowRecord& record, POINT screen)
{
    auto& system = WindowSystem::Instance();
    const POINT origin = system.WindowOrigin(record);
    const POINT local{screen.x - origin.x, screen.y - origin.y};
    const RECT whole{0, 0, record.window.right - record.window.left, record.window.bottom - record.window.top};
    if (!PtInRect(&whole, local))
        return HTNOWHERE;
    if (PtInRect(&record.client, local))
        return HTCLIENT;
    const RECT vertical = vx::ui::ScrollBarRect(record, SB_VERT);
    if (PtInRect(&vertical, local))
        return HTVSCROLL;
    const RECT horizontal = vx::ui::ScrollBarRect(record, SB_HORZ);
    if (PtInRect(&horizontal, local))
        return HTHSCROLL;
    // The corner where the vertical bar's columns meet the horizontal bar's rows belongs to
    // neither bar rect, and it reports HTSIZE.
    if (!IsRectEmpty(&vertical) && !IsRectEmpty(&horizontal) && local.x >= vertical.left && local.y >= horizontal.top
        && local.x < vertical.right && local.y < horizontal.bottom)
        return HTSIZE;
    const RECT insets = vx::ui::DefaultFrameInsets(record.style, record.exStyle, false, false);
    if ((record.style & WS_CAPTION) == WS_CAPTION) {
        const int frame = (record.style & WS_THICKFRAME) ? vx::ui::kFrameThick : vx::ui::kFrameDialog;
        // The caption is the band above the client inset, inside the outer frame on the left, top
        // and right.
        if (local.y >= frame && local.y < insets.top && local.x >= frame && local.x < whole.right - frame)
            return HTCAPTION;
    }
    // With a thick frame, corners take precedence over single edges; the grip is kFrameThick
    // pixels wide.
    if (record.style & WS_THICKFRAME) {
        const int grip = vx::ui::kFrameThick;
        const bool left = local.x < grip;
        const bool right = local.x >= whole.right - grip;
        const bool top = local.y < grip;
        const bool bottom = local.y >= whole.bottom - grip;
        if (top && left) return HTTOPLEFT;
        if (top && right) return HTTOPRIGHT;
        if (bottom && left) return HTBOTTOMLEFT;
        if (bottom && right) return HTBOTTOMRIGHT;
        if (left) return HTLEFT;
        if (right) return HTRIGHT;
        if (top) return HTTOP;
        if (bottom) return HTBOTTOM;
    }
    return HTBORDER;
}

// Draws through the window DC in window coordinates. rect moves inward past each drawn layer, so
// the next one lies inside it: outer frame, caption, client or static edge, then scroll bars.
void PaintFrame(HWND hWnd, const WindowRecord& record)
{
    HDC dc = GetWindowDC(hWnd);
    if (dc == nullptr)
        return;
    RECT rect{0, 0, record.window.right - record.window.left, record.window.bottom - record.window.top};
    // Draws only one outer frame: a thick frame wins over a dialog frame, which wins over a plain
    // border.
    if (record.style & WS_THICKFRAME) {
        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        InflateRect(&rect, -2, -2);
    } else if ((record.style & WS_DLGFRAME) || (record.exStyle & WS_EX_DLGMODALFRAME)) {
        DrawEdge(dc, &rect, EDGE_RAISED, BF_RECT | BF_ADJUST);
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_BTNFACE));
        InflateRect(&rect, -1, -1);
    } else if (record.style & WS_BORDER) {
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWFRAME));
        InflateRect(&rect, -1, -1);
    }
    if ((record.style & WS_CAPTION) == WS_CAPTION) {
        const int height = (record.exStyle & WS_EX_TOOLWINDOW) ? vx::ui::kCaptionSmallHeight : vx::ui::kCaptionHeight;
        // The caption is filled one pixel short of its band, and that last row is filled with
        // button face as a separator line.
        RECT caption{rect.left, rect.top, rect.right, rect.top + height - 1};
        const bool active = WindowSystem::Instance().active == hWnd;
        FillRect(dc, &caption, GetSysColorBrush(active ? COLOR_ACTIVECAPTION : COLOR_INACTIVECAPTION));
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, GetSysColor(active ? COLOR_CAPTIONTEXT : COLOR_INACTIVECAPTIONTEXT));
        RECT text = caption;
        text.left += 4;
        DrawTextA(dc, record.text.c_str(), static_cast<int>(record.text.size()), &text,
                  DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX | DT_END_ELLIPSIS);
        RECT line{rect.left, caption.bottom, rect.right, caption.bottom + 1};
        FillRect(dc, &line, GetSysColorBrush(COLOR_BTNFACE));
        rect.top += height;
    }
    if (record.exStyle & WS_EX_CLIENTEDGE)
        DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
    if (record.exStyle & WS_EX_STATICEDGE)
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    vx::ui::PaintScrollBars(hWnd, dc);
    ReleaseDC(hWnd, dc);
}

HBRUSH ControlColour(HDC dc, UINT message)
{
    // Edits and list boxes get window colours, other controls and dialogs get button face. Scroll
    // bars get their own brush but the button-face background colour.
    const bool windowLike = message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX;
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(dc, GetSysColor(windowLike ? COLOR_WINDOW : COLOR_BTNFACE));
    if (message == WM_CTLCOLORSCROLLBAR)
        return GetSysColorBrush(COLOR_SCROLLBAR);
    return GetSysColorBrush(windowLike ? COLOR_WINDOW : COLOR_BTNFACE);
}

HCURSOR CursorForHit(LRESULT hit)
{
    switch (hit) {
    case HTLEFT: case HTRIGHT: return LoadCursorA(nullptr, IDC_SIZEWE);
    case HTTOP: case HTBOTTOM: return LoadCursorA(nullptr, IDC_SIZENS);
    case HTTOPLEFT: case HTBOTTOMRIGHT: return LoadCursorA(nullptr, IDC_SIZENWSE);
    case HTTOPRIGHT: case HTBOTTOMLEFT: return LoadCursorA(nullptr, IDC_SIZENESW);
    default: return LoadCursorA(nullptr, IDC_ARROW);
    }
}
}

LRESULT DefWindowProcA(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Peek(hWnd);
    // An unknown or destroyed handle gets 0 for any message.
    if (record == nullptr)
        return 0;
    const bool child = (record->style & WS_CHILD) != 0;
    switch (message) {
    case WM_NCCREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        // Resource-id names are not stored as text.
        if (create != nullptr && create->lpszName != nullptr && !IS_INTRESOURCE(create->lpszName))
            record->text = create->lpszName;
        return TRUE;
    }
    case WM_NCCALCSIZE: {
        // With wParam nonzero, the proposed client rect is rgrc[0] of NCCALCSIZE_PARAMS; otherwise
        // lParam is a plain RECT. Either way it is reduced by the frame, caption and scroll bar
        // insets.
        RECT* rect = wParam ? &reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0] : reinterpret_cast<RECT*>(lParam);
        if (rect != nullptr)
            ApplyInsets(*rect, vx::ui::DefaultFrameInsets(record->style, record->exStyle, HasHorizontalBar(*record),
                                                          HasVerticalBar(*record)));
        return 0;
    }
    case WM_NCHITTEST:
        return HitTest(*record, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_NCPAINT:
        PaintFrame(hWnd, *record);
        return 0;
    case WM_NCACTIVATE:
        // Active and inactive captions differ in colour, so the frame is repainted when activation
        // changes.
        if ((record->style & WS_CAPTION) == WS_CAPTION)
            RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
        return TRUE;
    case WM_ERASEBKGND: {
        HBRUSH brush = record->windowClass ? record->windowClass->background : nullptr;
        // Without a class brush, 0 tells the caller the background was not erased.
        if (brush == nullptr)
            return 0;
        RECT client{};
        GetClientRect(hWnd, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, brush);
        return 1;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint{};
        BeginPaint(hWnd, &paint);
        EndPaint(hWnd, &paint);
        return 0;
    }
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        // Copies at most wParam-1 chars and terminates them: the text Hello with wParam 4 yields
        // Hel and returns 3.
        const std::size_t count = std::min<std::size_t>(record->text.size(), wParam - 1);
        std::memcpy(buffer, record->text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(record->text.size());
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        record->text = text != nullptr ? text : "";
        // Only windows with a full caption show their text in the frame, so only they repaint it.
        if ((record->style & WS_CAPTION) == WS_CAPTION)
            RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
        return TRUE;
    }
    case WM_SETREDRAW:
        // The system's own switch: drawing is off while the window counts as
        // hidden; nothing is shown, hidden or painted by the switch itself.
        if (wParam)
            record->style |= WS_VISIBLE;
        else
            record->style &= ~WS_VISIBLE;
        return 0;
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of the command are masked off before comparing with SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const auto* position = reinterpret_cast<const WINDOWPOS*>(lParam);
        if (position == nullptr)
            return 0;
        // WM_MOVE carries the window's left and top plus the client offset, that is, where the
        // client area begins.
        if (!(position->flags & SWP_NOCLIENTMOVE))
            SendMessageA(hWnd, WM_MOVE, 0,
                         MAKELPARAM(record->window.left + record->client.left, record->window.top + record->client.top));
        // The WM_MOVE handler may have destroyed the window, so the record is looked up again, and
        // WM_SIZE is skipped if it is gone.
        record = system.Peek(hWnd);
        if (record != nullptr && !(position->flags & SWP_NOCLIENTSIZE)) {
            // The size kind follows WS_MINIMIZE, then WS_MAXIMIZE; lParam carries the client width
            // and height.
            const WPARAM kind = (record->style & WS_MINIMIZE) ? SIZE_MINIMIZED
                              : (record->style & WS_MAXIMIZE) ? SIZE_MAXIMIZED : SIZE_RESTORED;
            SendMessageA(hWnd, WM_SIZE, kind,
                         MAKELPARAM(record->client.right - record->client.left, record->client.bottom - record->client.top));
        }
        return 0;
    }
    case WM_ACTIVATE:
        // Focus goes to the window on activation, unless the high word reports it minimized.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam))
            SetFocus(hWnd);
        return 0;
    case WM_MOUSEACTIVATE:
        if (child) {
            // A child asks its parent first. A nonzero answer from the parent is returned as it
            // is; otherwise the result is MA_ACTIVATE.
            const LRESULT parentAnswer = SendMessageA(record->parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (parentAnswer != 0)
                return parentAnswer;
        }
        return MA_ACTIVATE;
    case WM_SETCURSOR: {
        // The parent can claim the cursor by returning TRUE. Its handler may destroy this window,
        // hence the second lookup.
        if (child && SendMessageA(record->parent, WM_SETCURSOR, wParam, lParam))
            return TRUE;
        record = system.Peek(hWnd);
        if (record == nullptr)
            return FALSE;
        const auto hit = static_cast<short>(LOWORD(lParam));
        // On HTERROR it beeps only for a button press and sets no cursor.
        if (hit == HTERROR) {
            const UINT mouse = HIWORD(lParam);
            if (mouse == WM_LBUTTONDOWN || mouse == WM_RBUTTONDOWN || mouse == WM_MBUTTONDOWN)
                MessageBeep(0);
            return FALSE;
        }
        // In the client area the class cursor is used. Without one, FALSE is returned and
        // SetCursor is not called.
        if (hit == HTCLIENT) {
            if (record->windowClass && record->windowClass->cursor) {
                SetCursor(record->windowClass->cursor);
                return TRUE;
            }
            return FALSE;
        }
        SetCursor(CursorForHit(hit));
        return TRUE;
    }
    case WM_NCLBUTTONDOWN:
        // A press on a scroll bar starts tracking in that bar's direction; single and double
        // clicks are handled alike.
        if (wParam == HTHSCROLL || wParam == HTVSCROLL)
            vx::ui::TrackScrollBarPress(hWnd, wParam == HTHSCROLL ? SB_HORZ : SB_VERT,
                                        POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_NCLBUTTONDBLCLK:
        if (wParam == HTHSCROLL || wParam == HTVSCROLL)
            vx::ui::TrackScrollBarPress(hWnd, wParam == HTHSCROLL ? SB_HORZ : SB_VERT,
                                        POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_RBUTTONUP: {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        // WM_RBUTTONUP coordinates are client-relative, but WM_CONTEXTMENU takes screen ones.
        ClientToScreen(hWnd, &point);
        SendMessageA(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), MAKELPARAM(point.x, point.y));
        return 0;
    }
    case WM_NCRBUTTONUP:
        SendMessageA(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), lParam);
        return 0;
    case WM_KEYUP:
    case WM_SYSKEYUP:
        if (wParam == VK_APPS)
            SendMessageA(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), static_cast<LPARAM>(-1));
        return 0;
    case WM_SYSKEYDOWN:
        // Bit 29 of lParam is set while Alt is held. Alt+F4 posts SC_CLOSE to the top-level
        // window, and the WM_SYSCOMMAND case above turns that into WM_CLOSE.
        if (wParam == VK_F4 && (lParam & (1 << 29))) {
            HWND top = system.TopLevel(hWnd);
            PostMessageA(top, WM_SYSCOMMAND, SC_CLOSE, 0);
        }
        // Shift+F10 opens the context menu like the Apps key; GetKeyState is negative while the
        // key is down.
        if (wParam == VK_F10 && GetKeyState(VK_SHIFT) < 0)
            SendMessageA(hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(hWnd), static_cast<LPARAM>(-1));
        return 0;
    case WM_CONTEXTMENU:
    case WM_HELP:
    case WM_MOUSEWHEEL:
        // Children pass these on to their parent and return its answer; top-level windows get 0.
        if (child)
            return SendMessageA(record->parent, message, wParam, lParam);
        return 0;
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
        return reinterpret_cast<LRESULT>(ControlColour(reinterpret_cast<HDC>(wParam), message));
    case WM_CANCELMODE:
        // Releases the capture only if this window holds it.
        if (system.capture == hWnd)
            ReleaseCapture();
        return 0;
    case WM_GETFONT:
    case WM_GETDLGCODE:
        return 0;
    default:
        return 0;
    }
}
