/*
 * Implements the window procedures of two list controls that share one per-window ListState, kept
 * in a static map keyed by window handle. Each procedure first hands the message to HandleList,
 * which answers the item messages common to both through a table of that class's message numbers.
 * Only messages HandleList leaves unhandled reach the class's own switch and then DefWindowProcA.
 * The helpers keep the selection index in step with the item vector and repaint through
 * InvalidateRect, with drawing done later by PaintList.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gfx/Gdi.h"
#include "platform/gfx/GdiConstants.h"
#include "platform/gfx/SysColors.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/StandardControls.h"
#include "platform/ui/WindowApi.h"

// "COMBOBOX" and "LISTBOX": an item list (text and item data) with a
// selection. Sorted lists insert in order without case. Keyboard: Up/Down
// (and Home/End) move the selection and tell the parent; a click selects the
// item under the mouse in a list box. The drop-down list and the full
// drawing come with the drawn controls.

namespace vx::ui
{
namespace
{
// One entry: its shown text and the caller's LPARAM, which is stored and returned but never
// interpreted here.
struct Item
{
    std::string text;
    LPARAM data = 0;
};

struct ListState
{
    std::vector<Item> items;
    // Index into items, or -1 for none; every insert and delete shifts or clears it so it keeps
    // naming the same item.
    int selection = -1;
    std::string editText;      // combo boxes with an edit part
    // Maximum edit text length; 0 means no limit.
    int limit = 0;
    bool dropped = false;
    // Row height in pixels, used for painting, hit testing and the closed combo height; the set
    // messages clamp it to at least 1.
    int itemHeight = 16;
    int topIndex = 0;
    int droppedHeight = 0;     // combo boxes: the height given for the open list
    bool listScrolls = false;  // combo boxes: WS_VSCROLL belongs to the open list
};

// operator[] on this map creates a default state for any window that sends a message, and
// WM_NCDESTROY erases it.
std::map<HWND, ListState>& States()
{
    static std::map<HWND, ListState> states;
    return states;
}

int CompareNoCase(const std::string& a, const std::string& b)
{
    return CString(a.c_str()).CollateNoCase(b.c_str());
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    if (text.size() < length)
        return false;
    return CString(text.substr(0, length).c_str()).CompareNoCase(prefix) == 0;
}

// The first item after `startAfter` (wrapping) that begins with / equals the text.
int Find(const ListState& state, WPARAM startAfter, const char* text, bool exact)
{
    if (text == nullptr)
        return -1;
    const int count = static_cast<int>(state.items.size());
    // startAfter arrives as a WPARAM, so -1 is passed as its all-ones value and turned back into
    // -1 here. Any value outside -1..count-1 also restarts the search at item 0.
    int start = static_cast<int>(static_cast<INT_PTR>(startAfter));
    if (start < -1 || start >= count)
        start = -1;
    for (int step = 1; step <= count; ++step) {
        // Steps 1..count visit each item once, starting just after start and wrapping: with 5
        // items and start 3 the order is 4, 0, 1, 2, 3. An empty list runs no steps, so there is
        // no modulo by zero.
        const int index = (start + step) % count;
        const std::string& itemText = state.items[static_cast<std::size_t>(index)].text;
        if (exact ? CompareNoCase(itemText, text) == 0 : StartsWithNoCase(itemText, text))
            return index;
    }
    return -1;
}

int Insert(HWND hWnd, ListState& state, int index, const char* text, bool sorted)
{
    Item item;
    item.text = text != nullptr ? text : "";
    const int count = static_cast<int>(state.items.size());
    if (sorted) {
        // A sorted list ignores the requested index and inserts after the last item that compares
        // less than or equal, so equal texts keep their insertion order. Adding "banana" to
        // "apple", "Cherry" gives index 1.
        index = 0;
        while (index < count && CompareNoCase(state.items[static_cast<std::size_t>(index)].text, item.text) <= 0)
            ++index;
    } else if (index < 0 || index > count) {
        // Negative indexes append; only an index past the end fails.
        if (index != -1 && index > count)
            return -1;   // LB_ERR / CB_ERR: past the end
        index = count;
    }
    state.items.insert(state.items.begin() + index, item);
    // An item inserted at or before the selection pushes the selection down one, so it stays on
    // the same item.
    if (state.selection >= index)
        ++state.selection;
    InvalidateRect(hWnd, nullptr, TRUE);
    return index;
}

int Delete(HWND hWnd, ListState& state, WPARAM which)
{
    // A WPARAM of -1 becomes the largest size_t and fails the bound check.
    const auto index = static_cast<std::size_t>(which);
    if (index >= state.items.size())
        return -1;
    state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
    // Deleting the selected item clears the selection, and deleting one above it moves the
    // selection up by one. The result is the new item count.
    if (state.selection == static_cast<int>(index))
        state.selection = -1;
    else if (state.selection > static_cast<int>(index))
        --state.selection;
    InvalidateRect(hWnd, nullptr, TRUE);
    return static_cast<int>(state.items.size());
}

LRESULT CopyText(const ListState& state, WPARAM which, LPARAM buffer)
{
    const auto index = static_cast<std::size_t>(which);
    if (index >= state.items.size() || buffer == 0)
        return -1;
    const std::string& text = state.items[index].text;
    // Copies the text with its terminator, so the caller's buffer must hold the length plus one
    // byte. The result excludes the terminator.
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

bool HasEdit(HWND hWnd)
{
    // The low two style bits pick the combo kind, and every kind except the drop-down list counts
    // as having an edit part.
    return (GetWindowLongA(hWnd, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST;
}

void SelectComboItem(HWND hWnd, ListState& state, int index)
{
    // The edit text follows the chosen item and is cleared for -1; WM_GETTEXT and painting then
    // show it.
    state.selection = index;
    if (index >= 0 && index < static_cast<int>(state.items.size()))
        state.editText = state.items[static_cast<std::size_t>(index)].text;
    else if (index < 0)
        state.editText.clear();
    InvalidateRect(hWnd, nullptr, TRUE);
}

void PaintList(HWND hWnd, bool combo)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    HWND parent = GetParent(hWnd);
    // The parent may supply a background brush through the colour message. Without a parent or a
    // brush, the system window colour is used.
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageA(parent, combo ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX,
                                                                reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hWnd)))
                        : nullptr;
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    if (HFONT font = ControlFont(hWnd))
        SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const ListState& state = States()[hWnd];
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    if (combo) {
        // The closed box is a sunken field with the arrow button inside.
        DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        RECT button{client.right - 16, client.top, client.right, client.bottom};
        DrawFrameControl(dc, &button, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | (enabled ? 0u : DFCS_INACTIVE));
        RECT text{client.left + 2, client.top, button.left - 1, client.bottom};
        // Combos with an edit part, or with no selection, show the edit text; a drop-down list
        // shows the selected item's text.
        const std::string& shown = HasEdit(hWnd) || state.selection < 0 ? state.editText
                                  : state.items[static_cast<std::size_t>(state.selection)].text;
        DrawTextA(dc, shown.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    } else {
        int y = 0;
        // Rows start at topIndex (negatives read as 0) and stop once a row would begin below the
        // client area. With 16-pixel rows and a 50-pixel client, rows start at 0, 16, 32 and 48,
        // and the last one is clipped.
        for (std::size_t i = static_cast<std::size_t>(std::max(state.topIndex, 0)); i < state.items.size() && y < client.bottom; ++i) {
            RECT row{client.left, y, client.right, y + state.itemHeight};
            if (static_cast<int>(i) == state.selection) {
                FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
                SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            } else {
                // The colour is reset on every row because the highlighted row changes it.
                SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            }
            RECT text = row;
            text.left += 2;
            DrawTextA(dc, state.items[i].text.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
            y += state.itemHeight;
        }
    }
    EndPaint(hWnd, &paint);
}

// Keys shared by both: Up/Down/Home/End/PageUp/PageDown move the selection.
bool MoveSelection(HWND hWnd, ListState& state, WPARAM key, bool combo)
{
    const int count = static_cast<int>(state.items.size());
    if (count == 0)
        return false;
    int index = state.selection;
    switch (key) {
    // With no selection, both Up and Down go to item 0, and every move clamps to the ends. Page
    // keys move 8 items: with 20 items and selection 15, Page Down gives min(23, 19) = 19.
    case VK_UP: case VK_LEFT: index = index <= 0 ? 0 : index - 1; break;
    case VK_DOWN: case VK_RIGHT: index = index < 0 ? 0 : std::min(index + 1, count - 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = count - 1; break;
    case VK_PRIOR: index = std::max(index - 8, 0); break;
    case VK_NEXT: index = std::min(std::max(index, 0) + 8, count - 1); break;
    default: return false;
    }
    // A recognised key that leaves the selection in place still counts as handled but sends no
    // notification. A result of false, for an empty list or another key, lets the caller pass the
    // key on.
    if (index == state.selection)
        return true;
    if (combo) {
        SelectComboItem(hWnd, state, index);
        NotifyParent(hWnd, CBN_SELCHANGE);
    } else {
        state.selection = index;
        InvalidateRect(hWnd, nullptr, TRUE);
        if (GetWindowLongA(hWnd, GWL_STYLE) & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_SELCHANGE);
    }
    return true;
}

// Messages both classes answer the same way (the CB_ and LB_ numbers differ).
struct ListMessages
{
    // The message numbers one class uses for each shared operation, plus its error value.
    UINT add, insert, remove, reset, count, getSel, setSel, getText, getTextLength, find, findExact, select,
        getData, setData, error;
};

// The error code is stored as UINT and cast back through int wherever it is returned, so the
// LRESULT is -1 rather than a large positive value.
constexpr ListMessages kCombo{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                              CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_FINDSTRING,
                              CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA, CB_SETITEMDATA,
                              static_cast<UINT>(CB_ERR)};
constexpr ListMessages kList{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                             LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, LB_FINDSTRING,
                             LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA, LB_SETITEMDATA,
                             static_cast<UINT>(LB_ERR)};

bool HandleList(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, const ListMessages& ids, bool sorted,
                bool combo, LRESULT& result)
{
    // The entry is created here if needed, so every message, handled or not, has a state object.
    ListState& state = States()[hWnd];
    // Selecting in a combo also rewrites the edit text, while selecting in a list only repaints.
    // Neither path notifies the parent.
    const auto select = [&](int index) {
        if (combo)
            SelectComboItem(hWnd, state, index);
        else {
            state.selection = index;
            InvalidateRect(hWnd, nullptr, TRUE);
        }
    };
    if (message == ids.add) {
        result = Insert(hWnd, state, -1, reinterpret_cast<const char*>(lParam), sorted);
    } else if (message == ids.insert) {
        // An explicit insert never sorts, even in a sorted list.
        result = Insert(hWnd, state, static_cast<int>(static_cast<INT_PTR>(wParam)), reinterpret_cast<const char*>(lParam), false);
    } else if (message == ids.remove) {
        result = Delete(hWnd, state, wParam);
    } else if (message == ids.reset) {
        state.items.clear();
        state.selection = -1;
        if (combo)
            state.editText.clear();
        InvalidateRect(hWnd, nullptr, TRUE);
        result = 0;
    } else if (message == ids.count) {
        result = static_cast<LRESULT>(state.items.size());
    } else if (message == ids.getSel) {
        result = state.selection;
    } else if (message == ids.setSel) {
        const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
        // An out-of-range index, including -1, clears the selection and returns the error code.
        if (index < 0 || index >= static_cast<int>(state.items.size())) {
            select(-1);
            result = static_cast<LRESULT>(static_cast<int>(ids.error));
        } else {
            select(index);
            result = index;
        }
    } else if (message == ids.getText) {
        result = CopyText(state, wParam, lParam);
    } else if (message == ids.getTextLength) {
        const auto index = static_cast<std::size_t>(wParam);
        result = index < state.items.size() ? static_cast<LRESULT>(state.items[index].text.size())
                                            : static_cast<LRESULT>(static_cast<int>(ids.error));
    } else if (message == ids.find || message == ids.findExact) {
        result = Find(state, wParam, reinterpret_cast<const char*>(lParam), message == ids.findExact);
    } else if (message == ids.select) {
        // Uses the same wrapping prefix search as find. When nothing matches, the selection is
        // left unchanged and the result is -1.
        const int index = Find(state, wParam, reinterpret_cast<const char*>(lParam), false);
        if (index >= 0)
            select(index);
        result = index;
    } else if (message == ids.getData) {
        const auto index = static_cast<std::size_t>(wParam);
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

LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Read before HandleList, which needs the sort bit; WM_CREATE also works from this copy, taken
    // before the scroll bits are stripped.
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    LRESULT result = 0;
    if (HandleList(hWnd, message, wParam, lParam, kCombo, (style & CBS_SORT) != 0, true, result))
        return result;
    ListState& state = States()[hWnd];
    switch (message) {
    case WM_CREATE: {
        // The height a combo box is made with includes its open list; the
        // closed box is one line high and shows no scroll bar of its own.
        RECT window{};
        GetWindowRect(hWnd, &window);
        const int height = window.bottom - window.top;
        // The height given at creation covers the open list too: made 150 high with 16-pixel
        // items, the closed box is 22 high and droppedHeight becomes 128.
        const int closed = state.itemHeight + 6;
        state.listScrolls = (style & WS_VSCROLL) != 0;
        if (style & (WS_VSCROLL | WS_HSCROLL))
            SetWindowLongA(hWnd, GWL_STYLE, style & ~static_cast<LONG>(WS_VSCROLL | WS_HSCROLL));
        if (height > closed) {
            state.droppedHeight = height - closed;
            // SWP_FRAMECHANGED makes the frame be recomputed without the scroll bars just removed
            // from the style.
            SetWindowPos(hWnd, nullptr, 0, 0, window.right - window.left, closed,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        } else if (style & (WS_VSCROLL | WS_HSCROLL)) {
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        break;
    }
    case WM_NCDESTROY:
        // Removes the window's state and font record, then falls through to DefWindowProcA.
        States().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (HasEdit(hWnd) ? DLGC_HASSETSEL : 0);
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        const std::string& text = state.editText;
        // The copy is cut to wParam - 1 characters and always terminated: a 4-byte buffer and the
        // text "Hello" give "Hel" and a result of 3.
        const std::size_t count = std::min<std::size_t>(text.size(), wParam - 1);
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
        return static_cast<LRESULT>(count);
    }
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(state.editText.size());
    case WM_SETTEXT: {
        const char* text = reinterpret_cast<const char*>(lParam);
        if (!HasEdit(hWnd)) {
            // A list-only box shows items only: the text must name one.
            const int index = Find(state, static_cast<WPARAM>(-1), text ? text : "", true);
            if (index < 0)
                return CB_ERR;
            SelectComboItem(hWnd, state, index);
            return TRUE;
        }
        state.editText = text != nullptr ? text : "";
        // Any text is accepted here, and the selection becomes the exactly matching item or -1.
        state.selection = Find(state, static_cast<WPARAM>(-1), state.editText.c_str(), true);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case WM_PAINT:
        PaintList(hWnd, true);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        // F4, or Alt with Up or Down (a negative GetKeyState means held), toggles the list by
        // sending CB_SHOWDROPDOWN, so the parent gets CBN_DROPDOWN or CBN_CLOSEUP from that
        // handler.
        if (wParam == VK_F4 || ((wParam == VK_UP || wParam == VK_DOWN) && GetKeyState(VK_MENU) < 0)) {
            SendMessageA(hWnd, CB_SHOWDROPDOWN, !state.dropped, 0);
            return 0;
        }
        if (MoveSelection(hWnd, state, wParam, true))
            return 0;
        break;
    case WM_CHAR:
        if (!HasEdit(hWnd) && wParam >= 0x20) {
            // Typing in a list-only box selects the next item with that letter.
            const char prefix[2] = {static_cast<char>(wParam), '\0'};
            // The search begins after the current selection, so pressing the same letter again
            // cycles through the items starting with it. Characters below 0x20 are ignored.
            const int index = Find(state, static_cast<WPARAM>(state.selection), prefix, false);
            if (index >= 0 && index != state.selection) {
                SelectComboItem(hWnd, state, index);
                NotifyParent(hWnd, CBN_SELCHANGE);
            }
            return 0;
        }
        // Printable characters are appended at the end of the text until the limit is reached.
        // Each one sends the update notification, then the change notification.
        if (HasEdit(hWnd) && wParam >= 0x20 && (state.limit == 0 || static_cast<int>(state.editText.size()) < state.limit)) {
            state.editText += static_cast<char>(wParam);
            InvalidateRect(hWnd, nullptr, TRUE);
            NotifyParent(hWnd, CBN_EDITUPDATE);
            NotifyParent(hWnd, CBN_EDITCHANGE);
            return 0;
        }
        if (HasEdit(hWnd) && wParam == '\b' && !state.editText.empty()) {
            state.editText.pop_back();
            InvalidateRect(hWnd, nullptr, TRUE);
            NotifyParent(hWnd, CBN_EDITCHANGE);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
        if (GetFocus() != hWnd)
            SetFocus(hWnd);
        SendMessageA(hWnd, CB_SHOWDROPDOWN, !state.dropped, 0);
        return 0;
    case WM_SETFOCUS:
        NotifyParent(hWnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // An open list is closed first, so the parent sees CBN_CLOSEUP before CBN_KILLFOCUS.
        if (state.dropped)
            SendMessageA(hWnd, CB_SHOWDROPDOWN, FALSE, 0);
        NotifyParent(hWnd, CBN_KILLFOCUS);
        return 0;
    case CB_SHOWDROPDOWN: {
        const bool show = wParam != 0;
        // Asking for the current state again changes nothing and sends no notification.
        if (show == state.dropped)
            return TRUE;
        state.dropped = show;
        NotifyParent(hWnd, show ? CBN_DROPDOWN : CBN_CLOSEUP);
        return TRUE;
    }
    case CB_GETDROPPEDSTATE:
        return state.dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
        state.limit = static_cast<int>(wParam);
        return TRUE;
    case CB_SETITEMHEIGHT:
        // The height comes from lParam; wParam is not examined, and values below 1 become 1.
        state.itemHeight = std::max<int>(static_cast<int>(lParam), 1);
        return 0;
    case CB_GETITEMHEIGHT:
        return state.itemHeight;
    case CB_GETEDITSEL:
        // Reports the whole edit text as selected: 0 in the low word and the length in the high
        // word.
        return MAKELRESULT(0, state.editText.size());
    case CB_SETEDITSEL:
        return HasEdit(hWnd) ? TRUE : CB_ERR;
    case CB_GETTOPINDEX:
        return state.topIndex;
    case CB_SETTOPINDEX:
        state.topIndex = static_cast<int>(wParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}

LRESULT ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    LRESULT result = 0;
    if (HandleList(hWnd, message, wParam, lParam, kList, (style & LBS_SORT) != 0, false, result))
        return result;
    ListState& state = States()[hWnd];
    switch (message) {
    case WM_NCDESTROY:
        States().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_PAINT:
        PaintList(hWnd, false);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN:
        if (MoveSelection(hWnd, state, wParam, false))
            return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (GetFocus() != hWnd)
            SetFocus(hWnd);
        // The clicked row is topIndex plus the y offset divided by the row height: topIndex 3,
        // 16-pixel rows and y = 40 give item 5. Clicks below the last item take focus but select
        // nothing.
        const int index = state.topIndex + GET_Y_LPARAM(lParam) / std::max(state.itemHeight, 1);
        if (index >= 0 && index < static_cast<int>(state.items.size())) {
            const bool changed = index != state.selection;
            state.selection = index;
            InvalidateRect(hWnd, nullptr, TRUE);
            // With LBS_NOTIFY, a double click sends LBN_SELCHANGE first if the item changed, then
            // LBN_DBLCLK.
            if ((style & LBS_NOTIFY) && changed)
                NotifyParent(hWnd, LBN_SELCHANGE);
            if ((style & LBS_NOTIFY) && message == WM_LBUTTONDBLCLK)
                NotifyParent(hWnd, LBN_DBLCLK);
        }
        return 0;
    }
    case WM_SETFOCUS:
        if (style & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (style & LBS_NOTIFY)
            NotifyParent(hWnd, LBN_KILLFOCUS);
        return 0;
    case LB_SETITEMHEIGHT:
        state.itemHeight = std::max<int>(static_cast<int>(lParam), 1);
        return 0;
    case LB_GETITEMHEIGHT:
        return state.itemHeight;
    case LB_GETTOPINDEX:
        return state.topIndex;
    case LB_SETTOPINDEX:
        // Clamped to 0..count-1; an empty list gives 0.
        state.topIndex = std::clamp<int>(static_cast<int>(wParam), 0, std::max<int>(static_cast<int>(state.items.size()) - 1, 0));
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case LB_GETSEL:
        // Only one item can be selected, so this compares against the single selection and the
        // count is 0 or 1.
        return static_cast<int>(wParam) == state.selection ? 1 : 0;
    case LB_GETSELCOUNT:
        return state.selection >= 0 ? 1 : 0;
    case LB_ITEMFROMPOINT:
        // Computed like a click, with no check against the item count.
        return state.topIndex + GET_Y_LPARAM(lParam) / std::max(state.itemHeight, 1);
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
