/*
 * Keeps the items of a combo box or a list box and answers either control's item messages through
 * one handler. Each control passes a table that maps every item role to its own CB_ or LB_ message
 * ID and error value. HandleListMessage routes each message to the insert, delete, find and copy
 * helpers. It tells the parent through WM_DELETEITEM before items go, and calls the caller's
 * select callback so the control decides how a choice is shown. Owner-drawn lists without
 * HASSTRINGS keep the pointer given with each item as its value, and they search and return that
 * value instead of a text. The remaining helpers measure and draw owner-drawn items, move the
 * selection by key, and paint plain text rows.
 */
#include "platform/ui/internal/ListItems.h"

#include <algorithm>
#include <cstring>

#include "platform/core/CString.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/internal/StandardControls.h"

namespace vx::ui
{
// Role table for combo boxes, in the order ListMessages declares its fields; the last entry is
// CB_ERR cast to UINT, and handlers cast it back to int so the caller gets the negative error.
const ListMessages kComboMessages{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                                  CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_FINDSTRING,
                                  CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA, CB_SETITEMDATA,
                                  static_cast<UINT>(CB_ERR)};
// The same roles mapped to the list box messages, so HandleListMessage serves both controls with
// one body.
const ListMessages kListBoxMessages{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                                    LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, LB_FINDSTRING,
                                    LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA, LB_SETITEMDATA,
                                    static_cast<UINT>(LB_ERR)};

namespace
{
// Case-insensitive collation through CString; it sets the order of a sorted insert and decides
// exact matches.
int CompareNoCase(const std::string& a, const std::string& b)
{
    return CString(a.c_str()).CollateNoCase(b.c_str());
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    // The prefix is compared with the item's first strlen(prefix) characters: "Apple" against "ap"
    // compares "Ap" with "ap" and matches; a text shorter than the prefix never matches.
    const std::size_t length = std::strlen(prefix);
    if (text.size() < length)
        return false;
    return CString(text.substr(0, length).c_str()).CompareNoCase(prefix) == 0;
}

int FindItemIn(const ItemList& state, WPARAM startAfter, const char* text, bool exact)
{
    // A null text finds nothing.
    if (text == nullptr)
        return -1;
    const int count = static_cast<int>(state.items.size());
    // startAfter is read as signed, so -1 or any index outside the list starts the search at item
    // 0; the search then wraps, and with count 5 and startAfter 2 it tries 3, 4, 0, 1 and finally
    // 2. An empty list runs no step and returns -1.
    int start = static_cast<int>(static_cast<INT_PTR>(startAfter));
    if (start < -1 || start >= count)
        start = -1;
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        const std::string& itemText = state.items[static_cast<std::size_t>(index)].text;
        if (exact ? CompareNoCase(itemText, text) == 0 : StartsWithNoCase(itemText, text))
            return index;
    }
    return -1;
}

// A sorted insert ignores the given index.
int Insert(HWND hWnd, ItemList& state, int index, const char* text, bool sorted)
{
    ListItem item;
    item.text = text != nullptr ? text : "";
    const int count = static_cast<int>(state.items.size());
    if (sorted) {
        index = 0;
        // Compares with <= 0, so an equal text goes after the existing ones: inserting "b" into a,
        // b, c gives index 2.
        while (index < count && CompareNoCase(state.items[static_cast<std::size_t>(index)].text, item.text) <= 0)
            ++index;
    } else if (index < 0 || index > count) {
        // Any negative index appends. An index past the end fails with -1.
        if (index != -1 && index > count)
            return -1;   // LB_ERR / CB_ERR: past the end
        index = count;
    }
    state.items.insert(state.items.begin() + index, item);
    // Shifts a selection at or after the insertion point, so the same item stays selected; -1 (no
    // selection) is never moved.
    if (state.selection >= index)
        ++state.selection;
    // The caret moves only when an item existed before, so the first item of an empty list keeps
    // the caret at 0.
    if (state.caretIndex >= index && state.items.size() > 1)
        ++state.caretIndex;
    InvalidateRect(hWnd, nullptr, TRUE);
    return index;
}

int Delete(HWND hWnd, ItemList& state, WPARAM which)
{
    const auto index = static_cast<std::size_t>(which);
    if (index >= state.items.size())
        return -1;
    state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
    // Deleting the selected item leaves no selection; a selection after it moves up by one.
    if (state.selection == static_cast<int>(index))
        state.selection = -1;
    else if (state.selection > static_cast<int>(index))
        --state.selection;
    if (state.caretIndex > static_cast<int>(index))
        --state.caretIndex;
    // The caret and anchor are clamped into 0..size-1, and to 0 when the list becomes empty.
    state.caretIndex = std::clamp<int>(state.caretIndex, 0, std::max<int>(static_cast<int>(state.items.size()) - 1, 0));
    state.anchorIndex = std::clamp<int>(state.anchorIndex, 0, std::max<int>(static_cast<int>(state.items.size()) - 1, 0));
    InvalidateRect(hWnd, nullptr, TRUE);
    // Returns the number of items left, as the delete messages report it.
    return static_cast<int>(state.items.size());
}

// Writes text.size()+1 bytes, including the terminator, so the buffer must hold that many. Returns
// the length without the terminator, or -1 for a bad index or a null buffer.
LRESULT CopyText(const ItemList& state, WPARAM which, LPARAM buffer)
{
    const auto index = static_cast<std::size_t>(which);
    if (index >= state.items.size() || buffer == 0)
        return -1;
    const std::string& text = state.items[index].text;
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// An owner-drawn list without CBS_/LB_HASSTRINGS keeps only the value each
// item was added with (its item data).
bool KeepsStrings(HWND hWnd, bool combo)
{
    // Lists that are not owner-drawn always keep their texts.
    if (!IsOwnerDrawn(hWnd, combo))
        return true;
    return (GetWindowLongA(hWnd, GWL_STYLE) & (combo ? CBS_HASSTRINGS : LBS_HASSTRINGS)) != 0;
}

// Tells the parent an item with a value goes (WM_DELETEITEM), so it can free
// what the value stands for.
void AnnounceDeletion(HWND hWnd, bool combo, int index, LPARAM data)
{
    HWND parent = GetParent(hWnd);
    // Items whose value is 0, or controls without a parent, send nothing.
    if (data == 0 || parent == nullptr)
        return;
    DELETEITEMSTRUCT gone{};
    gone.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
    gone.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
    gone.itemID = static_cast<UINT>(index);
    gone.hwndItem = hWnd;
    gone.itemData = static_cast<ULONG_PTR>(data);
    SendMessageA(parent, WM_DELETEITEM, gone.CtlID, reinterpret_cast<LPARAM>(&gone));
}
}

int FindItem(const ItemList& list, WPARAM startAfter, const char* text, bool exact)
{
    return FindItemIn(list, startAfter, text, exact);
}

// Returns -2 when the list is empty or the key does not move the selection, so the caller can tell
// it apart from a real index. With selection 3 and count 20, PageDown gives 11; with no selection
// (-1), Down gives 0.
int IndexAfterKey(const ItemList& list, WPARAM key)
{
    const int count = list.Count();
    if (count == 0)
        return -2;
    const int index = list.selection;
    switch (key) {
    case VK_UP: case VK_LEFT: return index <= 0 ? 0 : index - 1;
    case VK_DOWN: case VK_RIGHT: return index < 0 ? 0 : std::min(index + 1, count - 1);
    case VK_HOME: return 0;
    case VK_END: return count - 1;
    case VK_PRIOR: return std::max(index - 8, 0);
    case VK_NEXT: return std::min(std::max(index, 0) + 8, count - 1);
    default: return -2;
    }
}

bool IsOwnerDrawn(HWND hWnd, bool combo)
{
    // Either the fixed or the variable owner-draw style counts.
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    return combo ? (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0
                 : (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// With no parent the fallback height is used.
int MeasureOwnerItem(HWND hWnd, bool combo, UINT itemId, int fallback)
{
    HWND parent = GetParent(hWnd);
    if (parent == nullptr)
        return fallback;
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
    measure.itemID = itemId;
    RECT client{};
    GetClientRect(hWnd, &client);
    measure.itemWidth = static_cast<UINT>(std::max<LONG>(client.right - client.left, 0));
    // The fallback is preset as the height, so a parent that leaves the struct alone keeps it. A
    // reply is taken only between 1 and 2047.
    measure.itemHeight = static_cast<UINT>(fallback);
    SendMessageA(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    return measure.itemHeight > 0 && measure.itemHeight < 2048 ? static_cast<int>(measure.itemHeight) : fallback;
}

void DrawOwnerItem(HWND control, bool combo, HDC dc, int itemId, const RECT& rect, UINT itemState, LPARAM data)
{
    HWND parent = GetParent(control);
    if (parent == nullptr)
        return;
    DRAWITEMSTRUCT draw{};
    draw.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    draw.itemID = static_cast<UINT>(itemId);
    draw.itemAction = ODA_DRAWENTIRE;
    // The disabled flag is added here from the window, so callers pass only the selection and
    // focus bits.
    draw.itemState = itemState | (IsWindowEnabled(control) ? 0u : ODS_DISABLED);
    draw.hwndItem = control;
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = static_cast<ULONG_PTR>(data);
    // Saving and restoring the DC undoes whatever the parent selects into it while drawing.
    const int saved = SaveDC(dc);
    SendMessageA(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    RestoreDC(dc, saved);
}

void AnnounceAllDeletions(HWND hWnd, bool combo, const ItemList& list)
{
    // A copy: the parent may look at the list while it is told.
    const std::vector<ListItem> items = list.items;
    // Stops as soon as a parent's handler destroys the control.
    for (std::size_t i = 0; i < items.size() && IsWindow(hWnd); ++i)
        AnnounceDeletion(hWnd, combo, static_cast<int>(i), items[i].data);
}

// The caller must end painting with EndPaint and the same PAINTSTRUCT. Text turns gray while the
// window is disabled.
HDC BeginListPaint(HWND hWnd, UINT colourMessage, PAINTSTRUCT& paint, RECT& client)
{
    HDC dc = BeginPaint(hWnd, &paint);
    GetClientRect(hWnd, &client);
    PaintControlBackground(hWnd, dc, client, colourMessage, COLOR_WINDOW);
    SetTextColor(dc, GetSysColor(IsWindowEnabled(hWnd) ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    return dc;
}

// Scrolls the least needed to show index. With top 0, 5 rows and index 7, top becomes 3. The
// result is clamped so the last page is full: count 6 and rows 5 allow top 0 or 1 only.
int TopShowing(int top, int index, int rows, int count)
{
    if (index >= 0 && index < top)
        top = index;
    else if (index >= top + rows)
        top = index - rows + 1;
    return std::clamp(top, 0, std::max(count - rows, 0));
}

void DrawTextRow(HDC dc, const RECT& row, const std::string& text, bool marked, COLORREF textColour)
{
    if (marked)
        FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, marked ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
    RECT area = row;
    // A 2-pixel inset keeps the text off the row's left edge.
    area.left += 2;
    DrawTextA(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

bool HandleListMessage(HWND hWnd, ItemList& state, const ListMessages& ids, bool sorted, bool combo,
                       const std::function<void(int)>& select, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result)
{
    // Read on every message, so a style change applies at once.
    const bool strings = KeepsStrings(hWnd, combo);
    if (message == ids.add || message == ids.insert) {
        // An add passes -1 so the item is appended, or placed by sort order; an insert reads
        // wParam as signed.
        const int at = message == ids.add ? -1 : static_cast<int>(static_cast<INT_PTR>(wParam));
        // Without strings the pointer is the item's value, not a text; such
        // lists keep the order items come in.
        result = Insert(hWnd, state, at, strings ? reinterpret_cast<const char*>(lParam) : "",
                        message == ids.add && sorted && strings);
        // Without strings, lParam is stored as the new item's value.
        if (!strings && result >= 0)
            state.items[static_cast<std::size_t>(result)].data = lParam;
    } else if (message == ids.remove) {
        const auto index = static_cast<std::size_t>(wParam);
        // The parent hears of the deletion before the item leaves, while its value can still be
        // read.
        if (index < state.items.size())
            AnnounceDeletion(hWnd, combo, static_cast<int>(index), state.items[index].data);
        // The parent may have destroyed the list meanwhile: then nothing more goes.
        result = IsWindow(hWnd) ? Delete(hWnd, state, wParam) : static_cast<LRESULT>(static_cast<int>(ids.error));
    } else if (message == ids.reset) {
        AnnounceAllDeletions(hWnd, combo, state);
        // If the parent destroyed the control meanwhile, the stored items are not touched.
        if (!IsWindow(hWnd))
            return true;
        state.items.clear();
        state.selection = -1;
        InvalidateRect(hWnd, nullptr, TRUE);
        result = 0;
    } else if (message == ids.count) {
        result = static_cast<LRESULT>(state.items.size());
    } else if (message == ids.getSel) {
        result = state.selection;
    } else if (message == ids.setSel) {
        const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
        // An index out of range clears the selection and returns the error value; for -1 that is
        // how the selection is cleared.
        if (index < 0 || index >= static_cast<int>(state.items.size())) {
            select(-1);
            result = static_cast<LRESULT>(static_cast<int>(ids.error));
        } else {
            select(index);
            result = index;
        }
    } else if (message == ids.getText) {
        const auto index = static_cast<std::size_t>(wParam);
        if (!strings) {
            // The value stands in for the text.
            if (index >= state.items.size() || lParam == 0)
                result = static_cast<LRESULT>(static_cast<int>(ids.error));
            else {
                // Copies the raw value into the caller's buffer and reports its size as the
                // length.
                std::memcpy(reinterpret_cast<void*>(lParam), &state.items[index].data, sizeof(LPARAM));
                result = sizeof(LPARAM);
            }
        } else {
            result = CopyText(state, wParam, lParam);
        }
    } else if (message == ids.getTextLength) {
        const auto index = static_cast<std::size_t>(wParam);
        // The length is the text's length, or the value's size when the list keeps no texts.
        result = index >= state.items.size() ? static_cast<LRESULT>(static_cast<int>(ids.error))
                 : strings                   ? static_cast<LRESULT>(state.items[index].text.size())
                                             : static_cast<LRESULT>(sizeof(LPARAM));
    } else if (!strings && (message == ids.find || message == ids.findExact || message == ids.select)) {
        // Without strings an item is found by its value.
        const int count = static_cast<int>(state.items.size());
        // The same wrapping walk as FindItemIn, but it matches items by value. The select message
        // then also selects the item it found.
        int start = static_cast<int>(static_cast<INT_PTR>(wParam));
        if (start < -1 || start >= count)
            start = -1;
        int found = -1;
        for (int step = 1; step <= count && found < 0; ++step) {
            const int index = (start + step) % count;
            if (state.items[static_cast<std::size_t>(index)].data == lParam)
                found = index;
        }
        if (message == ids.select && found >= 0)
            select(found);
        result = found >= 0 ? found : static_cast<LRESULT>(static_cast<int>(ids.error));
    } else if (message == ids.find || message == ids.findExact) {
        // lParam is read as the text to look for.
        result = FindItemIn(state, wParam, reinterpret_cast<const char*>(lParam), message == ids.findExact);
    } else if (message == ids.select) {
        // Selecting by string uses the prefix match, as the find message does.
        const int index = FindItemIn(state, wParam, reinterpret_cast<const char*>(lParam), false);
        if (index >= 0)
            select(index);
        result = index;
    } else if (message == ids.getData) {
        const auto index = static_cast<std::size_t>(wParam);
        // A bad index returns the error value. A stored value can itself equal that value.
        result = index < state.items.size() ? state.items[index].data : static_cast<LRESULT>(static_cast<int>(ids.error));
    } else if (message == ids.setData) {
        const auto index = static_cast<std::size_t>(wParam);
        if (index >= state.items.size()) {
            result = static_cast<LRESULT>(static_cast<int>(ids.error));
        } else {
            state.items[index].data = lParam;
            result = 0;
        }
    } else {
        return false;
    }
    return true;
}
}
