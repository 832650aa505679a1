/*
 * Handles window geometry: frame insets, client rectangles, moving, sizing, z-order and show
 * state, plus coordinate conversion and hit testing. A record keeps its window rectangle relative
 * to the parent and its client rectangle relative to the window's top-left corner; WindowOrigin
 * and ClientOrigin give the matching screen positions. SetWindowPos is the one path here that
 * changes a record's rectangles and its visibility bit. MoveWindow, BringWindowToTop, ShowWindow
 * and AnimateWindow all funnel into it. SetWindowPos obtains the client area through
 * CalcClientRect, invalidates whatever changed and then reports the final state in
 * WM_WINDOWPOSCHANGED.
 */
#include <algorithm>

#include "platform/sys/WinError.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/internal/Painting.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/WindowInternals.h"
#include "platform/ui/internal/WindowSystem.h"
#include "platform/ui/internal/WindowMetrics.h"

using vx::ui::WindowRecord;
using vx::ui::WindowSystem;

namespace vx::ui
{
// The frame width comes from the first style that matches, in this order: thick frame, then dialog
// frame, then border. A caption is added only when both bits of WS_CAPTION are set. Edges widen
// all four sides, and scroll bars widen the right or bottom side. For example, WS_THICKFRAME,
// WS_CAPTION and a vertical bar give kFrameThick on the left and bottom, kFrameThick plus
// kCaptionHeight on top, and kFrameThick plus kScrollBarWidth on the right.
RECT DefaultFrameInsets(DWORD style, DWORD exStyle, bool horizontalBar, bool verticalBar)
{
    int frame = 0;
    if (style & WS_THICKFRAME)
        frame = kFrameThick;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        frame = kFrameDialog;
    else if (style & WS_BORDER)
        frame = kFrameBorder;
    RECT insets{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION)
        insets.top += (exStyle & WS_EX_TOOLWINDOW) ? kCaptionSmallHeight : kCaptionHeight;
    int edge = 0;
    if (exStyle & WS_EX_CLIENTEDGE)
        edge += kClientEdge;
    if (exStyle & WS_EX_STATICEDGE)
        edge += kStaticEdge;
    insets.left += edge;
    insets.top += edge;
    insets.right += edge;
    insets.bottom += edge;
    if (verticalBar)
        insets.right += kScrollBarWidth;
    if (horizontalBar)
        insets.bottom += kScrollBarHeight;
    return insets;
}

RECT CalcClientRect(WindowRecord& record, const RECT& windowRect, bool sendMessage)
{
    auto& system = WindowSystem::Instance();
    HWND hWnd = record.handle;
    // rgrc[0] is the proposed window rectangle, rgrc[1] the current one, and rgrc[2] the current
    // client rectangle in the parent's coordinates.
    NCCALCSIZE_PARAMS params{};
    params.rgrc[0] = windowRect;
    params.rgrc[1] = record.window;
    RECT oldClient = record.client;
    OffsetRect(&oldClient, record.window.left, record.window.top);
    params.rgrc[2] = oldClient;
    RECT client = windowRect;
    // Without the message, the client area is the whole window.
    if (sendMessage) {
        WINDOWPOS position{hWnd, nullptr, windowRect.left, windowRect.top, windowRect.right - windowRect.left,
                           windowRect.bottom - windowRect.top, 0};
        params.lppos = &position;
        if (record.created)
            SendMessageA(hWnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        else
            SendMessageA(hWnd, WM_NCCALCSIZE, FALSE, reinterpret_cast<LPARAM>(&params.rgrc[0]));
        client = params.rgrc[0];
    }
    // A handler may have destroyed the window, in which case an empty rectangle is returned.
    if (system.Peek(hWnd) == nullptr)
        return RECT{};
    // Kept inside the window and never inverted.
    client.left = std::clamp(client.left, windowRect.left, windowRect.right);
    client.right = std::clamp(client.right, client.left, windowRect.right);
    client.top = std::clamp(client.top, windowRect.top, windowRect.bottom);
    client.bottom = std::clamp(client.bottom, client.top, windowRect.bottom);
    OffsetRect(&client, -windowRect.left, -windowRect.top);
    return client;
}
}

BOOL SetWindowPos(HWND hWnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    auto& system = WindowSystem::Instance();
    // The holder keeps the memory valid through every send, so the destroyed flag can still be
    // read after a handler has destroyed the window.
    std::shared_ptr<WindowRecord> holder = system.Hold(hWnd);
    if (holder == nullptr || system.IsDesktop(hWnd)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    WindowRecord* record = holder.get();
    const bool wasVisibleSelf = (record->style & WS_VISIBLE) != 0;
    // A show or hide request that would change nothing is dropped, so it causes no redraw, no
    // activation change and no LeaveWindow.
    if ((flags & SWP_SHOWWINDOW) && wasVisibleSelf)
        flags &= ~SWP_SHOWWINDOW;
    if ((flags & SWP_HIDEWINDOW) && !wasVisibleSelf)
        flags &= ~SWP_HIDEWINDOW;
    if (flags & SWP_NOMOVE) {
        x = record->window.left;
        y = record->window.top;
    }
    if (flags & SWP_NOSIZE) {
        cx = record->window.right - record->window.left;
        cy = record->window.bottom - record->window.top;
    }
    // Negative sizes become 0. WM_WINDOWPOSCHANGING may rewrite any field, including the flags,
    // which are read back afterwards.
    WINDOWPOS position{hWnd, insertAfter, x, y, std::max(cx, 0), std::max(cy, 0), flags};
    if (!(flags & SWP_NOSENDCHANGING)) {
        SendMessageA(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&position));
        if (record->destroyed)
            return FALSE;
    }
    flags = position.flags;
    const RECT newWindow{position.x, position.y, position.x + std::max(position.cx, 0),
                         position.y + std::max(position.cy, 0)};
    const RECT oldWindow = record->window;
    const RECT oldClient = record->client;
    // The visibility and the area inside the top-level window are captured before the change, so
    // the vacated area can be invalidated afterwards.
    const bool wasVisible = system.IsVisibleChain(hWnd);
    const HWND top = system.TopLevel(hWnd);
    const RECT oldArea = system.RectInTopLevel(*record);
    const bool sized = (newWindow.right - newWindow.left) != (oldWindow.right - oldWindow.left)
                    || (newWindow.bottom - newWindow.top) != (oldWindow.bottom - oldWindow.top);
    const bool moved = newWindow.left != oldWindow.left || newWindow.top != oldWindow.top;

    // 1. The client area of the new rectangle.
    RECT newClient = oldClient;
    // A pure move keeps the client offsets; the client area is recomputed only after a resize or
    // SWP_FRAMECHANGED.
    if (sized || (flags & SWP_FRAMECHANGED)) {
        newClient = vx::ui::CalcClientRect(*record, newWindow, true);
        if (record->destroyed)
            return FALSE;
    }
    record->window = newWindow;
    record->client = newClient;

    // 2. Z-order and visibility.
    if (!(flags & SWP_NOZORDER)) {
        if (WindowRecord* parent = system.Peek(record->parent))
            system.Link(*parent, hWnd, insertAfter);
    }
    if (flags & SWP_SHOWWINDOW)
        record->style |= WS_VISIBLE;
    if (flags & SWP_HIDEWINDOW)
        record->style &= ~WS_VISIBLE;
    if (sized && system.IsTopLevel(*record))
        vx::ui::UpdateSurfaceSize(*record);

    // 3. What has to be painted again.
    if (!(flags & SWP_NOREDRAW)) {
        const bool changed = sized || moved || (flags & (SWP_SHOWWINDOW | SWP_HIDEWINDOW | SWP_FRAMECHANGED))
                          || !(flags & SWP_NOZORDER);
        // For a child that was visible, its old area in the top-level window is invalidated; the
        // window itself is redrawn only if it is visible now.
        if (changed && wasVisible && !system.IsTopLevel(*record))
            vx::ui::InvalidateTopLevelArea(top, oldArea, hWnd);
        if (changed && system.IsVisibleChain(hWnd))
            RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }

    // 4. Tell the window.
    const bool clientSized = (newClient.right - newClient.left) != (oldClient.right - oldClient.left)
                          || (newClient.bottom - newClient.top) != (oldClient.bottom - oldClient.top);
    const bool clientMoved = newWindow.left + newClient.left != oldWindow.left + oldClient.left
                          || newWindow.top + newClient.top != oldWindow.top + oldClient.top;
    position.flags = flags;
    // The client flags compare the client sizes and the client positions in parent coordinates,
    // both before and after the change.
    if (!clientSized)
        position.flags |= SWP_NOCLIENTSIZE;
    if (!clientMoved)
        position.flags |= SWP_NOCLIENTMOVE;
    position.x = newWindow.left;
    position.y = newWindow.top;
    position.cx = newWindow.right - newWindow.left;
    position.cy = newWindow.bottom - newWindow.top;
    SendMessageA(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&position));
    // If a handler destroyed the window, the call still counts as done and returns TRUE.
    if (system.Peek(hWnd) == nullptr)
        return TRUE;

    // 5. Keyboard and activation follow visibility.
    if (flags & SWP_HIDEWINDOW)
        vx::ui::LeaveWindow(hWnd, false);
    else if (system.IsTopLevel(*record) && !(flags & SWP_NOACTIVATE) && (record->style & WS_VISIBLE)
             && !(record->style & WS_DISABLED))
        vx::ui::ActivateTopLevel(hWnd, WA_ACTIVE);
    return TRUE;
}

BOOL MoveWindow(HWND hWnd, int x, int y, int width, int height, BOOL repaint)
{
    // A repaint of FALSE maps to SWP_NOREDRAW; the window is never reordered or activated.
    return SetWindowPos(hWnd, nullptr, x, y, width, height,
                        SWP_NOZORDER | SWP_NOACTIVATE | (repaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL BringWindowToTop(HWND hWnd)
{
    // The window is raised among its siblings. Because SWP_NOACTIVATE is not set, a visible and
    // enabled top-level window is also activated.
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Returns whether the window was visible before the call. Minimizing only sets style bits and
// leaves the rectangle alone. Maximizing fills the screen for a top-level window and the parent's
// client area for a child. Activation applies only to top-level windows.
BOOL ShowWindow(HWND hWnd, int command)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || system.IsDesktop(hWnd))
        return FALSE;
    const BOOL wasVisible = (record->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool topLevel = system.IsTopLevel(*record);
    if (command == SW_HIDE) {
        // Hiding a window that is already hidden sends nothing.
        if (!wasVisible)
            return FALSE;
        SendMessageA(hWnd, WM_SHOWWINDOW, FALSE, 0);
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_HIDEWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return wasVisible;
    }
    bool activate = topLevel;
    switch (command) {
    case SW_SHOWNA:
    case SW_SHOWNOACTIVATE:
    case SW_SHOWMINNOACTIVE:
        activate = false;
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
        record->style = (record->style | WS_MINIMIZE) & ~WS_MAXIMIZE;
        // SW_MINIMIZE never activates; SW_SHOWMINIMIZED activates a top-level window.
        activate = activate && command == SW_SHOWMINIMIZED;
        break;
    case SW_MAXIMIZE: {
        record->style = (record->style | WS_MAXIMIZE) & ~WS_MINIMIZE;
        RECT area{};
        if (topLevel)
            area = RECT{0, 0, system.screen.cx, system.screen.cy};
        else
            GetClientRect(record->parent, &area);
        SetWindowPos(hWnd, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        break;
    }
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        record->style &= ~(WS_MINIMIZE | WS_MAXIMIZE);
        break;
    default:
        break;
    }
    // The earlier SetWindowPos may have destroyed the window, so the record is looked up again.
    record = system.Peek(hWnd);
    if (record == nullptr)
        return wasVisible;
    // A hidden window gets WM_SHOWWINDOW and then the show itself. A window that is already
    // visible can only be activated.
    if (!wasVisible) {
        SendMessageA(hWnd, WM_SHOWWINDOW, TRUE, 0);
        if (system.Peek(hWnd) == nullptr)
            return wasVisible;
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                     SWP_SHOWWINDOW | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | (activate ? 0u : static_cast<UINT>(SWP_NOACTIVATE)));
    } else if (activate && !(record->style & WS_DISABLED)) {
        vx::ui::ActivateTopLevel(hWnd, WA_ACTIVE);
    }
    return wasVisible;
}

BOOL AnimateWindow(HWND hWnd, DWORD time, DWORD flags)
{
    // There is nothing to watch headless: the end state comes at once.
    (void)time;
    if (WindowSystem::Instance().Get(hWnd) == nullptr)
        return FALSE;
    if (flags & AW_HIDE)
        return ShowWindow(hWnd, SW_HIDE) ? TRUE : TRUE;
    // AW_ACTIVATE selects between a show that activates and one that does not.
    ShowWindow(hWnd, (flags & AW_ACTIVATE) ? SW_SHOW : SW_SHOWNA);
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT rect)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || rect == nullptr)
        return FALSE;
    // The result is in screen coordinates: the window's screen origin plus its stored size.
    const POINT origin = system.WindowOrigin(*record);
    *rect = RECT{origin.x, origin.y, origin.x + (record->window.right - record->window.left),
                 origin.y + (record->window.bottom - record->window.top)};
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT rect)
{
    WindowRecord* record = WindowSystem::Instance().Get(hWnd);
    if (record == nullptr || rect == nullptr)
        return FALSE;
    *rect = RECT{0, 0, record->client.right - record->client.left, record->client.bottom - record->client.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT point)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || point == nullptr)
        return FALSE;
    const POINT origin = system.ClientOrigin(*record);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT point)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(hWnd);
    if (record == nullptr || point == nullptr)
        return FALSE;
    const POINT origin = system.ClientOrigin(*record);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

// A null handle stands for the screen, with origin (0,0). For example, mapping from a client area
// at (100,50) to one at (30,20) shifts each point by (70,30), and the return value packs 70 into
// the low word and 30 into the high word as shorts.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    auto& system = WindowSystem::Instance();
    POINT fromOrigin{};
    POINT toOrigin{};
    if (from != nullptr) {
        WindowRecord* record = system.Get(from);
        if (record == nullptr)
            return 0;
        fromOrigin = system.ClientOrigin(*record);
    }
    if (to != nullptr) {
        WindowRecord* record = system.Get(to);
        if (record == nullptr)
            return 0;
        toOrigin = system.ClientOrigin(*record);
    }
    const LONG dx = fromOrigin.x - toOrigin.x;
    const LONG dy = fromOrigin.y - toOrigin.y;
    if (points != nullptr) {
        for (UINT i = 0; i < count; ++i) {
            points[i].x += dx;
            points[i].y += dy;
        }
    }
    // The last error is cleared so that a return value of 0 can be told apart from a failure.
    SetLastError(0);
    return MAKELONG(static_cast<short>(dx), static_cast<short>(dy));
}

// The point is given in the parent's client coordinates. The desktop skips the client check. The
// first child in list order whose stored window rectangle contains the point wins; if none does,
// the parent itself is returned.
HWND ChildWindowFromPointEx(HWND parent, POINT point, UINT flags)
{
    auto& system = WindowSystem::Instance();
    WindowRecord* record = system.Get(parent);
    if (record == nullptr)
        return nullptr;
    const RECT client{0, 0, record->client.right - record->client.left, record->client.bottom - record->client.top};
    if (!system.IsDesktop(parent) && !PtInRect(&client, point))
        return nullptr;
    for (HWND child : record->children) {
        const WindowRecord* childRecord = system.Peek(child);
        if (childRecord == nullptr)
            continue;
        if ((flags & CWP_SKIPINVISIBLE) && !(childRecord->style & WS_VISIBLE))
            continue;
        if ((flags & CWP_SKIPDISABLED) && (childRecord->style & WS_DISABLED))
            continue;
        if ((flags & CWP_SKIPTRANSPARENT) && (childRecord->exStyle & WS_EX_TRANSPARENT))
            continue;
        if (PtInRect(&childRecord->window, point))
            return child;
    }
    return parent;
}

HWND ChildWindowFromPoint(HWND parent, POINT point)
{
    return ChildWindowFromPointEx(parent, point, CWP_ALL);
}

HWND WindowFromPoint(POINT point)
{
    auto& system = WindowSystem::Instance();
    const WindowRecord* desktop = system.Peek(system.Desktop());
    if (desktop == nullptr)
        return nullptr;
    HWND found = nullptr;
    // The first visible top-level window in the desktop's child order that contains the point is
    // taken.
    for (HWND top : desktop->children) {
        const WindowRecord* record = system.Peek(top);
        if (record != nullptr && (record->style & WS_VISIBLE) && PtInRect(&record->window, point)) {
            found = top;
            break;
        }
    }
    // Down through the children under the point; a disabled child leaves
    // the point with its parent.
    while (found != nullptr) {
        const WindowRecord* record = system.Peek(found);
        POINT local = point;
        ScreenToClient(found, &local);
        const RECT client{0, 0, record->client.right - record->client.left, record->client.bottom - record->client.top};
        // A point in the non-client area stops the descent at the current window.
        if (!PtInRect(&client, local))
            break;
        HWND child = ChildWindowFromPointEx(found, local, CWP_SKIPINVISIBLE);
        if (child == nullptr || child == found)
            break;
        if (system.Peek(child)->style & WS_DISABLED)
            break;
        found = child;
    }
    return found;
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle)
{
    if (rect == nullptr)
        return FALSE;
    // The menu argument is ignored. For example, a client rectangle of {0,0,200,100} with only
    // WS_BORDER grows by kFrameBorder on every side.
    const RECT insets = vx::ui::DefaultFrameInsets(style, exStyle, (style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}
