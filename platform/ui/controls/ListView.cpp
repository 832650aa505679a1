// The list-view control ("SysListView32") in report view: a header row of
// columns drawn by the control, items with sub-items below it, selection by
// mouse and keys, scrolling, and the LVN_/NM_ notifications to the parent.
//
// Sections:
//   1. state and geometry
//   2. notifications and item states
//   3. columns (LVM_*COLUMN*)
//   4. items and their texts (LVM_*ITEM*)
//   5. finding, sorting, rectangles and hit tests
//   6. scrolling
//   7. painting
//   8. mouse and keys
//   9. the window procedure: a switch into the sections
//
// A notification may change the list (or destroy the window) before it
// returns; the state stays valid, and each handler checks the window again
// before it goes on.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/ListViewApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

namespace vx::ui
{
namespace
{
// ---- 1. State and geometry -------------------------------------------------------------

constexpr int kTextMargin = 6;       // between a cell's edge and its text
constexpr int kWheelLines = 3;       // rows per notch of the wheel

// One report column: its header title, its width in pixels, its alignment, and which entry of each
// item's texts it shows.
struct ListViewColumn
{
    std::string text;
    int width = 0;
    int format = LVCFMT_LEFT;         // LVCFMT_LEFT, _RIGHT or _CENTER
    int subItem = 0;                  // which text of an item the column shows
};

struct ListViewItem
{
    std::vector<std::string> texts;   // [0] the item's own, [n] sub-item n
    LPARAM data = 0;                  // LVIF_PARAM
    // Only these two bits are ever stored, because SetItemState masks out every other bit.
    UINT state = 0;                   // LVIS_SELECTED, LVIS_FOCUSED
};

// Per-window state, found through ControlStateOf in ListViewProc and passed by reference to every
// handler.
struct ListViewState : ControlState
{
    std::vector<ListViewColumn> columns;  // left to right
    std::vector<ListViewItem> items;
    HFONT font = nullptr;                 // WM_SETFONT; null: the default GUI font
    DWORD extendedStyle = 0;              // LVS_EX_...
    COLORREF background = CLR_DEFAULT;    // CLR_DEFAULT: the window colour
    COLORREF textColour = CLR_DEFAULT;
    COLORREF textBackground = CLR_DEFAULT;
    int rowHeight = 0;                    // 0: to be measured with the font
    int topIndex = 0;                     // first item shown
    int scrollX = 0;                      // pixels scrolled to the right
    // Kept in step when items are inserted or deleted; -1 means no mark.
    int selectionMark = -1;               // where a Shift selection starts
    int pressedColumn = -1;               // header column under the pressed button
    bool focused = false;                 // the window has the keyboard focus
};

DWORD Style(HWND hWnd)
{
    // The style is read on every call, so style changes take effect without any stored copy.
    return static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE));
}

HFONT FontOf(const ListViewState& state)
{
    return state.font != nullptr ? state.font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

int RowHeight(HWND hWnd, ListViewState& state)
{
    // Measured once, with a window DC and the current font, and cached until WM_SETFONT resets it
    // to 0. The height is tmHeight + 4, at least 16: a tmHeight of 13 gives 17, and 10 gives 16.
    if (state.rowHeight == 0) {
        HDC dc = GetDC(hWnd);
        const HGDIOBJ old = SelectObject(dc, FontOf(state));
        TEXTMETRICA metrics{};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(hWnd, dc);
        state.rowHeight = std::max<int>(metrics.tmHeight + 4, 16);
    }
    return state.rowHeight;
}

int HeaderHeight(HWND hWnd, ListViewState& state)
{
    // The header is one row plus 4 pixels (17 gives 21). LVS_NOCOLUMNHEADER makes it 0, which
    // moves every row, hit test and scroll page up.
    return (Style(hWnd) & LVS_NOCOLUMNHEADER) ? 0 : RowHeight(hWnd, state) + 4;
}

int Count(const ListViewState& state)
{
    return static_cast<int>(state.items.size());
}

bool IsItem(const ListViewState& state, WPARAM index)
{
    // Cast to signed, so a WPARAM of -1 is rejected as negative instead of being read as a huge
    // index.
    return static_cast<INT_PTR>(index) >= 0 && static_cast<INT_PTR>(index) < Count(state);
}

int TotalWidth(const ListViewState& state)
{
    // Sets the horizontal scroll range and the right edge of every row.
    int width = 0;
    for (const ListViewColumn& column : state.columns)
        width += column.width;
    return width;
}

RECT Client(HWND hWnd)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    return client;
}

// Whole rows that fit below the header (at least one).
int RowsPerPage(HWND hWnd, ListViewState& state)
{
    // With a client bottom of 200, a 21-pixel header and 17-pixel rows, this gives 179 / 17 = 10
    // rows; a partly shown row does not count.
    const int height = Client(hWnd).bottom - HeaderHeight(hWnd, state);
    return std::max(height / RowHeight(hWnd, state), 1);
}

// Left edge of a column in client coordinates.
int ColumnLeft(const ListViewState& state, int column)
{
    // Starts at the scroll offset. With widths 100 and 80 and scrollX 30, column 1 begins at 70. A
    // column number past the end gives the right edge of the last column.
    int x = -state.scrollX;
    for (int i = 0; i < column && i < static_cast<int>(state.columns.size()); ++i)
        x += state.columns[static_cast<std::size_t>(i)].width;
    return x;
}

RECT RowRect(HWND hWnd, ListViewState& state, int index)
{
    // With header 21, row height 17, topIndex 5 and index 7, the top is 21 + 2*17 = 55. Rows above
    // topIndex get tops above the header.
    const int top = HeaderHeight(hWnd, state) + (index - state.topIndex) * RowHeight(hWnd, state);
    return RECT{-state.scrollX, top, TotalWidth(state) - state.scrollX, top + RowHeight(hWnd, state)};
}

RECT CellRect(HWND hWnd, ListViewState& state, int index, int column)
{
    RECT row = RowRect(hWnd, state, index);
    row.left = ColumnLeft(state, column);
    // A column number past the last column gives a zero-width cell.
    row.right = row.left + (column < static_cast<int>(state.columns.size())
                                ? state.columns[static_cast<std::size_t>(column)].width : 0);
    return row;
}

const std::string& TextOf(const ListViewItem& item, int subItem)
{
    // The static empty string keeps the returned reference valid, so a missing sub-item reads as
    // an empty text.
    static const std::string none;
    return subItem >= 0 && static_cast<std::size_t>(subItem) < item.texts.size()
               ? item.texts[static_cast<std::size_t>(subItem)] : none;
}

// ---- 2. Notifications and item states -------------------------------------------------

LRESULT Notify(HWND hWnd, NMHDR& header, UINT code)
{
    // Fills the common header of every notification. Returns the parent's reply, or 0 without a
    // parent. The parent may change or destroy the list during the call.
    header.hwndFrom = hWnd;
    header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hWnd));
    header.code = code;
    HWND parent = GetParent(hWnd);
    return parent != nullptr ? SendMessageA(parent, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header)) : 0;
}

LRESULT NotifyItem(HWND hWnd, const ListViewState& state, UINT code, int index, int subItem = 0, UINT newState = 0,
                   UINT oldState = 0, UINT changed = 0, POINT where = POINT{})
{
    NMLISTVIEW notify{};
    notify.iItem = index;
    notify.iSubItem = subItem;
    notify.uNewState = newState;
    notify.uOldState = oldState;
    notify.uChanged = changed;
    notify.ptAction = where;
    // The item's value goes with the notification only for a real index, so -1 (column clicks,
    // delete-all) carries 0.
    notify.lParam = IsItem(state, static_cast<WPARAM>(index)) ? state.items[static_cast<std::size_t>(index)].data : 0;
    return Notify(hWnd, notify.hdr, code);
}

void NotifyActivate(HWND hWnd, const ListViewState& state, UINT code, int index, int subItem, POINT where)
{
    NMITEMACTIVATE notify{};
    notify.iItem = index;
    notify.iSubItem = subItem;
    notify.ptAction = where;
    notify.lParam = IsItem(state, static_cast<WPARAM>(index)) ? state.items[static_cast<std::size_t>(index)].data : 0;
    // GetKeyState is negative while the key is down; the flags record the modifiers at the moment
    // of sending.
    if (GetKeyState(VK_SHIFT) < 0)
        notify.uKeyFlags |= 0x0004;   // LVKF_SHIFT
    if (GetKeyState(VK_CONTROL) < 0)
        notify.uKeyFlags |= 0x0002;   // LVKF_CONTROL
    Notify(hWnd, notify.hdr, code);
}

void InvalidateItem(HWND hWnd, ListViewState& state, int index)
{
    RECT row = RowRect(hWnd, state, index);
    // Widened from the left edge to at least the client's right edge, so the whole visible band of
    // the row is repainted even when the columns are narrower.
    row.left = 0;
    row.right = std::max<LONG>(row.right, Client(hWnd).right);
    InvalidateRect(hWnd, &row, TRUE);
}

// Sets the bits `mask` of an item's state to `wanted`, asking the parent
// first; false when the parent refused or nothing changed.
bool ChangeItemState(HWND hWnd, ListViewState& state, int index, UINT wanted, UINT mask)
{
    // Sets the masked bits of one item to the wanted values after the parent agrees. Returns false
    // for a bad index, for no change, or for a refusal.
    if (!IsItem(state, static_cast<WPARAM>(index)))
        return false;
    const UINT old = state.items[static_cast<std::size_t>(index)].state;
    // Example: with old = SELECTED|FOCUSED, mask SELECTED and wanted 0, next is FOCUSED.
    const UINT next = (old & ~mask) | (wanted & mask);
    if (next == old)
        return false;
    // A nonzero reply to LVN_ITEMCHANGING vetoes the change. The window and index are checked
    // again because the parent may have destroyed the list or removed items.
    if (NotifyItem(hWnd, state, LVN_ITEMCHANGING, index, 0, next, old, LVIF_STATE) != 0 || !IsWindow(hWnd)
        || !IsItem(state, static_cast<WPARAM>(index)))
        return false;
    state.items[static_cast<std::size_t>(index)].state = next;
    InvalidateItem(hWnd, state, index);
    // LVN_ITEMCHANGED goes out only after the new state is stored and the row invalidated.
    NotifyItem(hWnd, state, LVN_ITEMCHANGED, index, 0, next, old, LVIF_STATE);
    return true;
}

// The item state message for one item or (index -1) all, keeping one
// focused item and, in a single-selection list, one selected item.
void SetItemState(HWND hWnd, ListViewState& state, int index, UINT wanted, UINT mask)
{
    // Sets the state of one item, or of all of them for index -1, while keeping a single focused
    // item and, in LVS_SINGLESEL lists, a single selected one.
    mask &= LVIS_SELECTED | LVIS_FOCUSED;
    const bool single = (Style(hWnd) & LVS_SINGLESEL) != 0;
    if (index < 0) {
        UINT allMask = mask;
        // In a single-selection list, index -1 cannot select every item: the selected bit leaves
        // the mask, but clearing still works because wanted 0 keeps it.
        if (single && (wanted & LVIS_SELECTED))
            allMask &= ~LVIS_SELECTED;   // not all of them at once
        // The focus bit leaves only wanted, so index -1 can clear the focus everywhere but never
        // set it on every item.
        wanted &= ~LVIS_FOCUSED;         // nor a focus on each
        for (int i = 0; i < Count(state) && IsWindow(hWnd); ++i)
            ChangeItemState(hWnd, state, i, wanted, allMask);
        return;
    }
    // The other items lose focus (and, in a single-selection list, their selection) before the
    // target gains them, so notifications never show two at once.
    for (int i = 0; i < Count(state) && IsWindow(hWnd); ++i) {
        if (i == index)
            continue;
        UINT clear = 0;
        if ((mask & LVIS_FOCUSED) && (wanted & LVIS_FOCUSED))
            clear |= LVIS_FOCUSED;
        if (single && (mask & LVIS_SELECTED) && (wanted & LVIS_SELECTED))
            clear |= LVIS_SELECTED;
        if (clear != 0)
            ChangeItemState(hWnd, state, i, 0, clear);
    }
    // Checked because the notifications above may have destroyed the window.
    if (IsWindow(hWnd))
        ChangeItemState(hWnd, state, index, wanted, mask);
}

// A user's choice of one item: it alone is selected (Ctrl: toggled, Shift:
// the range from the mark), and it takes the focus.
void Choose(HWND hWnd, ListViewState& state, int index, bool shift, bool control, bool toggle)
{
    // A user's choice of one item: without modifiers, or in a single-selection list, it becomes
    // the only selected item. Ctrl toggles it and Shift selects the range from the mark; the
    // chosen item always takes the focus.
    const bool single = (Style(hWnd) & LVS_SINGLESEL) != 0;
    if (single || (!shift && !control)) {
        // Every other item is deselected first, then the chosen one is selected and focused, and
        // it becomes the new mark.
        for (int i = 0; i < Count(state) && IsWindow(hWnd); ++i)
            if (i != index)
                ChangeItemState(hWnd, state, i, 0, LVIS_SELECTED);
        SetItemState(hWnd, state, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        state.selectionMark = index;
        return;
    }
    if (shift) {
        // An invalid mark falls back to the item itself, so the range is just that item.
        const int mark = IsItem(state, static_cast<WPARAM>(state.selectionMark)) ? state.selectionMark : index;
        // With mark 2 and index 5, items 2..5 get selected. Without Ctrl, every item outside the
        // range is deselected; with Ctrl, those items keep their state.
        const int low = std::min(mark, index);
        const int high = std::max(mark, index);
        for (int i = 0; i < Count(state) && IsWindow(hWnd); ++i) {
            const bool inside = i >= low && i <= high;
            if (inside || !control)
                ChangeItemState(hWnd, state, i, inside ? LVIS_SELECTED : 0, LVIS_SELECTED);
        }
        // The mark stays put, so repeated Shift choices extend from the same anchor.
        SetItemState(hWnd, state, index, LVIS_FOCUSED, LVIS_FOCUSED);
        return;
    }
    // Control alone: the focus moves; a click or Ctrl+Space toggles.
    const UINT selected = IsItem(state, static_cast<WPARAM>(index))
                              ? state.items[static_cast<std::size_t>(index)].state & LVIS_SELECTED : 0;
    SetItemState(hWnd, state, index, LVIS_FOCUSED | (toggle ? (selected ^ LVIS_SELECTED) : selected),
                 LVIS_FOCUSED | LVIS_SELECTED);
    state.selectionMark = index;
}

int FocusedItem(const ListViewState& state)
{
    // The first focused item, or -1 if none.
    for (int i = 0; i < Count(state); ++i)
        if (state.items[static_cast<std::size_t>(i)].state & LVIS_FOCUSED)
            return i;
    return -1;
}

// ---- 6. Scrolling (used from the sections before it) ---------------------------------------

void UpdateScrollBars(HWND hWnd, ListViewState& state)
{
    // The vertical bar counts rows and the horizontal bar counts pixels. With 30 items and 10 rows
    // per page, the range is 0..29 with a page of 10.
    const RECT client = Client(hWnd);
    SCROLLINFO vertical{};
    vertical.cbSize = sizeof vertical;
    vertical.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    vertical.nMax = std::max(Count(state) - 1, 0);
    vertical.nPage = static_cast<UINT>(RowsPerPage(hWnd, state));
    vertical.nPos = state.topIndex;
    SetScrollInfo(hWnd, SB_VERT, &vertical, TRUE);
    SCROLLINFO horizontal{};
    horizontal.cbSize = sizeof horizontal;
    horizontal.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    horizontal.nMax = std::max(TotalWidth(state) - 1, 0);
    horizontal.nPage = static_cast<UINT>(std::max<LONG>(client.right, 1));
    horizontal.nPos = state.scrollX;
    SetScrollInfo(hWnd, SB_HORZ, &horizontal, TRUE);
}

void ScrollTo(HWND hWnd, ListViewState& state, int top, int x)
{
    // The top is clamped so the last page stays full: 30 items and 10 rows allow tops 0..20. The
    // horizontal clamp with a total of 400 and a client width of 300 allows 0..100.
    const int lastTop = std::max(Count(state) - RowsPerPage(hWnd, state), 0);
    top = std::clamp(top, 0, lastTop);
    x = std::clamp(x, 0, std::max<int>(TotalWidth(state) - Client(hWnd).right, 0));
    // Repaints only on a change, but always refreshes the bars, so callers use it to clamp again
    // after columns, items or the size change.
    if (top != state.topIndex || x != state.scrollX) {
        state.topIndex = top;
        state.scrollX = x;
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    UpdateScrollBars(hWnd, state);
}

void EnsureVisible(HWND hWnd, ListViewState& state, int index)
{
    if (!IsItem(state, static_cast<WPARAM>(index)))
        return;
    const int page = RowsPerPage(hWnd, state);
    int top = state.topIndex;
    // Scrolls the least needed. With topIndex 4, a page of 10 and index 20, the new top is 11.
    if (index < top)
        top = index;
    else if (index >= top + page)
        top = index - page + 1;
    ScrollTo(hWnd, state, top, state.scrollX);
}

// The scroll-bar messages of either bar: a new line or pixel position.
int ScrollPosition(HWND hWnd, int bar, WPARAM wParam, int current, int line, int page)
{
    // Turns a scroll-bar action into a new line or pixel position. The result is not clamped;
    // ScrollTo does that, so SB_BOTTOM's nMax ends up at the last full page.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hWnd, bar, &info);
    switch (LOWORD(wParam)) {
    case SB_LINEUP: return current - line;
    case SB_LINEDOWN: return current + line;
    case SB_PAGEUP: return current - page;
    case SB_PAGEDOWN: return current + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: return info.nTrackPos;
    case SB_TOP: return 0;
    case SB_BOTTOM: return info.nMax;
    default: return current;
    }
}

// ---- 3. Columns ---------------------------------------------------------------------------

void ApplyColumn(ListViewColumn& column, const LVCOLUMNA& given)
{
    // Only fields named in the mask change. A callback text is stored as empty, a negative width
    // becomes 0, and the format keeps only its alignment bits.
    if (given.mask & LVCF_TEXT)
        column.text = given.pszText != nullptr && given.pszText != LPSTR_TEXTCALLBACKA ? given.pszText : "";
    if (given.mask & LVCF_WIDTH)
        column.width = std::max(given.cx, 0);
    if (given.mask & LVCF_FMT)
        column.format = given.fmt & LVCFMT_JUSTIFYMASK;
    if (given.mask & LVCF_SUBITEM)
        column.subItem = std::max(given.iSubItem, 0);
}

LRESULT InsertColumn(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    const auto* given = reinterpret_cast<const LVCOLUMNA*>(lParam);
    if (given == nullptr)
        return -1;
    ListViewColumn column;
    // By default a column shows the sub-item equal to its position, so a column inserted at 1
    // shows texts[1] unless LVCF_SUBITEM says otherwise.
    column.subItem = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(wParam), state.columns.size()));
    ApplyColumn(column, *given);
    // A position past the end appends. The position actually used is returned.
    const std::size_t at = std::min<std::size_t>(static_cast<std::size_t>(wParam), state.columns.size());
    state.columns.insert(state.columns.begin() + static_cast<std::ptrdiff_t>(at), column);
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateScrollBars(hWnd, state);
    return static_cast<LRESULT>(at);
}

LRESULT GetColumn(ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    auto* wanted = reinterpret_cast<LVCOLUMNA*>(lParam);
    if (wanted == nullptr || wParam >= state.columns.size())
        return FALSE;
    const ListViewColumn& column = state.columns[wParam];
    if (wanted->mask & LVCF_FMT)
        wanted->fmt = column.format;
    if (wanted->mask & LVCF_WIDTH)
        wanted->cx = column.width;
    if (wanted->mask & LVCF_SUBITEM)
        wanted->iSubItem = column.subItem;
    // The order is the position, because columns are never reordered here.
    if (wanted->mask & LVCF_ORDER)
        wanted->iOrder = static_cast<int>(wParam);
    if ((wanted->mask & LVCF_TEXT) && wanted->pszText != nullptr && wanted->cchTextMax > 0) {
        // The text is truncated to fit the buffer with its terminator: with cchTextMax 5, "Name
        // list" comes back as "Name".
        const std::size_t length = std::min<std::size_t>(column.text.size(), static_cast<std::size_t>(wanted->cchTextMax - 1));
        std::memcpy(wanted->pszText, column.text.data(), length);
        wanted->pszText[length] = '\0';
    }
    return TRUE;
}

LRESULT SetColumn(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    const auto* given = reinterpret_cast<const LVCOLUMNA*>(lParam);
    if (given == nullptr || wParam >= state.columns.size())
        return FALSE;
    // The same masked update as on insert.
    ApplyColumn(state.columns[wParam], *given);
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateScrollBars(hWnd, state);
    return TRUE;
}

LRESULT DeleteColumn(HWND hWnd, ListViewState& state, WPARAM wParam)
{
    if (wParam >= state.columns.size())
        return FALSE;
    // Item texts stay as they are. ScrollTo clamps scrollX again because the total width shrank.
    state.columns.erase(state.columns.begin() + static_cast<std::ptrdiff_t>(wParam));
    ScrollTo(hWnd, state, state.topIndex, state.scrollX);
    InvalidateRect(hWnd, nullptr, TRUE);
    return TRUE;
}

int TextWidth(HWND hWnd, const ListViewState& state, const std::string& text)
{
    HDC dc = GetDC(hWnd);
    const HGDIOBJ old = SelectObject(dc, FontOf(state));
    SIZE size{};
    GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(hWnd, dc);
    return size.cx;
}

LRESULT SetColumnWidth(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    if (wParam >= state.columns.size())
        return FALSE;
    ListViewColumn& column = state.columns[wParam];
    // Read as a signed short, so the negative LVSCW_ codes are recognized.
    int width = static_cast<int>(static_cast<short>(LOWORD(lParam)));
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        // As wide as the widest text (and the title).
        width = width == LVSCW_AUTOSIZE_USEHEADER ? TextWidth(hWnd, state, column.text) : 0;
        for (const ListViewItem& item : state.items)
            width = std::max(width, TextWidth(hWnd, state, TextOf(item, column.subItem)));
        width += 2 * kTextMargin;
    }
    column.width = std::max(width, 0);
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateScrollBars(hWnd, state);
    return TRUE;
}

// ---- 4. Items and their texts ------------------------------------------------------------

void StoreText(ListViewItem& item, int subItem, const char* text)
{
    // Stores one text of an item. A negative sub-item is ignored.
    if (subItem < 0)
        return;
    // The texts grow as needed: setting sub-item 3 on an item with one text creates empty texts 1
    // and 2.
    if (item.texts.size() <= static_cast<std::size_t>(subItem))
        item.texts.resize(static_cast<std::size_t>(subItem) + 1);
    item.texts[static_cast<std::size_t>(subItem)] = text != nullptr && text != LPSTR_TEXTCALLBACKA ? text : "";
}

LRESULT InsertItem(HWND hWnd, ListViewState& state, LPARAM lParam)
{
    const auto* given = reinterpret_cast<const LVITEMA*>(lParam);
    // Only the item's own text (sub-item 0) can come with an insert.
    if (given == nullptr || given->iSubItem != 0)
        return -1;
    ListViewItem item;
    StoreText(item, 0, (given->mask & LVIF_TEXT) ? given->pszText : "");
    if (given->mask & LVIF_PARAM)
        item.data = given->lParam;
    // The index is clamped, so a negative one inserts at the front and one past the end appends.
    const int index = std::clamp(given->iItem, 0, Count(state));
    state.items.insert(state.items.begin() + index, item);
    // Moves the mark along with the item it pointed at.
    if (state.selectionMark >= index)
        ++state.selectionMark;
    InvalidateRect(hWnd, nullptr, TRUE);
    UpdateScrollBars(hWnd, state);
    // The state is applied after the notification, and only if the window and the index are still
    // there.
    NotifyItem(hWnd, state, LVN_INSERTITEM, index);
    if ((given->mask & LVIF_STATE) && IsWindow(hWnd) && IsItem(state, static_cast<WPARAM>(index)))
        SetItemState(hWnd, state, index, given->state, given->stateMask);
    return index;
}

LRESULT SetItem(HWND hWnd, ListViewState& state, LPARAM lParam)
{
    const auto* given = reinterpret_cast<const LVITEMA*>(lParam);
    // Sub-item texts can be set here, but the value and the state only through sub-item 0.
    if (given == nullptr || !IsItem(state, static_cast<WPARAM>(given->iItem)) || given->iSubItem < 0)
        return FALSE;
    ListViewItem& item = state.items[static_cast<std::size_t>(given->iItem)];
    if (given->mask & LVIF_TEXT)
        StoreText(item, given->iSubItem, given->pszText);
    if ((given->mask & LVIF_PARAM) && given->iSubItem == 0)
        item.data = given->lParam;
    InvalidateItem(hWnd, state, given->iItem);
    if ((given->mask & LVIF_STATE) && given->iSubItem == 0)
        SetItemState(hWnd, state, given->iItem, given->state, given->stateMask);
    return TRUE;
}

LRESULT CopyText(const std::string& text, LVITEMA& wanted)
{
    // Returns the number of characters copied, or 0 without a usable buffer.
    if (wanted.pszText == nullptr || wanted.cchTextMax <= 0)
        return 0;
    const std::size_t length = std::min<std::size_t>(text.size(), static_cast<std::size_t>(wanted.cchTextMax - 1));
    std::memcpy(wanted.pszText, text.data(), length);
    wanted.pszText[length] = '\0';
    return static_cast<LRESULT>(length);
}

LRESULT GetItem(ListViewState& state, LPARAM lParam)
{
    auto* wanted = reinterpret_cast<LVITEMA*>(lParam);
    if (wanted == nullptr || !IsItem(state, static_cast<WPARAM>(wanted->iItem)))
        return FALSE;
    const ListViewItem& item = state.items[static_cast<std::size_t>(wanted->iItem)];
    if (wanted->mask & LVIF_TEXT)
        CopyText(TextOf(item, wanted->iSubItem), *wanted);
    if (wanted->mask & LVIF_PARAM)
        wanted->lParam = item.data;
    if (wanted->mask & LVIF_STATE)
        wanted->state = item.state & wanted->stateMask;
    return TRUE;
}

LRESULT SetItemText(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    const auto* given = reinterpret_cast<const LVITEMA*>(lParam);
    // Here the item index comes from wParam, and only the sub-item number is read from the struct.
    if (given == nullptr || !IsItem(state, wParam) || given->iSubItem < 0)
        return FALSE;
    StoreText(state.items[wParam], given->iSubItem, given->pszText);
    InvalidateItem(hWnd, state, static_cast<int>(wParam));
    return TRUE;
}

LRESULT GetItemText(ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    auto* wanted = reinterpret_cast<LVITEMA*>(lParam);
    if (wanted == nullptr || !IsItem(state, wParam))
        return 0;
    return CopyText(TextOf(state.items[wParam], wanted->iSubItem), *wanted);
}

LRESULT DeleteItem(HWND hWnd, ListViewState& state, WPARAM wParam)
{
    if (!IsItem(state, wParam))
        return FALSE;
    const int index = static_cast<int>(wParam);
    // The parent is told while the item still exists, so it can read the item's value. The index
    // is checked again afterwards.
    NotifyItem(hWnd, state, LVN_DELETEITEM, index);
    if (!IsItem(state, wParam))
        return FALSE;
    state.items.erase(state.items.begin() + index);
    // Deleting the marked item clears the mark; a mark after it moves up by one.
    if (state.selectionMark == index)
        state.selectionMark = -1;
    else if (state.selectionMark > index)
        --state.selectionMark;
    if (IsWindow(hWnd)) {
        ScrollTo(hWnd, state, state.topIndex, state.scrollX);
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    return TRUE;
}

LRESULT DeleteAllItems(HWND hWnd, ListViewState& state)
{
    // A parent that answers LVN_DELETEALLITEMS with TRUE wants no
    // notification per item.
    if (NotifyItem(hWnd, state, LVN_DELETEALLITEMS, -1) == 0) {
        // The per-item notifications stop once the window is destroyed.
        for (int i = 0; i < Count(state) && IsWindow(hWnd); ++i)
            NotifyItem(hWnd, state, LVN_DELETEITEM, i);
    }
    // The items are cleared whatever the parent answered. topIndex returns to 0, but scrollX is
    // kept.
    state.items.clear();
    state.selectionMark = -1;
    state.topIndex = 0;
    if (IsWindow(hWnd)) {
        UpdateScrollBars(hWnd, state);
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    return TRUE;
}

LRESULT GetNextItem(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    // Searches from after start (-1 starts at item 0) for an item that has every wanted bit; with
    // no state flags, every item matches. LVNI_ABOVE searches backwards from start - 1.
    const int start = static_cast<int>(static_cast<INT_PTR>(wParam));
    const UINT flags = static_cast<UINT>(lParam);
    const UINT wanted = flags & (LVNI_FOCUSED | LVNI_SELECTED);
    auto matches = [&](int i) { return (state.items[static_cast<std::size_t>(i)].state & wanted) == wanted; };
    if (flags & LVNI_ABOVE) {
        for (int i = std::min(start, Count(state)) - 1; i >= 0; --i)
            if (matches(i))
                return i;
        return -1;
    }
    for (int i = std::max(start + 1, 0); i < Count(state); ++i)
        if (matches(i))
            return i;
    return -1;
}

// ---- 5. Finding, sorting, rectangles and hit tests ----------------------------------------

LRESULT FindItem(ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    const auto* find = reinterpret_cast<const LVFINDINFOA*>(lParam);
    if (find == nullptr)
        return -1;
    const int count = Count(state);
    const int start = static_cast<int>(static_cast<INT_PTR>(wParam));
    // Starts after the given index, with -1 meaning item 0.
    const int first = std::max(start + 1, 0);
    // With 10 items and start 6, a search without wrap tries 7..9. With LVFI_WRAP it tries 7..9
    // and then 0..6, so the start item comes last.
    const int steps = (find->flags & LVFI_WRAP) ? count : count - first;
    for (int step = 0; step < steps; ++step) {
        // max keeps the divisor nonzero.
        const int i = (first + step) % std::max(count, 1);
        const ListViewItem& item = state.items[static_cast<std::size_t>(i)];
        if (find->flags & LVFI_PARAM) {
            if (item.data == find->lParam)
                return i;
            continue;
        }
        // A text search without a text ends at once.
        if (find->psz == nullptr)
            return -1;
        const CString text(TextOf(item, 0).c_str());
        const CString wanted(find->psz);
        // Only the item's own text is compared, case-insensitively. LVFI_PARTIAL compares only the
        // leading characters as long as the wanted text.
        const bool match = (find->flags & LVFI_PARTIAL) ? text.Left(wanted.GetLength()).CompareNoCase(wanted) == 0
                                                        : text.CompareNoCase(wanted) == 0;
        if (match)
            return i;
    }
    return -1;
}

LRESULT SortItems(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    // The caller's function compares items by their values, with wParam passed through. A stable
    // sort keeps items that compare equal in their old order.
    const auto compare = reinterpret_cast<PFNLVCOMPARE>(lParam);
    if (compare == nullptr)
        return FALSE;
    // The comparison belongs to the caller; work on a copy so that it sees a
    // stable list whatever it does.
    std::vector<ListViewItem> sorted = state.items;
    std::stable_sort(sorted.begin(), sorted.end(), [&](const ListViewItem& a, const ListViewItem& b) {
        return compare(a.data, b.data, static_cast<LPARAM>(wParam)) < 0;
    });
    // If the comparison destroyed the window, the stored order is left as it was.
    if (!IsWindow(hWnd))
        return FALSE;
    state.items = std::move(sorted);
    InvalidateRect(hWnd, nullptr, TRUE);
    return TRUE;
}

LRESULT GetItemRect(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    // rect->left is read as the kind of rectangle wanted before the rectangle is overwritten.
    auto* rect = reinterpret_cast<RECT*>(lParam);
    if (rect == nullptr || !IsItem(state, wParam))
        return FALSE;
    // LVIR_BOUNDS: the whole row; the label: the first column.
    *rect = rect->left == LVIR_BOUNDS ? RowRect(hWnd, state, static_cast<int>(wParam))
                                      : CellRect(hWnd, state, static_cast<int>(wParam), 0);
    return TRUE;
}

LRESULT GetSubItemRect(HWND hWnd, ListViewState& state, WPARAM wParam, LPARAM lParam)
{
    auto* rect = reinterpret_cast<RECT*>(lParam);
    // rect->top gives the column. With no columns, column 0 is still accepted.
    if (rect == nullptr || !IsItem(state, wParam) || rect->top < 0
        || rect->top >= static_cast<LONG>(std::max<std::size_t>(state.columns.size(), 1)))
        return FALSE;
    const int column = rect->top;
    *rect = column == 0 && rect->left == LVIR_BOUNDS ? RowRect(hWnd, state, static_cast<int>(wParam))
                                                     : CellRect(hWnd, state, static_cast<int>(wParam), column);
    return TRUE;
}

// The item and column under a point (client coordinates); -1 for none.
void HitTest(HWND hWnd, ListViewState& state, LVHITTESTINFO& info)
{
    // Fills info.iItem, iSubItem and flags for the point.
    info.iItem = -1;
    info.iSubItem = -1;
    info.flags = LVHT_NOWHERE;
    const int header = HeaderHeight(hWnd, state);
    // A point in the header band is reported as above the items.
    if (info.pt.y < header) {
        info.flags = LVHT_ABOVE;
        return;
    }
    // Converted to content coordinates so it can be compared with the column edges starting at 0.
    const int x = info.pt.x + state.scrollX;
    int left = 0;
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        if (x >= left && x < left + state.columns[c].width)
            info.iSubItem = static_cast<int>(c);
        left += state.columns[c].width;
    }
    // With header 21, row height 17, topIndex 5 and y 60, the row is 5 + 39/17 = 7.
    const int row = state.topIndex + (info.pt.y - header) / RowHeight(hWnd, state);
    if (row >= Count(state)) {
        info.flags = LVHT_NOWHERE;
        return;
    }
    // A row beyond the last column is reported to the right, with no item.
    if (info.iSubItem < 0) {
        info.flags = LVHT_TORIGHT;
        return;
    }
    info.iItem = row;
    info.flags = LVHT_ONITEMLABEL;
}

// The header column under a point of the header row; -1 for none.
int HeaderColumnAt(HWND hWnd, ListViewState& state, POINT point)
{
    // Only points within the header band count; the x walk matches ColumnLeft.
    if (point.y < 0 || point.y >= HeaderHeight(hWnd, state))
        return -1;
    int left = -state.scrollX;
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        if (point.x >= left && point.x < left + state.columns[c].width)
            return static_cast<int>(c);
        left += state.columns[c].width;
    }
    return -1;
}

// ---- 7. Painting ----------------------------------------------------------------------------

COLORREF Resolve(COLORREF colour, int fallback)
{
    // CLR_NONE is painted with the same system colour as CLR_DEFAULT.
    return colour == CLR_DEFAULT || colour == CLR_NONE ? GetSysColor(fallback) : colour;
}

UINT AlignFlags(int format)
{
    // Maps a column's justification bits to DrawText's alignment flags; anything else is
    // left-aligned.
    switch (format & LVCFMT_JUSTIFYMASK) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
    }
}

void DrawCellText(HDC dc, RECT cell, const std::string& text, int format)
{
    // The margin comes off both sides. A cell narrower than both margins draws no text, and longer
    // texts end in an ellipsis.
    InflateRect(&cell, -kTextMargin, 0);
    if (cell.right > cell.left)
        DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &cell,
                  AlignFlags(format) | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
}

void PaintHeader(HWND hWnd, HDC dc, ListViewState& state)
{
    // Paint draws the header after the rows, so it stays on top of them.
    const int height = HeaderHeight(hWnd, state);
    if (height == 0)
        return;
    const RECT client = Client(hWnd);
    RECT band{0, 0, client.right, height};
    FillRect(dc, &band, GetSysColorBrush(COLOR_BTNFACE));
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    int left = -state.scrollX;
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        RECT cell{left, 0, left + state.columns[c].width, height};
        left = cell.right;
        // Columns outside the client area are skipped, but left still advances past them.
        if (cell.right <= 0 || cell.left >= client.right)
            continue;
        const bool pressed = static_cast<int>(c) == state.pressedColumn;
        DrawEdge(dc, &cell, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
        // The text of a pressed column shifts by one pixel, to look pushed in.
        if (pressed)
            OffsetRect(&cell, 1, 1);
        DrawCellText(dc, cell, state.columns[c].text, state.columns[c].format);
    }
    // The space after the last column gets an empty raised cell.
    if (left < client.right) {
        RECT rest{left, 0, client.right, height};
        DrawEdge(dc, &rest, EDGE_RAISED, BF_RECT);
    }
}

void PaintRow(HWND hWnd, HDC dc, ListViewState& state, int index)
{
    const ListViewItem& item = state.items[static_cast<std::size_t>(index)];
    const bool selected = (item.state & LVIS_SELECTED) != 0;
    // The selection shows only while the list has the focus, or always with LVS_SHOWSELALWAYS.
    // Without the focus it is drawn in the button face colour.
    const bool showSelection = selected && (state.focused || (Style(hWnd) & LVS_SHOWSELALWAYS));
    const bool fullRow = (state.extendedStyle & LVS_EX_FULLROWSELECT) != 0;
    const COLORREF text = Resolve(state.textColour, COLOR_WINDOWTEXT);
    for (std::size_t c = 0; c < state.columns.size(); ++c) {
        const RECT cell = CellRect(hWnd, state, index, static_cast<int>(c));
        // Without LVS_EX_FULLROWSELECT, only the first column's cell is highlighted.
        const bool marked = showSelection && (fullRow || c == 0);
        if (marked) {
            FillRect(dc, &cell, GetSysColorBrush(state.focused ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
            SetTextColor(dc, GetSysColor(state.focused ? COLOR_HIGHLIGHTTEXT : COLOR_BTNTEXT));
        } else {
            SetTextColor(dc, text);
        }
        DrawCellText(dc, cell, TextOf(item, state.columns[c].subItem), state.columns[c].format);
    }
    if (state.focused && (item.state & LVIS_FOCUSED)) {
        // The focus rectangle covers the whole row in full-row mode or when there are no columns,
        // and otherwise the first cell.
        RECT mark = fullRow || state.columns.empty() ? RowRect(hWnd, state, index) : CellRect(hWnd, state, index, 0);
        DrawFocusRect(dc, &mark);
    }
}

void PaintGridLines(HWND hWnd, HDC dc, ListViewState& state)
{
    const RECT client = Client(hWnd);
    const int header = HeaderHeight(hWnd, state);
    // The pen is created and deleted on each paint.
    HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    const HGDIOBJ old = SelectObject(dc, pen);
    const int right = std::min<int>(TotalWidth(state) - state.scrollX, client.right);
    // A line runs along the bottom pixel of each row, down to the client's bottom even below the
    // last item.
    for (int y = header + RowHeight(hWnd, state) - 1; y < client.bottom; y += RowHeight(hWnd, state)) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, right, y);
    }
    int x = -state.scrollX;
    for (const ListViewColumn& column : state.columns) {
        x += column.width;
        // A vertical line runs along the right pixel of each column, from the header down.
        MoveToEx(dc, x - 1, header, nullptr);
        LineTo(dc, x - 1, client.bottom);
    }
    SelectObject(dc, old);
    DeleteObject(pen);
}

void Paint(HWND hWnd, ListViewState& state, HDC given)
{
    PAINTSTRUCT paint{};
    // WM_PRINTCLIENT passes its DC in wParam. Without one, the window is painted through
    // BeginPaint and EndPaint.
    HDC dc = given != nullptr ? given : BeginPaint(hWnd, &paint);
    const int saved = SaveDC(dc);
    const RECT client = Client(hWnd);
    HBRUSH background = CreateSolidBrush(Resolve(state.background, COLOR_WINDOW));
    FillRect(dc, &client, background);
    DeleteObject(background);
    SelectObject(dc, FontOf(state));
    SetBkMode(dc, TRANSPARENT);

    const int header = HeaderHeight(hWnd, state);
    // Rows are clipped below the header, so a row scrolled partly out of view cannot draw over it.
    IntersectClipRect(dc, 0, header, client.right, client.bottom);
    // The +1 takes in the partly shown row at the bottom.
    const int last = std::min(Count(state), state.topIndex + RowsPerPage(hWnd, state) + 1);
    for (int i = state.topIndex; i < last; ++i)
        PaintRow(hWnd, dc, state, i);
    if (state.extendedStyle & LVS_EX_GRIDLINES)
        PaintGridLines(hWnd, dc, state);
    // Restoring the DC also removes the clip, so the header can be drawn at the top.
    RestoreDC(dc, saved);

    const int again = SaveDC(dc);
    SelectObject(dc, FontOf(state));
    SetBkMode(dc, TRANSPARENT);
    PaintHeader(hWnd, dc, state);
    RestoreDC(dc, again);
    if (given == nullptr)
        EndPaint(hWnd, &paint);
}

// ---- 8. Mouse and keys ------------------------------------------------------------------------

void OnButtonDown(HWND hWnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Taking the focus sends NM_SETFOCUS, and the parent may destroy the window, hence the check
    // after it.
    if (GetFocus() != hWnd)
        SetFocus(hWnd);
    if (!IsWindow(hWnd))
        return;
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const int column = HeaderColumnAt(hWnd, state, point);
    if (column >= 0) {
        // Only the left button on a header with sort clicks presses it. Capture makes the release
        // arrive here even outside the window.
        if (message == WM_LBUTTONDOWN && !(Style(hWnd) & LVS_NOSORTHEADER)) {
            state.pressedColumn = column;
            SetCapture(hWnd);
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        return;
    }
    LVHITTESTINFO hit{};
    hit.pt = point;
    HitTest(hWnd, state, hit);
    // Without full-row selection only the first column takes clicks.
    if (hit.iItem >= 0 && hit.iSubItem != 0 && !(state.extendedStyle & LVS_EX_FULLROWSELECT))
        hit.iItem = -1;
    const bool left = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
    if (hit.iItem >= 0) {
        // A double click leaves the selection alone; a right click chooses the item with no
        // modifiers.
        if (message != WM_LBUTTONDBLCLK)
            Choose(hWnd, state, hit.iItem, left && (wParam & MK_SHIFT), left && (wParam & MK_CONTROL), true);
    } else if (left && !(wParam & (MK_SHIFT | MK_CONTROL))) {
        // A plain left click on no item clears every selection but leaves the focus.
        SetItemState(hWnd, state, -1, 0, LVIS_SELECTED);
    }
    if (!IsWindow(hWnd))
        return;
    const UINT code = message == WM_LBUTTONDBLCLK ? NM_DBLCLK : (left ? NM_CLICK : NM_RCLICK);
    // The notification goes out even when no item was hit, with iItem -1 and sub-item 0 at least.
    NotifyActivate(hWnd, state, code, hit.iItem, std::max(hit.iSubItem, 0), point);
}

void OnButtonUp(HWND hWnd, ListViewState& state, LPARAM lParam)
{
    // LVN_COLUMNCLICK goes out only if the button is released over the same column it was pressed
    // on; the column travels in iSubItem.
    const int pressed = state.pressedColumn;
    if (pressed < 0)
        return;
    state.pressedColumn = -1;
    ReleaseCapture();
    InvalidateRect(hWnd, nullptr, FALSE);
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    if (HeaderColumnAt(hWnd, state, point) == pressed)
        NotifyItem(hWnd, state, LVN_COLUMNCLICK, -1, pressed, 0, 0, 0, point);
}

void OnKeyDown(HWND hWnd, ListViewState& state, WPARAM key)
{
    // The parent gets every key, before the list acts on it.
    NMLVKEYDOWN notify{};
    notify.wVKey = static_cast<WORD>(key);
    Notify(hWnd, notify.hdr, LVN_KEYDOWN);
    if (!IsWindow(hWnd))
        return;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (key == VK_RETURN) {
        NMHDR header{};
        Notify(hWnd, header, NM_RETURN);
        return;
    }
    const int count = Count(state);
    if (count == 0)
        return;
    const int focused = FocusedItem(state);
    const int current = focused >= 0 ? focused : 0;
    const int page = RowsPerPage(hWnd, state);
    int next = current;
    switch (key) {
    // With no focused item, Up and Down go to item 0.
    case VK_UP: next = focused < 0 ? 0 : current - 1; break;
    case VK_DOWN: next = focused < 0 ? 0 : current + 1; break;
    case VK_HOME: next = 0; break;
    case VK_END: next = count - 1; break;
    // A page moves by one row less than a page, so the old focused row stays in view: from 15 with
    // a page of 10, PageUp gives 6.
    case VK_PRIOR: next = current - page + 1; break;
    case VK_NEXT: next = current + page - 1; break;
    case VK_SPACE:
        // Only Ctrl+Space toggles the focused item; Space alone does nothing.
        if (control)
            Choose(hWnd, state, current, false, true, true);
        return;
    default:
        return;
    }
    next = std::clamp(next, 0, count - 1);
    // toggle is false, so Ctrl with a move key only moves the focus.
    Choose(hWnd, state, next, shift, control, false);
    if (IsWindow(hWnd))
        EnsureVisible(hWnd, state, next);
}

void OnFocus(HWND hWnd, ListViewState& state, bool gained)
{
    state.focused = gained;
    // The whole window is repainted because the selection colours depend on the focus.
    InvalidateRect(hWnd, nullptr, TRUE);
    NMHDR header{};
    Notify(hWnd, header, gained ? NM_SETFOCUS : NM_KILLFOCUS);
}

// ---- 9. Message groups --------------------------------------------------------------------------

LRESULT ColumnMessage(HWND hWnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LVM_INSERTCOLUMNA: return InsertColumn(hWnd, state, wParam, lParam);
    case LVM_GETCOLUMNA: return GetColumn(state, wParam, lParam);
    case LVM_SETCOLUMNA: return SetColumn(hWnd, state, wParam, lParam);
    case LVM_DELETECOLUMN: return DeleteColumn(hWnd, state, wParam);
    // An out-of-range column reads as width 0.
    case LVM_GETCOLUMNWIDTH: return wParam < state.columns.size() ? state.columns[wParam].width : 0;
    case LVM_SETCOLUMNWIDTH: return SetColumnWidth(hWnd, state, wParam, lParam);
    default: return 0;
    }
}

LRESULT ItemMessage(HWND hWnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LVM_GETITEMCOUNT: return Count(state);
    case LVM_INSERTITEMA: return InsertItem(hWnd, state, lParam);
    case LVM_SETITEMA: return SetItem(hWnd, state, lParam);
    case LVM_GETITEMA: return GetItem(state, lParam);
    case LVM_SETITEMTEXTA: return SetItemText(hWnd, state, wParam, lParam);
    case LVM_GETITEMTEXTA: return GetItemText(state, wParam, lParam);
    case LVM_DELETEITEM: return DeleteItem(hWnd, state, wParam);
    case LVM_DELETEALLITEMS: return DeleteAllItems(hWnd, state);
    case LVM_SETITEMSTATE: {
        const auto* given = reinterpret_cast<const LVITEMA*>(lParam);
        // wParam -1 means every item; any other index must exist.
        if (given == nullptr || (static_cast<INT_PTR>(wParam) != -1 && !IsItem(state, wParam)))
            return FALSE;
        SetItemState(hWnd, state, static_cast<int>(static_cast<INT_PTR>(wParam)), given->state, given->stateMask);
        return TRUE;
    }
    case LVM_GETITEMSTATE:
        // lParam is the mask of the state bits to return.
        return IsItem(state, wParam) ? state.items[wParam].state & static_cast<UINT>(lParam) : 0;
    case LVM_GETNEXTITEM: return GetNextItem(hWnd, state, wParam, lParam);
    case LVM_GETSELECTEDCOUNT:
        return std::count_if(state.items.begin(), state.items.end(),
                             [](const ListViewItem& item) { return (item.state & LVIS_SELECTED) != 0; });
    case LVM_FINDITEMA: return FindItem(state, wParam, lParam);
    case LVM_SORTITEMS: return SortItems(hWnd, state, wParam, lParam);
    case LVM_GETSELECTIONMARK: return state.selectionMark;
    case LVM_SETSELECTIONMARK: {
        const int previous = state.selectionMark;
        // Returns the previous mark.
        state.selectionMark = static_cast<int>(lParam);
        return previous;
    }
    default: return 0;
    }
}

LRESULT ViewMessage(HWND hWnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case LVM_GETITEMRECT: return GetItemRect(hWnd, state, wParam, lParam);
    case LVM_GETSUBITEMRECT: return GetSubItemRect(hWnd, state, wParam, lParam);
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST: {
        auto* info = reinterpret_cast<LVHITTESTINFO*>(lParam);
        if (info == nullptr)
            return -1;
        HitTest(hWnd, state, *info);
        return info->iItem;
    }
    case LVM_ENSUREVISIBLE: EnsureVisible(hWnd, state, static_cast<int>(wParam)); return TRUE;
    case LVM_SCROLL:
        // The vertical amount is given in pixels and turned into whole rows, truncated: 40 pixels
        // at 17 per row scroll 2 rows. The horizontal amount stays in pixels.
        ScrollTo(hWnd, state, state.topIndex + static_cast<int>(lParam) / RowHeight(hWnd, state),
                 state.scrollX + static_cast<int>(static_cast<INT_PTR>(wParam)));
        return TRUE;
    case LVM_GETTOPINDEX: return state.topIndex;
    case LVM_GETCOUNTPERPAGE: return RowsPerPage(hWnd, state);
    case LVM_GETHEADER: return 0;   // the header is drawn by the list itself
    case LVM_GETBKCOLOR: return Resolve(state.background, COLOR_WINDOW);
    case LVM_SETBKCOLOR: state.background = static_cast<COLORREF>(lParam); InvalidateRect(hWnd, nullptr, TRUE); return TRUE;
    case LVM_GETTEXTCOLOR: return Resolve(state.textColour, COLOR_WINDOWTEXT);
    case LVM_SETTEXTCOLOR: state.textColour = static_cast<COLORREF>(lParam); InvalidateRect(hWnd, nullptr, TRUE); return TRUE;
    // Returns the stored value as it is, not resolved to a system colour.
    case LVM_GETTEXTBKCOLOR: return state.textBackground;
    case LVM_SETTEXTBKCOLOR: state.textBackground = static_cast<COLORREF>(lParam); return TRUE;
    case LVM_GETEXTENDEDLISTVIEWSTYLE: return state.extendedStyle;
    case LVM_SETEXTENDEDLISTVIEWSTYLE: {
        const DWORD previous = state.extendedStyle;
        // A zero mask changes every bit. With mask LVS_EX_GRIDLINES, only that bit follows lParam.
        const DWORD mask = wParam != 0 ? static_cast<DWORD>(wParam) : 0xFFFFFFFFu;
        state.extendedStyle = (previous & ~mask) | (static_cast<DWORD>(lParam) & mask);
        InvalidateRect(hWnd, nullptr, TRUE);
        return previous;
    }
    default: return 0;
    }
}

LRESULT WindowMessage(HWND hWnd, ListViewState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT:
    case WM_PRINTCLIENT: Paint(hWnd, state, reinterpret_cast<HDC>(wParam)); return 0;
    // Paint fills the whole background itself, so the erase is skipped.
    case WM_ERASEBKGND: return 1;
    // A new size can change the page and the scroll limits, so they are clamped again.
    case WM_SIZE: ScrollTo(hWnd, state, state.topIndex, state.scrollX); return 0;
    case WM_SETFONT:
        state.font = reinterpret_cast<HFONT>(wParam);
        // Resetting the height makes the next use measure rows with the new font.
        state.rowHeight = 0;
        UpdateScrollBars(hWnd, state);
        // The low word of lParam asks for a redraw.
        if (LOWORD(lParam))
            InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state.font);
    case WM_GETDLGCODE: return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFOCUS: OnFocus(hWnd, state, true); return 0;
    case WM_KILLFOCUS: OnFocus(hWnd, state, false); return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: OnButtonDown(hWnd, state, message, wParam, lParam); return 0;
    case WM_LBUTTONUP: OnButtonUp(hWnd, state, lParam); return 0;
    // If the capture is lost while a header is pressed, the press is dropped without a column
    // click.
    case WM_CAPTURECHANGED:
        if (state.pressedColumn >= 0) {
            state.pressedColumn = -1;
            InvalidateRect(hWnd, nullptr, FALSE);
        }
        return 0;
    case WM_KEYDOWN: OnKeyDown(hWnd, state, wParam); return 0;
    case WM_VSCROLL:
        ScrollTo(hWnd, state, ScrollPosition(hWnd, SB_VERT, wParam, state.topIndex, 1, RowsPerPage(hWnd, state)),
                 state.scrollX);
        return 0;
    case WM_HSCROLL:
        ScrollTo(hWnd, state, state.topIndex,
                 ScrollPosition(hWnd, SB_HORZ, wParam, state.scrollX, 16, std::max<int>(Client(hWnd).right, 16)));
        return 0;
    case WM_MOUSEWHEEL:
        // One notch (WHEEL_DELTA) scrolls 3 rows, and a positive delta scrolls up: -240 moves the
        // top down by 6. Deltas below one notch truncate to no movement.
        ScrollTo(hWnd, state, state.topIndex - GET_WHEEL_DELTA_WPARAM(wParam) / WHEEL_DELTA * kWheelLines,
                 state.scrollX);
        return 0;
    default: return DefWindowProcA(hWnd, message, wParam, lParam);
    }
}
}

LRESULT ListViewProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without its state the window acts as a plain window.
    ListViewState* state = ControlStateOf<ListViewState>(hWnd);
    if (state == nullptr)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    // The column messages are picked by their numeric range; a message in that range without a
    // case in ColumnMessage returns 0.
    if (message >= LVM_GETCOLUMNA && message <= LVM_SETCOLUMNWIDTH)
        return ColumnMessage(hWnd, *state, message, wParam, lParam);
    switch (message) {
    case LVM_GETITEMCOUNT:
    case LVM_INSERTITEMA:
    case LVM_SETITEMA:
    case LVM_GETITEMA:
    case LVM_SETITEMTEXTA:
    case LVM_GETITEMTEXTA:
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS:
    case LVM_SETITEMSTATE:
    case LVM_GETITEMSTATE:
    case LVM_GETNEXTITEM:
    case LVM_GETSELECTEDCOUNT:
    case LVM_FINDITEMA:
    case LVM_SORTITEMS:
    case LVM_GETSELECTIONMARK:
    case LVM_SETSELECTIONMARK:
        return ItemMessage(hWnd, *state, message, wParam, lParam);
    case LVM_GETITEMRECT:
    case LVM_GETSUBITEMRECT:
    case LVM_HITTEST:
    case LVM_SUBITEMHITTEST:
    case LVM_ENSUREVISIBLE:
    case LVM_SCROLL:
    case LVM_GETTOPINDEX:
    case LVM_GETCOUNTPERPAGE:
    case LVM_GETHEADER:
    case LVM_GETBKCOLOR:
    case LVM_SETBKCOLOR:
    case LVM_GETTEXTCOLOR:
    case LVM_SETTEXTCOLOR:
    case LVM_GETTEXTBKCOLOR:
    case LVM_SETTEXTBKCOLOR:
    case LVM_GETEXTENDEDLISTVIEWSTYLE:
    case LVM_SETEXTENDEDLISTVIEWSTYLE:
        return ViewMessage(hWnd, *state, message, wParam, lParam);
    default:
        return WindowMessage(hWnd, *state, message, wParam, lParam);
    }
}
}
