#include <algorithm>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/ComboBoxState.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/internal/WindowMetrics.h"

// The open list of a combo box: a popup window ("ComboLBox") below (or above)
// the box that holds the mouse while it is open. The box keeps the focus and
// the keyboard; the list shows the box's items and takes the clicks.
//
//   CB_SHOWDROPDOWN / F4 / click on the box -> OpenDropList
//   click on an item -> EndDrop (accepted); click elsewhere -> EndDrop (cancelled)
//   capture taken away -> the box is asked to close the list

namespace vx::ui
{
namespace
{
constexpr char kDropListClass[] = "ComboLBox";
constexpr int kDefaultVisibleItems = 8;

// On the open list: the combo box it belongs to.
struct DropListOwner : ControlState
{
    HWND combo = nullptr;
};

bool DropListScrolls(const ComboBoxState& state)
{
    return static_cast<int>(state.list.items.size()) > DropListRows(state);
}

// The item of the open list at a point of its client area, -1 for none.
int DropItemAt(HWND list, const ComboBoxState& state, POINT point)
{
    RECT client{};
    GetClientRect(list, &client);
    const int right = client.right - 1 - (DropListScrolls(state) ? kScrollBarWidth : 0);
    if (point.x < 1 || point.x >= right || point.y < 1 || point.y >= client.bottom - 1)
        return -1;
    const int index = state.listTop + (point.y - 1) / std::max(state.list.itemHeight, 1);
    return index < static_cast<int>(state.list.items.size()) ? index : -1;
}

void PaintDropList(HWND list, HWND combo, const ComboBoxState& state)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(list, &paint);
    RECT client{};
    GetClientRect(list, &client);
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    if (HFONT font = ControlFont(combo))
        SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const bool scrolls = DropListScrolls(state);
    const int right = client.right - 1 - (scrolls ? kScrollBarWidth : 0);
    const int marked = state.hot >= 0 ? state.hot : state.list.selection;
    int y = 1;
    for (int i = state.listTop; i < static_cast<int>(state.list.items.size()) && y < client.bottom - 1; ++i) {
        RECT row{1, y, right, std::min<int>(y + state.list.itemHeight, client.bottom - 1)};
        if (IsOwnerDrawn(combo, true)) {
            DrawOwnerItem(combo, true, dc, i, row, i == marked ? ODS_SELECTED : 0u,
                          state.list.items[static_cast<std::size_t>(i)].data);
            y += state.list.itemHeight;
            continue;
        }
        DrawTextRow(dc, row, state.list.items[static_cast<std::size_t>(i)].text, i == marked, GetSysColor(COLOR_WINDOWTEXT));
        y += state.list.itemHeight;
    }
    if (scrolls) {
        // A plain scroll bar: arrows at both ends, the thumb where the
        // shown rows sit in the whole list.
        RECT bar{right, 1, client.right - 1, client.bottom - 1};
        FillRect(dc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
        RECT up{bar.left, bar.top, bar.right, bar.top + kScrollBarWidth};
        RECT down{bar.left, bar.bottom - kScrollBarWidth, bar.right, bar.bottom};
        DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
        DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
        const int track = down.top - up.bottom;
        const int count = static_cast<int>(state.list.items.size());
        const int rows = DropListRows(state);
        const int thumb = std::max(track * rows / count, kMinimumThumb);
        const int span = std::max(count - rows, 1);
        const int thumbTop = up.bottom + (track - thumb) * state.listTop / span;
        RECT box{bar.left, thumbTop, bar.right, thumbTop + thumb};
        FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
    }
    EndPaint(list, &paint);
}

void ScrollDropList(HWND list, ComboBoxState& state, int rows)
{
    state.listTop += rows;
    KeepInDropList(state, -1);
    InvalidateRect(list, nullptr, FALSE);
}

LRESULT DropListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const DropListOwner* owner = FindControlState<DropListOwner>(hWnd);
    HWND combo = owner != nullptr ? owner->combo : nullptr;
    // The box may be destroyed by its parent while it tells of a choice made
    // here: its state is held until this message is done.
    const WindowHold holdCombo(combo);
    ComboBoxState* held = FindControlState<ComboBoxState>(combo);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    ComboBoxState& state = *held;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client{};
    GetClientRect(hWnd, &client);
    const bool inside = PtInRect(&client, point) != FALSE;
    switch (message) {
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_PAINT:
        PaintDropList(hWnd, combo, state);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_MOUSEMOVE: {
        const int index = DropItemAt(hWnd, state, point);
        if (index >= 0 && index != state.hot) {
            state.hot = index;
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        if (!inside) {
            // A press anywhere else closes the list; the press on the box
            // itself only closes it (it does not reopen it).
            EndDrop(combo, state, false);
            return 0;
        }
        if (message == WM_LBUTTONDOWN && DropListScrolls(state) && point.x >= client.right - 1 - kScrollBarWidth) {
            const int rows = DropListRows(state);
            if (point.y < 1 + kScrollBarWidth)
                ScrollDropList(hWnd, state, -1);
            else if (point.y >= client.bottom - 1 - kScrollBarWidth)
                ScrollDropList(hWnd, state, 1);
            else
                ScrollDropList(hWnd, state, point.y < client.bottom / 2 ? -rows : rows);
        }
        return 0;
    case WM_LBUTTONUP: {
        // The release of the press that opened the list lands outside it
        // and keeps it open; a release on an item chooses it.
        const int index = inside ? DropItemAt(hWnd, state, point) : -1;
        if (index >= 0)
            EndDrop(combo, state, true, index);
        return 0;
    }
    case WM_MOUSEWHEEL:
        ScrollDropList(hWnd, state, static_cast<short>(HIWORD(wParam)) > 0 ? -3 : 3);
        return 0;
    case WM_CAPTURECHANGED:
        // Something else took the mouse (a message box, another window):
        // the list cannot stay open without it.
        if (state.dropList == hWnd && reinterpret_cast<HWND>(lParam) != hWnd)
            PostMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

void RegisterDropListClass()
{
    WNDCLASSEXA existing{};
    if (GetClassInfoExA(nullptr, kDropListClass, &existing))
        return;
    WNDCLASSEXA wndClass{};
    wndClass.cbSize = sizeof wndClass;
    wndClass.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
    wndClass.lpfnWndProc = DropListProc;
    wndClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wndClass.lpszClassName = kDropListClass;
    RegisterClassExA(&wndClass);
}
}

int DropListRows(const ComboBoxState& state)
{
    const int count = std::max<int>(static_cast<int>(state.list.items.size()), 1);
    const int height = std::max(state.list.itemHeight, 1);
    const int given = state.droppedHeight >= height ? state.droppedHeight / height : kDefaultVisibleItems;
    return std::clamp(given, 1, count);
}

void KeepInDropList(ComboBoxState& state, int index)
{
    state.listTop = TopShowing(state.listTop, index, DropListRows(state), static_cast<int>(state.list.items.size()));
}

void OpenDropList(HWND combo, ComboBoxState& state)
{
    RegisterDropListClass();
    RECT window{};
    GetWindowRect(combo, &window);
    const int rows = DropListRows(state);
    const int height = rows * state.list.itemHeight + 2;
    const SIZE screen = ScreenSize();
    int top = window.bottom;
    if (top + height > screen.cy && window.top - height >= 0)
        top = window.top - height;   // no room below: open upwards
    state.selectionBeforeDrop = state.list.selection;
    state.hot = state.list.selection;
    state.listTop = state.list.selection >= 0 ? state.list.selection : 0;
    KeepInDropList(state, state.list.selection);
    const int width = std::max<int>(window.right - window.left, state.droppedWidth);
    // A wide list stays on the screen: it moves left rather than off the edge.
    const int left = std::max<int>(0, std::min<int>(window.left, screen.cx - width));
    HWND list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kDropListClass, "", WS_POPUP, left, top, width,
                                height, combo, nullptr, nullptr, nullptr);
    if (list == nullptr)
        return;
    if (DropListOwner* owner = ControlStateOf<DropListOwner>(list))
        owner->combo = combo;
    state.dropList = list;
    ShowWindow(list, SW_SHOWNA);
    SetCapture(list);
}

void CloseDropList(ComboBoxState& state)
{
    HWND list = state.dropList;
    state.dropList = nullptr;
    state.hot = -1;
    if (list == nullptr)
        return;
    if (DropListOwner* owner = FindControlState<DropListOwner>(list))
        owner->combo = nullptr;
    if (GetCapture() == list)
        ReleaseCapture();
    DestroyWindow(list);
}
}
