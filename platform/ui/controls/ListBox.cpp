/*
 * Implements the list box window procedure. ListBoxProc first offers each message to the shared
 * HandleListMessage for item and selection storage, then handles painting, keys, mouse, scrolling
 * and the list box's own selection, caret, anchor and geometry messages. The per-window
 * ListBoxState, fetched through ControlStateOf, holds the items with their marks, the top shown
 * row and the drag flag, and every handler reads and writes it directly. A list with one selected
 * item tracks state.list.selection, while LBS_MULTIPLESEL and LBS_EXTENDEDSEL lists track each
 * item's selected flag, with caretIndex as the focus mark and anchorIndex as the fixed end of
 * Shift ranges. Scrolling goes through ScrollListTo, which clamps the top row, repaints on change
 * and resyncs the bar.
 */
#include <algorithm>
#include <string>

#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/ListItems.h"
#include "platform/ui/internal/StandardControls.h"

// "LISTBOX": a list of items with one selected item, or a set of them
// (LBS_MULTIPLESEL, LBS_EXTENDEDSEL) with a focus mark. Keyboard: the arrows,
// Home/End and the page keys move the selection (Shift extends, Ctrl moves
// only the mark, Space toggles); a click selects the item under the mouse and
// dragging extends; the bar (WS_VSCROLL) and the wheel scroll.

namespace vx::ui
{
namespace
{
struct ListBoxState : ControlState
{
    ItemList list;          // the items, the selection, the focus mark and the anchor
    int topIndex = 0;       // the first item shown
    bool scrollBar = false; // made with WS_VSCROLL (the bit comes and goes with the bar)
    bool dragging = false;  // the button went down on an item and is still down
};

// Counts the whole rows that fit in the client height, rounding down and never returning less than
// one; an item height below one counts as one, so there is no division by zero. E.g. a 100-pixel
// client with 16-pixel items gives 6.
int VisibleItems(HWND hWnd, const ListBoxState& state)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    return std::max<int>((client.bottom - client.top) / std::max(state.list.itemHeight, 1), 1);
}

// The scroll bar (WS_VSCROLL) shows where the shown rows sit in the list.
void SyncListScroll(HWND hWnd, const ListBoxState& state)
{
    // A list created without WS_VSCROLL has no bar to keep in step.
    if (!state.scrollBar)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // With LBS_DISABLENOSCROLL the bar stays shown but disabled when the list fits, instead of
    // being hidden.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS |
                 ((GetWindowLongA(hWnd, GWL_STYLE) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
    info.nMin = 0;
    // The range runs over item indexes and the page is the visible row count, so the thumb spans
    // the shown rows; an empty list still gets the range 0 to 0.
    info.nMax = std::max<int>(static_cast<int>(state.list.items.size()) - 1, 0);
    info.nPage = static_cast<UINT>(VisibleItems(hWnd, state));
    info.nPos = state.topIndex;
    SetScrollInfo(hWnd, SB_VERT, &info, TRUE);
}

// Clamps the wanted top row with TopShowing, passing -1 where KeepVisible passes an item to
// reveal. It repaints only when the top changed, but always resyncs the bar, because the range or
// page may have changed even when the top did not.
void ScrollListTo(HWND hWnd, ListBoxState& state, int top)
{
    top = TopShowing(top, -1, VisibleItems(hWnd, state), static_cast<int>(state.list.items.size()));
    if (top != state.topIndex) {
        state.topIndex = top;
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    SyncListScroll(hWnd, state);
}

// Asks TopShowing for a top row that brings index into view from the current top, then applies it
// through ScrollListTo, which clamps it again and syncs the bar.
void KeepVisible(HWND hWnd, ListBoxState& state, int index)
{
    ScrollListTo(hWnd, state, TopShowing(state.topIndex, index, VisibleItems(hWnd, state),
                                         static_cast<int>(state.list.items.size())));
}

void NotifySelection(HWND hWnd)
{
    // Only lists made with LBS_NOTIFY tell their parent that the selection changed.
    if (GetWindowLongA(hWnd, GWL_STYLE) & LBS_NOTIFY)
        NotifyParent(hWnd, LBN_SELCHANGE);
}

// Marks exactly the items from `first` to `last` (either order); `keep`
// leaves the others as they are.
bool SelectRange(ListBoxState& state, int first, int last, bool select, bool keep)
{
    const int count = static_cast<int>(state.list.items.size());
    // Clamping to existing items: in an empty list high is -1, so no item is inside and the loop
    // does not run.
    const int low = std::max(std::min(first, last), 0);
    const int high = std::min(std::max(first, last), count - 1);
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const bool inside = i >= low && i <= high;
        bool& selected = state.list.items[static_cast<std::size_t>(i)].selected;
        // E.g. first 5, last 2, select true, keep false on 8 items: items 2 to 5 are set and 0, 1,
        // 6 and 7 are cleared.
        const bool wanted = inside ? select : (keep ? selected : false);
        // Reports whether any flag actually changed, so callers notify the parent only on a real
        // change.
        changed = changed || wanted != selected;
        selected = wanted;
    }
    return changed;
}

// A click or a key on `index` in a list of several selected items: plain
// (only this one; in LBS_MULTIPLESEL it toggles), Ctrl (toggle, the anchor
// moves), Shift (the range from the anchor).
void ChooseInMany(HWND hWnd, ListBoxState& state, int index, bool shift, bool control, bool toggle)
{
    const bool extended = (GetWindowLongA(hWnd, GWL_STYLE) & LBS_EXTENDEDSEL) != 0;
    bool changed = false;
    // A LBS_MULTIPLESEL list toggles on every choice, as does an explicit toggle; the anchor
    // follows the toggled item.
    if (!extended || toggle) {
        bool& selected = state.list.items[static_cast<std::size_t>(index)].selected;
        selected = !selected;
        changed = true;
        state.list.anchorIndex = index;
    } else if (shift) {
        // Shift selects from the anchor to index, keeping the items outside the range when Ctrl is
        // also down and clearing them otherwise. The anchor stays put, so repeated Shift choices
        // pivot on the same item.
        changed = SelectRange(state, state.list.anchorIndex, index, true, control);
    } else if (control) {
        bool& selected = state.list.items[static_cast<std::size_t>(index)].selected;
        selected = !selected;
        changed = true;
        state.list.anchorIndex = index;
    } else {
        // A plain choice in an extended list selects only index and clears every other item.
        changed = SelectRange(state, index, index, true, false);
        state.list.anchorIndex = index;
    }
    // Whatever the modifiers, both the caret and the selection end on index.
    state.list.caretIndex = index;
    state.list.selection = index;
    KeepVisible(hWnd, state, index);
    InvalidateRect(hWnd, nullptr, TRUE);
    // The view is scrolled and invalidated before the parent is told, and the parent is told only
    // if some flag changed.
    if (changed)
        NotifySelection(hWnd);
}

// Maps a client y coordinate to an item counted from the top row. E.g. with top 3 and 16-pixel
// rows, y 40 gives 3 + 2 = 5. A point above the client area or below the last item gives -1.
int ItemAtPoint(const ListBoxState& state, LPARAM lParam)
{
    const int y = GET_Y_LPARAM(lParam);
    if (y < 0)
        return -1;
    const int index = state.topIndex + y / std::max(state.list.itemHeight, 1);
    return index < static_cast<int>(state.list.items.size()) ? index : -1;
}

// Up/Down/Home/End/PageUp/PageDown move the selection of a list with one
// selected item, keep it in view and tell the parent. The parent may destroy
// the list when told; the state stays valid until this message returns.
bool MoveSelection(HWND hWnd, ListBoxState& state, WPARAM key)
{
    const int index = IndexAfterKey(state.list, key);
    // -2 means IndexAfterKey does not handle this key, so returning false lets the caller pass it
    // to DefWindowProcA; an unchanged index still counts as handled.
    if (index == -2)
        return false;
    if (index == state.list.selection)
        return true;
    state.list.selection = index;
    InvalidateRect(hWnd, nullptr, TRUE);
    NotifySelection(hWnd);
    // The parent is told before the list scrolls, so scrolling into view happens only if the
    // window survived the notification.
    if (IsWindow(hWnd))
        KeepVisible(hWnd, state, index);
    return true;
}

// List boxes that keep a set of selected items instead of one.
bool ManySelected(HWND hWnd)
{
    // The same test as several in ListBoxProc, read from the current style.
    return (GetWindowLongA(hWnd, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Draws rows from topIndex down until the client bottom or the end of the items, each itemHeight
// tall. For rows that are not owner-drawn, the focus rectangle is drawn last.
void Paint(HWND hWnd, const ListBoxState& state)
{
    RECT focusRow{};
    PAINTSTRUCT paint{};
    RECT client{};
    // WM_CTLCOLORLISTBOX is the message by which list boxes ask the parent for colors.
    HDC dc = BeginListPaint(hWnd, WM_CTLCOLORLISTBOX, paint, client);
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    int y = 0;
    const bool several = ManySelected(hWnd);
    const bool focused = GetFocus() == hWnd;
    const bool ownerDrawn = IsOwnerDrawn(hWnd, false);
    for (std::size_t i = static_cast<std::size_t>(std::max(state.topIndex, 0)); i < state.list.items.size() && y < client.bottom; ++i) {
        RECT row{client.left, y, client.right, y + state.list.itemHeight};
        // In a multi-select list the item's own flag decides the highlight; otherwise only the
        // item equal to selection is highlighted.
        const bool marked = several ? state.list.items[i].selected : static_cast<int>(i) == state.list.selection;
        // The focus mark goes on the caret in a multi-select list and on the selection otherwise,
        // falling back to item 0 when selection is -1. It is shown only while the list has the
        // focus.
        const bool hasFocusMark = focused && static_cast<int>(i) == (several ? state.list.caretIndex : std::max(state.list.selection, 0));
        if (ownerDrawn) {
            // The owner draws the item and its focus mark.
            DrawOwnerItem(hWnd, false, dc, static_cast<int>(i), row,
                          (marked ? ODS_SELECTED : 0u) | (hasFocusMark ? ODS_FOCUS : 0u), state.list.items[i].data);
            y += state.list.itemHeight;
            continue;
        }
        // The row is remembered so its focus rectangle is drawn after the loop, over the finished
        // text.
        if (hasFocusMark)
            focusRow = row;
        // A disabled list draws its text in the gray-text system color.
        DrawTextRow(dc, row, state.list.items[i].text, marked, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
        y += state.list.itemHeight;
    }
    // An empty focusRow means that no shown, non-owner-drawn row carries the focus mark.
    if (focusRow.bottom > focusRow.top)
        DrawFocusRect(dc, &focusRow);
    EndPaint(hWnd, &paint);
}
// The keys of a list with several selected items: the arrows, Home/End and
// the page keys move the focus mark (and choose in an extended list unless
// Ctrl is down), Space toggles. A list with one selected item moves it.
LRESULT OnKeyDown(HWND hWnd, ListBoxState& state, LONG style, bool several, WPARAM wParam, LPARAM lParam)
{
    const int count = state.list.Count();
    // A one-selection list hands the key to MoveSelection, and any key it refuses goes to
    // DefWindowProcA.
    if (!several)
        return MoveSelection(hWnd, state, wParam) ? 0 : DefWindowProcA(hWnd, WM_KEYDOWN, wParam, lParam);
    // An empty multi-select list swallows every key.
    if (count == 0)
        return 0;
    // GetKeyState returns a negative value while the key is down.
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    // The move starts from the caret, clamped so that a stale caret or a caret of -1 lands inside
    // the list.
    int index = std::clamp(state.list.caretIndex, 0, count - 1);
    const int page = VisibleItems(hWnd, state);
    switch (wParam) {
    case VK_SPACE:
        // Space toggles in a LBS_MULTIPLESEL list or with Ctrl held. In an extended list without
        // Ctrl it selects the caret item alone, or the range from the anchor when Shift is down.
        ChooseInMany(hWnd, state, index, shift, control, !(style & LBS_EXTENDEDSEL) || control);
        return 0;
    case VK_UP: case VK_LEFT: index = std::max(index - 1, 0); break;
    case VK_DOWN: case VK_RIGHT: index = std::min(index + 1, count - 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = count - 1; break;
    // The page keys move by the visible row count. E.g. caret 2 with 6 rows shown and PageUp goes
    // to 0, and PageDown goes to 8, clamped to the last item.
    case VK_PRIOR: index = std::max(index - page, 0); break;
    case VK_NEXT: index = std::min(index + page, count - 1); break;
    default: return DefWindowProcA(hWnd, WM_KEYDOWN, wParam, lParam);
    }
    if ((style & LBS_EXTENDEDSEL) && !control) {
        // Arrows choose in an extended list; Ctrl moves only the focus mark.
        ChooseInMany(hWnd, state, index, shift, false, false);
    } else {
        // In a LBS_MULTIPLESEL list, or with Ctrl in an extended one, only the caret moves and the
        // selection flags stay as they are.
        state.list.caretIndex = index;
        KeepVisible(hWnd, state, index);
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    return 0;
}

// A press selects the item under the mouse (and starts a drag); a double
// click tells the parent.
LRESULT OnButtonDown(HWND hWnd, ListBoxState& state, LONG style, bool several, UINT message, WPARAM wParam,
                     LPARAM lParam)
{
    // The click takes the focus first, so the repaint shows the focus mark.
    if (GetFocus() != hWnd)
        SetFocus(hWnd);
    const int index = ItemAtPoint(state, lParam);
    // A click below the last item, or any click in an LBS_NOSEL list, does nothing more and starts
    // no drag.
    if (index < 0 || style & LBS_NOSEL)
        return 0;
    if (several) {
        // A double click does not choose again in a multi-select list, because the press before it
        // already did.
        if (message == WM_LBUTTONDOWN)
            ChooseInMany(hWnd, state, index, (wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, false);
    } else {
        const bool changed = index != state.list.selection;
        // A one-selection list moves the selection, caret and anchor together.
        state.list.selection = state.list.caretIndex = state.list.anchorIndex = index;
        InvalidateRect(hWnd, nullptr, TRUE);
        if (changed)
            NotifySelection(hWnd);
    }
    // The parent may destroy the list while handling LBN_SELCHANGE, so the handler stops here if
    // the window is gone.
    if (!IsWindow(hWnd))
        return 0;
    state.dragging = true;
    // Capture keeps mouse moves arriving while the mouse is outside the client area, and
    // OnMouseMove scrolls from them.
    SetCapture(hWnd);
    if ((style & LBS_NOTIFY) && message == WM_LBUTTONDBLCLK)
        NotifyParent(hWnd, LBN_DBLCLK);
    return 0;
}

// Dragging with the button down picks (or extends to) the item under the
// mouse, scrolling when the mouse leaves at the top or bottom.
void OnMouseMove(HWND hWnd, ListBoxState& state, LONG style, bool several, WPARAM wParam, LPARAM lParam)
{
    const int count = state.list.Count();
    // Only a drag begun on an item, with the left button still down, moves the choice;
    // LBS_MULTIPLESEL lists ignore dragging.
    if (state.dragging && (wParam & MK_LBUTTON) && count > 0 && !(style & LBS_MULTIPLESEL)) {
        RECT client{};
        GetClientRect(hWnd, &client);
        const int y = GET_Y_LPARAM(lParam);
        // Above the client area the drag picks the row before the top, and below it the row after
        // the last shown one, so holding the mouse outside scrolls one row per move. E.g. top 4
        // with 6 rows shown gives 3 above and 10 below.
        int index = y < 0 ? state.topIndex - 1
                          : y >= client.bottom ? state.topIndex + VisibleItems(hWnd, state)
                                               : state.topIndex + y / std::max(state.list.itemHeight, 1);
        // Clamping keeps the target inside the list at either end.
        index = std::clamp(index, 0, count - 1);
        if (several) {
            if (index != state.list.caretIndex)
                ChooseInMany(hWnd, state, index, true, (wParam & MK_CONTROL) != 0, false);
        } else if (index != state.list.selection) {
            // A one-selection list drags its selection and caret; the anchor stays where the press
            // set it.
            state.list.selection = state.list.caretIndex = index;
            KeepVisible(hWnd, state, index);
            InvalidateRect(hWnd, nullptr, TRUE);
            NotifySelection(hWnd);
        }
    }
}

// Turns a scroll bar action into a wanted top row and lets ScrollListTo clamp it; SB_BOTTOM asks
// for count, which the clamp pulls back.
void OnVScroll(HWND hWnd, ListBoxState& state, WPARAM wParam)
{
    const int count = state.list.Count();
    const int page = VisibleItems(hWnd, state);
    int top = state.topIndex;
    switch (LOWORD(wParam)) {
    case SB_LINEUP: --top; break;
    case SB_LINEDOWN: ++top; break;
    case SB_PAGEUP: top -= page; break;
    case SB_PAGEDOWN: top += page; break;
    case SB_TOP: top = 0; break;
    case SB_BOTTOM: top = count; break;
    case SB_THUMBTRACK:
    // The thumb position arrives in the high word as 16 bits and is read as signed.
    case SB_THUMBPOSITION: top = static_cast<short>(HIWORD(wParam)); break;
    // Other codes, such as SB_ENDSCROLL, change nothing.
    default: return;
    }
    ScrollListTo(hWnd, state, top);
}
}

LRESULT ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    const bool several = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    ListBoxState* held = ControlStateOf<ListBoxState>(hWnd);
    if (held == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    ListBoxState& state = *held;
    LRESULT result = 0;
    // The shared handler calls this to set the one selection and repaint.
    const auto select = [&](int index) {
        state.list.selection = index;
        InvalidateRect(hWnd, nullptr, TRUE);
    };
    // Item and selection messages listed in kListBoxMessages go first to the shared handler, which
    // is told whether LBS_SORT is on.
    if (HandleListMessage(hWnd, state.list, kListBoxMessages, (style & LBS_SORT) != 0, false, select, message,
                          wParam, lParam, result)) {
        if (message == LB_ADDSTRING || message == LB_INSERTSTRING || message == LB_DELETESTRING ||
            message == LB_RESETCONTENT) {
            // Adding or removing items changes the range, so the top row is clamped again and the
            // bar resynced.
            ScrollListTo(hWnd, state, state.topIndex);
        } else if ((message == LB_SETCURSEL || message == LB_SELECTSTRING) && state.list.selection >= 0) {
            // Setting the selection by message also moves the caret and anchor and scrolls the
            // item into view; a cleared selection of -1 leaves them alone.
            state.list.caretIndex = state.list.anchorIndex = state.list.selection;
            KeepVisible(hWnd, state, state.list.selection);
        }
        return result;
    }
    const int count = static_cast<int>(state.list.items.size());
    switch (message) {
    case WM_CREATE:
        state.scrollBar = (style & WS_VSCROLL) != 0;
        if (IsOwnerDrawn(hWnd, false))
            state.list.itemHeight = MeasureOwnerItem(hWnd, false, 0, state.list.itemHeight);
        break;
    case WM_DESTROY:
        // Before the window goes, the owner is told that every remaining item is deleted.
        AnnounceAllDeletions(hWnd, false, state.list);
        break;
    case WM_GETDLGCODE:
        // Asks the dialog manager to pass arrow keys and characters to the list instead of using
        // them for dialog navigation.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SIZE:
        // A new size changes how many rows fit, so the top row is clamped again and the bar
        // resynced.
        ScrollListTo(hWnd, state, state.topIndex);
        break;
    case WM_PAINT:
        Paint(hWnd, state);
        return 0;
    case WM_ERASEBKGND:
        // Returning 1 reports the background as erased, leaving all drawing to WM_PAINT.
        return 1;
    case WM_KEYDOWN:
        return OnKeyDown(hWnd, state, style, several, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        return OnButtonDown(hWnd, state, style, several, message, wParam, lParam);
    case WM_MOUSEMOVE:
        OnMouseMove(hWnd, state, style, several, wParam, lParam);
        return 0;
    case WM_LBUTTONUP:
        if (state.dragging) {
            state.dragging = false;
            // Capture is released only if this list still holds it.
            if (GetCapture() == hWnd)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Losing capture to another window ends any drag.
        state.dragging = false;
        return 0;
    case WM_VSCROLL:
        OnVScroll(hWnd, state, wParam);
        return 0;
    case WM_MOUSEWHEEL: {
        // Three rows a notch; a fast wheel sends several notches at once.
        const int delta = static_cast<short>(HIWORD(wParam));
        // Counts whole WHEEL_DELTA notches, and a smaller partial delta still counts as one notch
        // in its direction. E.g. 240 gives 2 notches, scrolling up 6 rows, and -40 gives -1,
        // scrolling down 3 rows.
        const int notches = delta / WHEEL_DELTA != 0 ? delta / WHEEL_DELTA : (delta > 0 ? 1 : -1);
        ScrollListTo(hWnd, state, state.topIndex - notches * 3);
        return 0;
    }
    case WM_SETFOCUS:
        // Repainting without erasing shows or removes the focus mark.
        InvalidateRect(hWnd, nullptr, FALSE);
        if (style & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(hWnd, nullptr, FALSE);
        if (style & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_KILLFOCUS);
        return 0;
    case LB_SETITEMHEIGHT:
        // Heights below one are raised to one, and the new height changes how many rows fit, so
        // the list rescrolls.
        state.list.itemHeight = std::max<int>(static_cast<int>(lParam), 1);
        ScrollListTo(hWnd, state, state.topIndex);
        return 0;
    case LB_GETITEMHEIGHT:
        return state.list.itemHeight;
    case LB_GETTOPINDEX:
        return state.topIndex;
    case LB_SETTOPINDEX:
        // wParam must name an existing item, though an empty list still accepts 0.
        if (static_cast<int>(wParam) >= std::max(count, 1))
            return LB_ERR;
        state.topIndex = -1;   // always repaint and sync
        ScrollListTo(hWnd, state, static_cast<int>(wParam));
        return 0;
    case LB_GETSEL: {
        const auto index = static_cast<int>(wParam);
        if (index < 0 || index >= count)
            return LB_ERR;
        // A multi-select list reports the item's own flag; other lists compare the index with the
        // one selection.
        return (several ? state.list.items[static_cast<std::size_t>(index)].selected : index == state.list.selection) ? 1 : 0;
    }
    case LB_SETSEL: {
        if (!several)
            return LB_ERR;
        const auto index = static_cast<int>(lParam);
        // An index of -1 sets or clears every item and leaves the caret and anchor alone.
        if (index == -1) {
            SelectRange(state, 0, count - 1, wParam != 0, false);
        } else if (index < 0 || index >= count) {
            return LB_ERR;
        } else {
            // Setting a single item also moves the caret and anchor to it.
            state.list.items[static_cast<std::size_t>(index)].selected = wParam != 0;
            state.list.caretIndex = state.list.anchorIndex = index;
        }
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
        if (!several)
            return LB_ERR;
        // LB_SELITEMRANGE packs first and last into the 16-bit halves of lParam and the choice
        // into wParam. LB_SELITEMRANGEEX passes first and last in wParam and lParam, selecting
        // when first <= last and otherwise clearing the swapped range; e.g. 7 and 3 clears items 3
        // to 7.
        int first = message == LB_SELITEMRANGE ? LOWORD(lParam) : static_cast<int>(wParam);
        int last = message == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
        bool select = message == LB_SELITEMRANGE ? wParam != 0 : first <= last;
        if (message == LB_SELITEMRANGEEX && first > last)
            std::swap(first, last);
        // Items outside the range keep their flags.
        SelectRange(state, first, last, select, true);
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case LB_GETSELCOUNT:
        if (!several)
            return state.list.selection >= 0 ? 1 : 0;
        return std::count_if(state.list.items.begin(), state.list.items.end(), [](const ListItem& item) { return item.selected; });
    case LB_GETSELITEMS: {
        auto* indexes = reinterpret_cast<int*>(lParam);
        if (indexes == nullptr)
            return LB_ERR;
        // Writes at most wParam indexes, in ascending order, into the caller's array and returns
        // how many it wrote.
        const int room = static_cast<int>(wParam);
        int written = 0;
        for (int i = 0; i < count && written < room; ++i) {
            if (several ? state.list.items[static_cast<std::size_t>(i)].selected : i == state.list.selection)
                indexes[written++] = i;
        }
        return written;
    }
    case LB_SETCARETINDEX:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= count)
            return LB_ERR;
        state.list.caretIndex = static_cast<int>(wParam);
        // In a one-selection list the caret is the selection, so setting the caret selects the
        // item.
        if (!several) {
            state.list.selection = state.list.caretIndex;
        }
        KeepVisible(hWnd, state, state.list.caretIndex);
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case LB_GETCARETINDEX:
        // A one-selection list reports its selection, or 0 when nothing is selected.
        return several ? state.list.caretIndex : std::max(state.list.selection, 0);
    case LB_SETANCHORINDEX:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= count)
            return LB_ERR;
        state.list.anchorIndex = static_cast<int>(wParam);
        return 0;
    case LB_GETANCHORINDEX:
        return state.list.anchorIndex;
    case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const auto index = static_cast<int>(wParam);
        if (rect == nullptr || index < 0 || index >= count)
            return LB_ERR;
        RECT client{};
        GetClientRect(hWnd, &client);
        // The rectangle is in client coordinates measured from the top row, so items above it get
        // negative tops. E.g. top 2, height 16 and index 5 give 48 to 64.
        const int top = (index - state.topIndex) * state.list.itemHeight;
        *rect = RECT{client.left, top, client.right, top + state.list.itemHeight};
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        const int index = state.topIndex + GET_Y_LPARAM(lParam) / std::max(state.list.itemHeight, 1);
        const bool outside = index < 0 || index >= count;
        // The low word holds the item under y, clamped into the list, and the high word is 1 when
        // y falls outside the items. E.g. with 4 items and top 0, a point below them gives 3 with
        // high word 1.
        return MAKELRESULT(std::clamp(index, 0, std::max(count - 1, 0)), outside ? 1 : 0);
    }
    default:
        break;
    }
    // Messages that break out of the switch, and all others, get default handling.
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
