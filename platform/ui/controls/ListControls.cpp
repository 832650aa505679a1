/*
 * Implements the "COMBOBOX" and "LISTBOX" window classes, keeping each control's items and
 * selection in a ListState stored in a process-wide map keyed by window handle. Each class's
 * window procedure first passes the message to HandleList, which answers the messages both classes
 * share through a table of message numbers per class, and then handles its own messages. PaintList
 * draws the list box, the closed combo box and the simple combo box. A combo's open list is a
 * separate popup whose procedure finds its combo through DropListOwners and works on that combo's
 * state. Parent notifications can run code that destroys the control, so handlers check IsWindow
 * and look the state up again after sending.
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
#include "platform/ui/internal/ControlSubclass.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/ScrollApi.h"
#include "platform/ui/internal/StandardControls.h"
#include "platform/ui/WindowApi.h"

// "COMBOBOX" and "LISTBOX": an item list (text and item data) with a
// selection. Sorted lists insert in order without case. Keyboard: Up/Down
// (and Home/End) move the selection and tell the parent; a click selects the
// item under the mouse in a list box. A combo box opens its list as a popup
// window ("ComboLBox") below itself; the popup holds the mouse while it is
// open and the combo box keeps the focus and the keyboard. A combo box with
// an edit part (CBS_DROPDOWN, CBS_SIMPLE) has a real EDIT child (id 1001) that
// takes the focus and the typing; the keys of the list reach the box.

namespace vx::ui
{
namespace
{
// One entry of either control; in an owner-drawn list without HASSTRINGS the text stays empty and
// the value the item was added with is kept in data.
struct Item
{
    std::string text;
    // The item data set by the SETITEMDATA messages, or the added value itself when no strings are
    // kept; AnnounceDeletion reports an item only when this is nonzero.
    LPARAM data = 0;
    bool selected = false;   // list boxes with several selected items
};

// Everything one control instance holds, shared by both classes, with some fields used only by one
// of them. An entry is created by the first States()[hWnd] lookup and lives until WM_NCDESTROY
// erases it.
struct ListState
{
    std::vector<Item> items;
    // -1 means no item is selected; Insert and Delete adjust it so that it keeps naming the same
    // item.
    int selection = -1;
    // Every combo box also answers WM_GETTEXT from this, and SelectComboItem copies the chosen
    // item's text here.
    std::string editText;      // combo boxes with an edit part
    // Set by CB_LIMITTEXT; 0 means typing has no limit. Only the typing path without an EDIT child
    // checks it.
    int limit = 0;
    // CB_SHOWDROPDOWN sets this before it sends CBN_DROPDOWN, so it can be true for a moment while
    // dropList is still null.
    bool dropped = false;
    // The height of every row in pixels; the setters keep it at least 1, and each division still
    // guards with std::max(itemHeight, 1).
    int itemHeight = 16;
    // List boxes: the first row shown; ScrollListTo keeps it between 0 and count minus the visible
    // rows.
    int topIndex = 0;
    // Set in WM_CREATE from the created height minus the closed height; VisibleRows divides it by
    // itemHeight.
    int droppedHeight = 0;     // combo boxes: the height given for the open list
    bool listScrolls = false;  // combo boxes: WS_VSCROLL belongs to the open list
    HWND dropList = nullptr;   // combo boxes: the open list popup
    int hot = -1;              // combo boxes: the item under the mouse in the open list
    // Used by both the drop-down popup and the always-open list of a simple box.
    int listTop = 0;           // combo boxes: the first item the open list shows
    // EndDrop restores this selection when the open list is cancelled.
    int selectionBeforeDrop = -1;
    int droppedWidth = 0;      // combo boxes: the open list's least width (CB_SETDROPPEDWIDTH)
    HWND edit = nullptr;       // combo boxes with an edit part: the EDIT child
    // While true, WM_COMMAND ignores the edit's EN_ notifications, so writing the edit part in
    // code sends no CBN_EDITCHANGE.
    bool settingEdit = false;  // the box itself is writing the edit's text
    bool scrollBar = false;    // list boxes: made with WS_VSCROLL (the bit comes and goes with the bar)
    int caretIndex = 0;        // list boxes: the item with the focus mark
    int anchorIndex = 0;       // list boxes: where a Shift range starts
    // Cleared by WM_LBUTTONUP and by WM_CAPTURECHANGED.
    bool dragging = false;     // list boxes: the button went down on an item
};

// Child id of the EDIT part, passed as the HMENU argument at creation.
constexpr int kComboEditId = 1001;

// One state per control window. operator[] makes a default state on first lookup, and std::map
// references stay valid across insertions but not across erase, so code that sent a message checks
// IsWindow and fetches the state again.
std::map<HWND, ListState>& States()
{
    static std::map<HWND, ListState> states;
    return states;
}

int CompareNoCase(const std::string& a, const std::string& b)
{
    // The sign sets the order in Insert's sorted walk; zero means equal for exact Find.
    return CString(a.c_str()).CollateNoCase(b.c_str());
}

bool StartsWithNoCase(const std::string& text, const char* prefix)
{
    const std::size_t length = std::strlen(prefix);
    // A text shorter than the prefix fails at once; otherwise only its first strlen(prefix)
    // characters are compared without case.
    if (text.size() < length)
        return false;
    return CString(text.substr(0, length).c_str()).CompareNoCase(prefix) == 0;
}

// The first item after `startAfter` (wrapping) that begins with / equals the text.
int Find(const ListState& state, WPARAM startAfter, const char* text, bool exact)
{
    // A null text finds nothing.
    if (text == nullptr)
        return -1;
    const int count = static_cast<int>(state.items.size());
    // startAfter arrives as a WPARAM holding a signed index; the cast through INT_PTR turns
    // (WPARAM)-1 back into -1. An out-of-range start falls back to -1, so the search begins at
    // item 0.
    int start = static_cast<int>(static_cast<INT_PTR>(startAfter));
    if (start < -1 || start >= count)
        start = -1;
    // Visits each item once, starting just after start and wrapping: with 5 items and start 3 the
    // order is 4, 0, 1, 2, 3. With no items the loop never runs, so the modulo never divides by
    // zero, and -1 is returned.
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        const std::string& itemText = state.items[static_cast<std::size_t>(index)].text;
        if (exact ? CompareNoCase(itemText, text) == 0 : StartsWithNoCase(itemText, text))
            return index;
    }
    return -1;
}

// Adds one item and returns its index, or -1 when an explicit index lies past the end.
int Insert(HWND hWnd, ListState& state, int index, const char* text, bool sorted)
{
    Item item;
    // A null text makes an item with empty text.
    item.text = text != nullptr ? text : "";
    const int count = static_cast<int>(state.items.size());
    // Sorted inserts ignore the index and go after every item that compares less or equal, so
    // equal texts keep their arrival order: inserting "b" into a, B, c stops at "c" and lands at
    // index 2.
    if (sorted) {
        index = 0;
        while (index < count && CompareNoCase(state.items[static_cast<std::size_t>(index)].text, item.text) <= 0)
            ++index;
    } else if (index < 0 || index > count) {
        if (index != -1 && index > count)
            return -1;   // LB_ERR / CB_ERR: past the end
        index = count;
    }
    state.items.insert(state.items.begin() + index, item);
    // Keeps the selection on the same item when something is inserted at or before it.
    if (state.selection >= index)
        ++state.selection;
    // The size check leaves the caret at 0 when the first item goes into an empty list, instead of
    // moving it to 1.
    if (state.caretIndex >= index && state.items.size() > 1)
        ++state.caretIndex;
    InvalidateRect(hWnd, nullptr, TRUE);
    return index;
}

// Removes an item and returns the count left, or -1 for a bad index. HandleList announces the
// deletion to the parent before it calls this.
int Delete(HWND hWnd, ListState& state, WPARAM which)
{
    // The WPARAM is read as unsigned, so a negative index becomes huge and fails the bounds check.
    const auto index = static_cast<std::size_t>(which);
    if (index >= state.items.size())
        return -1;
    state.items.erase(state.items.begin() + static_cast<std::ptrdiff_t>(index));
    // Removing the selected item leaves nothing selected; removing an earlier item shifts the
    // selection down by one.
    if (state.selection == static_cast<int>(index))
        state.selection = -1;
    else if (state.selection > static_cast<int>(index))
        --state.selection;
    // The caret follows its item down by one, then is clamped into 0 to count-1, or 0 when the
    // list is empty.
    if (state.caretIndex > static_cast<int>(index))
        --state.caretIndex;
    state.caretIndex = std::clamp<int>(state.caretIndex, 0, std::max<int>(static_cast<int>(state.items.size()) - 1, 0));
    // The anchor is only clamped into range, not shifted.
    state.anchorIndex = std::clamp<int>(state.anchorIndex, 0, std::max<int>(static_cast<int>(state.items.size()) - 1, 0));
    InvalidateRect(hWnd, nullptr, TRUE);
    return static_cast<int>(state.items.size());
}

// Returns the text length without the terminator, or -1 for a bad index or a null buffer.
LRESULT CopyText(const ListState& state, WPARAM which, LPARAM buffer)
{
    const auto index = static_cast<std::size_t>(which);
    if (index >= state.items.size() || buffer == 0)
        return -1;
    const std::string& text = state.items[index].text;
    // Copies the terminating zero as well.
    std::memcpy(reinterpret_cast<char*>(buffer), text.c_str(), text.size() + 1);
    return static_cast<LRESULT>(text.size());
}

// ---- Owner-drawn lists -------------------------------------------------------------

bool IsOwnerDrawn(HWND hWnd, bool combo)
{
    // Fixed and variable owner-draw both count; either way every row is drawn with the single
    // itemHeight.
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    return combo ? (style & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) != 0
                 : (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

// An owner-drawn list without CBS_/LBS_HASSTRINGS keeps only the value each
// item was added with (its item data).
bool KeepsStrings(HWND hWnd, bool combo)
{
    // Lists that are not owner-drawn always keep strings.
    if (!IsOwnerDrawn(hWnd, combo))
        return true;
    return (GetWindowLongA(hWnd, GWL_STYLE) & (combo ? CBS_HASSTRINGS : LBS_HASSTRINGS)) != 0;
}

// Asks the parent how high the items are (WM_MEASUREITEM); `fallback` when it
// does not say.
int MeasureOwnerItem(HWND hWnd, bool combo, UINT itemId, int fallback)
{
    HWND parent = GetParent(hWnd);
    // Without a parent there is no one to ask, so the default height stands.
    if (parent == nullptr)
        return fallback;
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
    measure.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
    measure.itemID = itemId;
    RECT client{};
    GetClientRect(hWnd, &client);
    // The width offered is the client width, never negative.
    measure.itemWidth = static_cast<UINT>(std::max<LONG>(client.right - client.left, 0));
    // Prefilled with the fallback so a parent that ignores the message leaves the default height.
    measure.itemHeight = static_cast<UINT>(fallback);
    SendMessageA(parent, WM_MEASUREITEM, measure.CtlID, reinterpret_cast<LPARAM>(&measure));
    // Heights outside 1..2047 are treated as no answer.
    return measure.itemHeight > 0 && measure.itemHeight < 2048 ? static_cast<int>(measure.itemHeight) : fallback;
}

// Lets the parent draw one item (WM_DRAWITEM) into `dc`.
void DrawOwnerItem(HWND control, bool combo, HDC dc, int itemId, const RECT& rect, UINT itemState, LPARAM data)
{
    HWND parent = GetParent(control);
    // A control without a parent draws nothing for the item.
    if (parent == nullptr)
        return;
    DRAWITEMSTRUCT draw{};
    draw.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
    draw.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    draw.itemID = static_cast<UINT>(itemId);
    draw.itemAction = ODA_DRAWENTIRE;
    // The disabled flag comes from the control's own state, whatever the caller passed.
    draw.itemState = itemState | (IsWindowEnabled(control) ? 0u : ODS_DISABLED);
    draw.hwndItem = control;
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = static_cast<ULONG_PTR>(data);
    // SaveDC and RestoreDC undo any font, colour or object the parent selects, so the next row and
    // the control's own drawing start from the same dc state.
    const int saved = SaveDC(dc);
    SendMessageA(parent, WM_DRAWITEM, draw.CtlID, reinterpret_cast<LPARAM>(&draw));
    RestoreDC(dc, saved);
}

// Tells the parent an item with a value goes (WM_DELETEITEM), so it can free
// what the value stands for.
void AnnounceDeletion(HWND hWnd, bool combo, int index, LPARAM data)
{
    HWND parent = GetParent(hWnd);
    // Items whose value is 0 are not announced, and neither is any item of a control without a
    // parent; owner-drawn or not does not matter.
    if (data == 0 || parent == nullptr)
        return;
    DELETEITEMSTRUCT gone{};
    gone.CtlType = combo ? ODT_COMBOBOX : ODT_LISTBOX;
    gone.CtlID = static_cast<UINT>(GetDlgCtrlID(hWnd));
    // The index is the item's position at the time of the notice.
    gone.itemID = static_cast<UINT>(index);
    gone.hwndItem = hWnd;
    gone.itemData = static_cast<ULONG_PTR>(data);
    SendMessageA(parent, WM_DELETEITEM, gone.CtlID, reinterpret_cast<LPARAM>(&gone));
}

void AnnounceAllDeletions(HWND hWnd, bool combo)
{
    // A copy: the parent may look at the list while it is told.
    const std::vector<Item> items = States()[hWnd].items;
    // Stops once a handler has destroyed the control. Indexes are positions in the list as it was
    // when the copy was taken. Called before LB/CB_RESETCONTENT clears the list and from
    // WM_DESTROY.
    for (std::size_t i = 0; i < items.size() && IsWindow(hWnd); ++i)
        AnnounceDeletion(hWnd, combo, static_cast<int>(i), items[i].data);
}

bool HasEdit(HWND hWnd)
{
    // The low two style bits pick the combo kind; every kind except CBS_DROPDOWNLIST has an edit
    // part, so CBS_SIMPLE and CBS_DROPDOWN both count.
    return (GetWindowLongA(hWnd, GWL_STYLE) & 0x3) != CBS_DROPDOWNLIST;
}

// The first row to show so that `index` (-1: none) is in view among `rows`
// rows, and never past the last page of `count` items.
int TopShowing(int top, int index, int rows, int count)
{
    // An index above the view becomes the top row; an index below it becomes the bottom row: top
    // 0, index 12, 5 rows gives top 8.
    if (index >= 0 && index < top)
        top = index;
    else if (index >= top + rows)
        top = index - rows + 1;
    // Index -1 only clamps. The top never passes the last full page: with 20 items and 5 rows it
    // stays in 0..15, and with fewer items than rows it is 0.
    return std::clamp(top, 0, std::max(count - rows, 0));
}

// One row of a drawn list: highlighted when marked, its text a little in.
void DrawTextRow(HDC dc, const RECT& row, const std::string& text, bool marked, COLORREF textColour)
{
    // Unmarked rows draw over the background the caller already filled.
    if (marked)
        FillRect(dc, &row, GetSysColorBrush(COLOR_HIGHLIGHT));
    SetTextColor(dc, marked ? GetSysColor(COLOR_HIGHLIGHTTEXT) : textColour);
    RECT area = row;
    // The text starts 2 pixels in from the row's left edge.
    area.left += 2;
    DrawTextA(dc, text.c_str(), -1, &area, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

// CBS_SIMPLE: the list is always shown, below the edit part, inside the box.
bool IsSimple(HWND hWnd)
{
    return (GetWindowLongA(hWnd, GWL_STYLE) & 0x3) == CBS_SIMPLE;
}

int FieldHeight(const ListState& state)
{
    // Item height plus 3 pixels of border and padding on each side, matching EditPartRect's
    // insets: items of 16 give a field of 22.
    return state.itemHeight + 6;
}

RECT SimpleListRect(HWND hWnd, const ListState& state)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    // The list's top is clamped to the client bottom, so a box too short for any list yields an
    // empty rectangle rather than an inverted one.
    return RECT{client.left, std::min<LONG>(client.top + FieldHeight(state), client.bottom), client.right, client.bottom};
}

int SimpleRows(HWND hWnd, const ListState& state)
{
    const RECT list = SimpleListRect(hWnd, state);
    // Takes off 4 pixels for the sunken edge and counts whole rows, at least 1: a list 100 pixels
    // high with 16-pixel items shows (96)/16 = 6 rows.
    return std::max<int>((list.bottom - list.top - 4) / std::max(state.itemHeight, 1), 1);
}

void KeepInSimpleList(HWND hWnd, ListState& state, int index)
{
    // Index -1 only clamps listTop into range, as the mouse wheel uses it.
    state.listTop = TopShowing(state.listTop, index, SimpleRows(hWnd, state), static_cast<int>(state.items.size()));
    InvalidateRect(hWnd, nullptr, FALSE);
}

// The item of a simple box's list at a client point, -1 for none.
int SimpleItemAt(HWND hWnd, const ListState& state, POINT point)
{
    const RECT list = SimpleListRect(hWnd, state);
    // Points on the 2-pixel sunken edge hit no item.
    if (point.x < list.left + 2 || point.x >= list.right - 2 || point.y < list.top + 2 || point.y >= list.bottom - 2)
        return -1;
    // Rows are counted from listTop: with listTop 3, the list starting at y 22 and 16-pixel rows,
    // y 60 gives 3 + (60-22-2)/16 = 5.
    const int index = state.listTop + (point.y - list.top - 2) / std::max(state.itemHeight, 1);
    return index < static_cast<int>(state.items.size()) ? index : -1;
}

// Writes the edit part without the edit's changes counting as typing.
void SetEditPart(ListState& state, const std::string& text)
{
    // A box without an EDIT child has nothing to write.
    if (state.edit == nullptr)
        return;
    state.settingEdit = true;
    SetWindowTextA(state.edit, text.c_str());
    state.settingEdit = false;
    // The whole text is marked after each write, as on focus.
    SendMessageA(state.edit, EM_SETSEL, 0, -1);
}

// Selects an item of a combo box without telling the parent; callers send CBN_SELCHANGE themselves
// where they need it. A valid index copies its text into editText and the edit part, and -1 clears
// both.
void SelectComboItem(HWND hWnd, ListState& state, int index)
{
    state.selection = index;
    if (index >= 0 && index < static_cast<int>(state.items.size()))
        state.editText = state.items[static_cast<std::size_t>(index)].text;
    else if (index < 0)
        state.editText.clear();
    SetEditPart(state, state.editText);
    InvalidateRect(hWnd, nullptr, TRUE);
}

// List boxes that keep a set of selected items instead of one.
bool ManySelected(HWND hWnd)
{
    // LBS_MULTIPLESEL and LBS_EXTENDEDSEL both keep a per-item selected flag in place of the
    // single selection.
    return (GetWindowLongA(hWnd, GWL_STYLE) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}

// Paints one of three layouts: a simple combo box with field and list, a closed drop-down combo
// box, or a list box.
void PaintList(HWND hWnd, bool combo)
{
    // Stays empty until a row with the focus mark is drawn; the mark is drawn after all rows so
    // that no later row fill covers it.
    RECT focusRow{};
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(hWnd, &paint);
    RECT client{};
    GetClientRect(hWnd, &client);
    HWND parent = GetParent(hWnd);
    // The parent may hand back a brush through WM_CTLCOLOREDIT (combo) or WM_CTLCOLORLISTBOX; a
    // null answer or no parent falls back to the window colour.
    auto brush = parent ? reinterpret_cast<HBRUSH>(SendMessageA(parent, combo ? WM_CTLCOLOREDIT : WM_CTLCOLORLISTBOX,
                                                                reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(hWnd)))
                        : nullptr;
    FillRect(dc, &client, brush ? brush : GetSysColorBrush(COLOR_WINDOW));
    if (HFONT font = ControlFont(hWnd))
        SelectObject(dc, font);
    // Text draws over the background and highlight already filled.
    SetBkMode(dc, TRANSPARENT);
    // A const reference, but States()[hWnd] still creates a default state if none exists.
    const ListState& state = States()[hWnd];
    const bool enabled = IsWindowEnabled(hWnd) != FALSE;
    SetTextColor(dc, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
    if (combo && IsSimple(hWnd)) {
        // The field with the edit part on top, the list always open below it.
        RECT field{client.left, client.top, client.right, client.top + FieldHeight(state)};
        DrawEdge(dc, &field, EDGE_SUNKEN, BF_RECT);
        RECT list = SimpleListRect(hWnd, state);
        DrawEdge(dc, &list, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        // Clipping keeps a part-shown last row from drawing over the bottom edge.
        IntersectClipRect(dc, list.left, list.top, list.right, list.bottom);
        int y = list.top;
        // A negative listTop is treated as 0.
        for (int i = std::max(state.listTop, 0); i < static_cast<int>(state.items.size()) && y < list.bottom; ++i) {
            const RECT row{list.left, y, list.right, y + state.itemHeight};
            DrawTextRow(dc, row, state.items[static_cast<std::size_t>(i)].text, i == state.selection,
                        GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            y += state.itemHeight;
        }
    } else if (combo) {
        // The closed box is a sunken field with the arrow button inside.
        DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        // The arrow button is a 16-pixel strip at the right, pushed and flat while the list is
        // open.
        RECT button{client.right - 16, client.top, client.right, client.bottom};
        DrawFrameControl(dc, &button, DFC_SCROLL,
                         DFCS_SCROLLCOMBOBOX | (enabled ? 0u : DFCS_INACTIVE) | (state.dropped ? DFCS_PUSHED | DFCS_FLAT : 0u));
        RECT text{client.left + 2, client.top, button.left - 1, client.bottom};
        // Boxes with an edit part, and boxes with nothing selected, show editText; a list-only box
        // with a selection shows that item's text.
        const std::string& shown = HasEdit(hWnd) || state.selection < 0 ? state.editText
                                  : state.items[static_cast<std::size_t>(state.selection)].text;
        if (!HasEdit(hWnd) && enabled && GetFocus() == hWnd) {
            // A focused list-only box shows its choice highlighted.
            RECT mark{text.left, text.top + 1, text.right, text.bottom - 1};
            FillRect(dc, &mark, GetSysColorBrush(COLOR_HIGHLIGHT));
            SetTextColor(dc, GetSysColor(COLOR_HIGHLIGHTTEXT));
            DrawFocusRect(dc, &mark);
            text.left += 1;
        }
        // An owner-drawn box without an EDIT child lets the parent draw the field, flagged
        // ODS_COMBOBOXEDIT; with nothing selected the item id is -1 and the data 0.
        if (IsOwnerDrawn(hWnd, true) && state.edit == nullptr) {
            const UINT focus = GetFocus() == hWnd ? ODS_SELECTED | ODS_FOCUS : 0u;
            const LPARAM data = state.selection >= 0 ? state.items[static_cast<std::size_t>(state.selection)].data : 0;
            DrawOwnerItem(hWnd, true, dc, state.selection, text, ODS_COMBOBOXEDIT | focus, data);
        } else if (state.edit == nullptr) {   // the edit part paints its own text
            DrawTextA(dc, shown.c_str(), -1, &text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
        }
    } else {
        // List box rows start at the client top with the item at topIndex.
        int y = 0;
        const bool several = ManySelected(hWnd);
        const bool focused = GetFocus() == hWnd;
        const bool ownerDrawn = IsOwnerDrawn(hWnd, false);
        for (std::size_t i = static_cast<std::size_t>(std::max(state.topIndex, 0)); i < state.items.size() && y < client.bottom; ++i) {
            RECT row{client.left, y, client.right, y + state.itemHeight};
            // Multi-select lists mark every flagged item; single-select lists mark only the
            // selection.
            const bool marked = several ? state.items[i].selected : static_cast<int>(i) == state.selection;
            // Only while focused: multi-select lists mark the caret item, single-select lists the
            // selection, or row 0 when nothing is selected.
            const bool hasFocusMark = focused && static_cast<int>(i) == (several ? state.caretIndex : std::max(state.selection, 0));
            if (ownerDrawn) {
                // The owner draws the item and its focus mark.
                DrawOwnerItem(hWnd, false, dc, static_cast<int>(i), row,
                              (marked ? ODS_SELECTED : 0u) | (hasFocusMark ? ODS_FOCUS : 0u), state.items[i].data);
                y += state.itemHeight;
                continue;
            }
            if (hasFocusMark)
                focusRow = row;
            DrawTextRow(dc, row, state.items[i].text, marked, GetSysColor(enabled ? COLOR_WINDOWTEXT : COLOR_GRAYTEXT));
            y += state.itemHeight;
        }
        // Drawn only when the focus row was among the rows painted.
        if (focusRow.bottom > focusRow.top)
            DrawFocusRect(dc, &focusRow);
    }
    EndPaint(hWnd, &paint);
}

// ---- The open list of a combo box ------------------------------------------------

constexpr char kDropListClass[] = "ComboLBox";
// Rows shown when no dropped height was given at creation.
constexpr int kDefaultVisibleItems = 8;
// Width of the popup's scroll bar and height of each of its arrows.
constexpr int kDropScrollWidth = 16;

// OpenDropList adds an entry and CloseDropList removes it, so a popup not found here is being
// closed, and its paint and procedure fall back to defaults.
std::map<HWND, HWND>& DropListOwners()   // open list -> its combo box
{
    static std::map<HWND, HWND> owners;
    return owners;
}

int VisibleRows(const ListState& state)
{
    // Counts at least one item, so an empty list still opens one row high.
    const int count = std::max<int>(static_cast<int>(state.items.size()), 1);
    const int height = std::max(state.itemHeight, 1);
    // A dropped height of at least one row sets the count: 100 pixels of 16-pixel items gives 6.
    // Below one row the default 8 is used. The result is clamped to 1..count, so 3 items open 3
    // rows.
    const int given = state.droppedHeight >= height ? state.droppedHeight / height : kDefaultVisibleItems;
    return std::clamp(given, 1, count);
}

bool DropListScrolls(const ListState& state)
{
    // The popup draws a scroll bar only when there are more items than rows.
    return static_cast<int>(state.items.size()) > VisibleRows(state);
}

void KeepInDropList(ListState& state, int index)
{
    // Index -1 only clamps listTop into range.
    state.listTop = TopShowing(state.listTop, index, VisibleRows(state), static_cast<int>(state.items.size()));
}

// The item of the open list at a point of its client area, -1 for none.
int DropItemAt(HWND list, const ListState& state, POINT point)
{
    RECT client{};
    GetClientRect(list, &client);
    // The 1-pixel frame and, when shown, the scroll bar strip are not items.
    const int right = client.right - 1 - (DropListScrolls(state) ? kDropScrollWidth : 0);
    if (point.x < 1 || point.x >= right || point.y < 1 || point.y >= client.bottom - 1)
        return -1;
    // Rows start 1 pixel down, below the frame: listTop 4, 16-pixel rows, y 40 gives 4 + 39/16 =
    // 6.
    const int index = state.listTop + (point.y - 1) / std::max(state.itemHeight, 1);
    return index < static_cast<int>(state.items.size()) ? index : -1;
}

void RegisterDropListClass();

// Creates the popup under or above the combo, sized for VisibleRows, and gives it the mouse
// capture.
void OpenDropList(HWND combo, ListState& state)
{
    RegisterDropListClass();
    RECT window{};
    GetWindowRect(combo, &window);
    const int rows = VisibleRows(state);
    // Two extra pixels make room for the 1-pixel frame at top and bottom.
    const int height = rows * state.itemHeight + 2;
    const SIZE screen = ScreenSize();
    int top = window.bottom;
    // Opens above only when the list runs off the bottom and fits above: a box ending at y 700
    // with a 130-pixel list on a 768-pixel screen opens at 570.
    if (top + height > screen.cy && window.top - height >= 0)
        top = window.top - height;   // no room below: open upwards
    // The earlier selection is kept for a cancel, and the highlight starts on the current
    // selection.
    state.selectionBeforeDrop = state.selection;
    state.hot = state.selection;
    // Starts the view at the selection, then KeepInDropList pulls it back so the last page is
    // full: 20 items, 8 rows and selection 18 give listTop 12.
    state.listTop = state.selection >= 0 ? state.selection : 0;
    KeepInDropList(state, state.selection);
    // Never narrower than the box itself.
    const int width = std::max<int>(window.right - window.left, state.droppedWidth);
    // A wide list stays on the screen: it moves left rather than off the edge.
    const int left = std::max<int>(0, std::min<int>(window.left, screen.cx - width));
    // A topmost tool popup owned by the combo, so it is not clipped by the combo's parent.
    HWND list = CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, kDropListClass, "", WS_POPUP, left, top, width,
                                height, combo, nullptr, nullptr, nullptr);
    if (list == nullptr)
        return;
    DropListOwners()[list] = combo;
    state.dropList = list;
    ShowWindow(list, SW_SHOWNA);
    // SW_SHOWNA leaves the focus in the combo box; the capture brings every click, inside or not,
    // to DropListProc.
    SetCapture(list);
}

void CloseDropList(ListState& state)
{
    // The fields are cleared before anything else, so the WM_CAPTURECHANGED that ReleaseCapture
    // sends no longer matches state.dropList and posts no close.
    HWND list = state.dropList;
    state.dropList = nullptr;
    state.hot = -1;
    if (list == nullptr)
        return;
    DropListOwners().erase(list);
    // Releases only a capture the popup still holds.
    if (GetCapture() == list)
        ReleaseCapture();
    DestroyWindow(list);
}

// Closes the open list of `combo`. Accepted: the shown item becomes the
// selection; cancelled: the selection from before the list opened returns.
void EndDrop(HWND combo, bool accept, int chosen = -1)
{
    ListState& state = States()[combo];
    // Only an open list can be ended, so calls made while closing return here.
    if (!state.dropped)
        return;
    const int before = state.selection;
    // An explicit choice wins when accepting; otherwise the current selection stands, which
    // keyboard moves may already have changed. A cancel restores the selection from before the
    // list opened.
    int selection = accept ? (chosen >= 0 ? chosen : state.selection) : state.selectionBeforeDrop;
    // The list may have shrunk while open; a selection past the end becomes -1.
    if (selection >= static_cast<int>(state.items.size()))
        selection = -1;
    // Cleared before the popup closes, so any call that comes back during closing sees the list as
    // closed.
    state.dropped = false;
    CloseDropList(state);
    // CBN_SELCHANGE goes out only when the selection actually changes, so a cancel after keyboard
    // moves sends it again as the old selection returns.
    if (selection != before) {
        SelectComboItem(combo, state, selection);
        NotifyParent(combo, CBN_SELCHANGE);
    }
    InvalidateRect(combo, nullptr, TRUE);
    // The parent's CBN_SELCHANGE handler may have destroyed the box; CBN_SELENDOK or
    // CBN_SELENDCANCEL and then CBN_CLOSEUP are sent only to a live window.
    if (!IsWindow(combo))
        return;
    NotifyParent(combo, accept ? CBN_SELENDOK : CBN_SELENDCANCEL);
    if (IsWindow(combo))
        NotifyParent(combo, CBN_CLOSEUP);
}

void PaintDropList(HWND list)
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(list, &paint);
    RECT client{};
    GetClientRect(list, &client);
    const auto owner = DropListOwners().find(list);
    // A popup no longer listed only validates its paint.
    if (owner == DropListOwners().end()) {
        EndPaint(list, &paint);
        return;
    }
    HWND combo = owner->second;
    const ListState& state = States()[combo];
    FillRect(dc, &client, GetSysColorBrush(COLOR_WINDOW));
    // The 1-pixel frame is why rows start at x 1 and y 1.
    FrameRect(dc, &client, GetSysColorBrush(COLOR_WINDOWFRAME));
    if (HFONT font = ControlFont(combo))
        SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    const bool scrolls = DropListScrolls(state);
    const int right = client.right - 1 - (scrolls ? kDropScrollWidth : 0);
    // The item under the mouse is highlighted; when there is none, the selection is.
    const int marked = state.hot >= 0 ? state.hot : state.selection;
    int y = 1;
    for (int i = state.listTop; i < static_cast<int>(state.items.size()) && y < client.bottom - 1; ++i) {
        // The last row is cut off at the inner frame.
        RECT row{1, y, right, std::min<int>(y + state.itemHeight, client.bottom - 1)};
        if (IsOwnerDrawn(combo, true)) {
            DrawOwnerItem(combo, true, dc, i, row, i == marked ? ODS_SELECTED : 0u,
                          state.items[static_cast<std::size_t>(i)].data);
            y += state.itemHeight;
            continue;
        }
        DrawTextRow(dc, row, state.items[static_cast<std::size_t>(i)].text, i == marked, GetSysColor(COLOR_WINDOWTEXT));
        y += state.itemHeight;
    }
    if (scrolls) {
        // A plain scroll bar: arrows at both ends, the thumb where the
        // shown rows sit in the whole list.
        RECT bar{right, 1, client.right - 1, client.bottom - 1};
        FillRect(dc, &bar, GetSysColorBrush(COLOR_SCROLLBAR));
        RECT up{bar.left, bar.top, bar.right, bar.top + kDropScrollWidth};
        RECT down{bar.left, bar.bottom - kDropScrollWidth, bar.right, bar.bottom};
        DrawFrameControl(dc, &up, DFC_SCROLL, DFCS_SCROLLUP);
        DrawFrameControl(dc, &down, DFC_SCROLL, DFCS_SCROLLDOWN);
        // For a 130-pixel popup the bar runs 1..129 and the arrows take 16 each, leaving a track
        // of 96. With 20 items and 8 rows the thumb is max(96*8/20, 8) = 38 pixels, and listTop 6
        // of a span of 12 puts its top at 17 + 58*6/12 = 46.
        const int track = down.top - up.bottom;
        const int count = static_cast<int>(state.items.size());
        const int rows = VisibleRows(state);
        const int thumb = std::max(track * rows / count, 8);
        const int span = std::max(count - rows, 1);
        const int thumbTop = up.bottom + (track - thumb) * state.listTop / span;
        RECT box{bar.left, thumbTop, bar.right, thumbTop + thumb};
        FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &box, EDGE_RAISED, BF_RECT);
    }
    EndPaint(list, &paint);
}

void ScrollDropList(HWND list, ListState& state, int rows)
{
    // KeepInDropList with -1 then only clamps the new top into range.
    state.listTop += rows;
    KeepInDropList(state, -1);
    InvalidateRect(list, nullptr, FALSE);
}

LRESULT DropListProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto owner = DropListOwners().find(hWnd);
    // Messages for a popup not in the owner map, during creation or after closing, get default
    // handling.
    if (owner == DropListOwners().end())
        return DefWindowProcA(hWnd, message, wParam, lParam);
    HWND combo = owner->second;
    ListState& state = States()[combo];
    // The point is read from lParam for every message but only means something for mouse messages.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    RECT client{};
    GetClientRect(hWnd, &client);
    const bool inside = PtInRect(&client, point) != FALSE;
    switch (message) {
    case WM_MOUSEACTIVATE:
        // A click does not activate the popup, so the window holding the combo keeps the
        // activation and the focus.
        return MA_NOACTIVATE;
    case WM_PAINT:
        PaintDropList(hWnd);
        return 0;
    case WM_ERASEBKGND:
        // WM_PAINT fills the whole client area itself.
        return 1;
    case WM_MOUSEMOVE: {
        const int index = DropItemAt(hWnd, state, point);
        // Moving over the frame or the scroll bar keeps the last highlighted item.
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
            EndDrop(combo, false);
            return 0;
        }
        // Only a left press on the scroll strip scrolls: the top arrow one row up, the bottom
        // arrow one row down, and elsewhere a page up or down depending on which half of the popup
        // was pressed.
        if (message == WM_LBUTTONDOWN && DropListScrolls(state) && point.x >= client.right - 1 - kDropScrollWidth) {
            const int rows = VisibleRows(state);
            if (point.y < 1 + kDropScrollWidth)
                ScrollDropList(hWnd, state, -1);
            else if (point.y >= client.bottom - 1 - kDropScrollWidth)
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
            EndDrop(combo, true, index);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // Each wheel message moves 3 rows, whatever the size of its delta.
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
    // The class is registered once per process; a class already found is left as it is.
    if (GetClassInfoExA(nullptr, kDropListClass, &existing))
        return;
    WNDCLASSEXA wndClass{};
    wndClass.cbSize = sizeof wndClass;
    // CS_DBLCLKS makes double clicks arrive as WM_LBUTTONDBLCLK, which the popup handles like a
    // press; CS_GLOBALCLASS makes the class usable with any module instance.
    wndClass.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
    wndClass.lpfnWndProc = DropListProc;
    wndClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wndClass.lpszClassName = kDropListClass;
    RegisterClassExA(&wndClass);
}

// Keys shared by both: Up/Down/Home/End/PageUp/PageDown move the selection.
bool MoveSelection(HWND hWnd, ListState& state, WPARAM key, bool combo)
{
    const int count = static_cast<int>(state.items.size());
    // An empty list takes no key, so the caller passes it on.
    if (count == 0)
        return false;
    // Starts from the selection; -1 counts as before the first item, so both Up and Down from -1
    // go to 0.
    int index = state.selection;
    switch (key) {
    case VK_UP: case VK_LEFT: index = index <= 0 ? 0 : index - 1; break;
    case VK_DOWN: case VK_RIGHT: index = index < 0 ? 0 : std::min(index + 1, count - 1); break;
    case VK_HOME: index = 0; break;
    case VK_END: index = count - 1; break;
    // Page keys move a fixed 8 items, not the number of rows shown.
    case VK_PRIOR: index = std::max(index - 8, 0); break;
    case VK_NEXT: index = std::min(std::max(index, 0) + 8, count - 1); break;
    default: return false;
    }
    // A key that changes nothing, such as Up on item 0, is still reported as handled and not
    // passed on.
    if (index == state.selection)
        return true;
    // A combo updates its text, scrolls its simple list, moves the open popup's highlight and
    // view, then sends CBN_SELCHANGE.
    if (combo) {
        SelectComboItem(hWnd, state, index);
        if (IsSimple(hWnd))
            KeepInSimpleList(hWnd, state, index);
        if (state.dropList != nullptr) {
            state.hot = index;
            KeepInDropList(state, index);
            InvalidateRect(state.dropList, nullptr, FALSE);
        }
        NotifyParent(hWnd, CBN_SELCHANGE);
    } else {
        // Only single-selection list boxes get here; multi-select ones handle keys in ListBoxProc.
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
    UINT add, insert, remove, reset, count, getSel, setSel, getText, getTextLength, find, findExact, select,
        getData, setData, error;
};

// The error value is stored as a UINT; every use casts it back through int so CB_ERR comes back as
// -1.
constexpr ListMessages kCombo{CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT, CB_GETCOUNT,
                              CB_GETCURSEL, CB_SETCURSEL, CB_GETLBTEXT, CB_GETLBTEXTLEN, CB_FINDSTRING,
                              CB_FINDSTRINGEXACT, CB_SELECTSTRING, CB_GETITEMDATA, CB_SETITEMDATA,
                              static_cast<UINT>(CB_ERR)};
constexpr ListMessages kList{LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT, LB_GETCOUNT,
                             LB_GETCURSEL, LB_SETCURSEL, LB_GETTEXT, LB_GETTEXTLEN, LB_FINDSTRING,
                             LB_FINDSTRINGEXACT, LB_SELECTSTRING, LB_GETITEMDATA, LB_SETITEMDATA,
                             static_cast<UINT>(LB_ERR)};

// Returns true with result filled for any message in the table, and false for every other message.
// Both window procedures call it before their own switch, so these messages never reach the
// class's own cases.
bool HandleList(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam, const ListMessages& ids, bool sorted,
                bool combo, LRESULT& result)
{
    ListState& state = States()[hWnd];
    // Sets the selection without telling the parent; combos also update their text and edit part.
    const auto select = [&](int index) {
        if (combo)
            SelectComboItem(hWnd, state, index);
        else {
            state.selection = index;
            InvalidateRect(hWnd, nullptr, TRUE);
        }
    };
    const bool strings = KeepsStrings(hWnd, combo);
    if (message == ids.add || message == ids.insert) {
        // Add passes -1, meaning append or sorted; insert passes its wParam as a signed index and
        // is never sorted.
        const int at = message == ids.add ? -1 : static_cast<int>(static_cast<INT_PTR>(wParam));
        // Without strings the pointer is the item's value, not a text; such
        // lists keep the order items come in.
        result = Insert(hWnd, state, at, strings ? reinterpret_cast<const char*>(lParam) : "",
                        message == ids.add && sorted && strings);
        // A result of 0 or more is the new item's index.
        if (!strings && result >= 0)
            state.items[static_cast<std::size_t>(result)].data = lParam;
    } else if (message == ids.remove) {
        // The parent hears of the item while it is still in the list; the state is looked up again
        // afterwards, and a control destroyed by the handler returns the error value.
        const auto index = static_cast<std::size_t>(wParam);
        if (index < state.items.size())
            AnnounceDeletion(hWnd, combo, static_cast<int>(index), state.items[index].data);
        result = IsWindow(hWnd) ? Delete(hWnd, States()[hWnd], wParam) : static_cast<LRESULT>(static_cast<int>(ids.error));
    } else if (message == ids.reset) {
        // Each item with a value is announced first; if a handler destroys the control, result
        // stays 0 and nothing more is touched.
        AnnounceAllDeletions(hWnd, combo);
        if (!IsWindow(hWnd))
            return true;
        state.items.clear();
        state.selection = -1;
        if (combo)
            state.editText.clear();
        InvalidateRect(hWnd, nullptr, TRUE);
        result = 0;
    } else if (message == ids.count) {
        result = static_cast<LRESULT>(state.items.size());
    } else if (message == ids.getSel) {
        // In a multi-select list box this is the item ChooseInMany last touched.
        result = state.selection;
    } else if (message == ids.setSel) {
        const auto index = static_cast<int>(static_cast<INT_PTR>(wParam));
        // An out-of-range index, -1 included, clears the selection and returns the error value.
        if (index < 0 || index >= static_cast<int>(state.items.size())) {
            select(-1);
            result = static_cast<LRESULT>(static_cast<int>(ids.error));
        } else {
            select(index);
            result = index;
        }
    } else if (message == ids.getText) {
        const auto index = static_cast<std::size_t>(wParam);
        // Without strings the item's value is copied into the caller's buffer as its text, and
        // sizeof(LPARAM) is returned as the length.
        if (!strings) {
            // The value stands in for the text.
            if (index >= state.items.size() || lParam == 0)
                result = static_cast<LRESULT>(static_cast<int>(ids.error));
            else {
                std::memcpy(reinterpret_cast<void*>(lParam), &state.items[index].data, sizeof(LPARAM));
                result = sizeof(LPARAM);
            }
        } else {
            result = CopyText(state, wParam, lParam);
        }
    } else if (message == ids.getTextLength) {
        const auto index = static_cast<std::size_t>(wParam);
        result = index >= state.items.size() ? static_cast<LRESULT>(static_cast<int>(ids.error))
                 : strings                   ? static_cast<LRESULT>(state.items[index].text.size())
                                             : static_cast<LRESULT>(sizeof(LPARAM));
    } else if (!strings && (message == ids.find || message == ids.findExact || message == ids.select)) {
        // Without strings an item is found by its value.
        const int count = static_cast<int>(state.items.size());
        // Searches by exact value with the same wrapping order as Find; SELECTSTRING also selects
        // the item found.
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
        // FINDSTRINGEXACT compares whole texts and FINDSTRING only prefixes, both without case.
        result = Find(state, wParam, reinterpret_cast<const char*>(lParam), message == ids.findExact);
    } else if (message == ids.select) {
        // SELECTSTRING matches a prefix; when nothing matches it returns -1 and leaves the
        // selection unchanged.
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

namespace
{
RECT EditPartRect(HWND combo)
{
    RECT client{};
    GetClientRect(combo, &client);
    if (IsSimple(combo))
        return RECT{client.left + 3, client.top + 3, client.right - 3, client.top + FieldHeight(States()[combo]) - 3};
    return RECT{client.left + 3, client.top + 3, client.right - 18, client.bottom - 3};
}

// The edit part of a combo box: keys of the list (F4, Up, Down, Page keys,
// and Return and Escape while the list is open) go to the box; focus changes
// between the box, its edit and its list are the box's own business.
void MakeEditPart(HWND combo, ListState& state, LONG style)
{
    const RECT place = EditPartRect(combo);
    // The combo's case styles carry over to the EDIT child as ES_ styles.
    DWORD editStyle = WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL;
    if (style & CBS_UPPERCASE)
        editStyle |= ES_UPPERCASE;
    if (style & CBS_LOWERCASE)
        editStyle |= ES_LOWERCASE;
    // The EDIT's EN_ notifications come to the combo as WM_COMMAND from this child.
    state.edit = CreateWindowExA(0, "EDIT", "", editStyle, place.left, place.top, place.right - place.left,
                                 place.bottom - place.top, combo,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(kComboEditId)), nullptr, nullptr);
    // Without the child, the combo takes typing itself in WM_CHAR.
    if (state.edit == nullptr)
        return;
    // The lambda returns true with result set for the messages it answers itself, and false for
    // the rest.
    ListenToWindow(state.edit, combo, [combo](HWND, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        // The combo's state may already be erased; the lambda then handles nothing.
        const auto found = States().find(combo);
        if (found == States().end())
            return false;
        const ListState& live = found->second;
        switch (message) {
        case WM_GETDLGCODE:
            // Only while the list is open does the edit ask for all keys, so Return and Escape
            // close the list rather than press a dialog button.
            if (!live.dropped)
                return false;
            result = DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
            return true;
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: {
            // Alt combinations pass only for Up and Down, so Alt+F4 and other system keys keep
            // their usual meaning.
            const bool listKey = wParam == VK_F4 || wParam == VK_UP || wParam == VK_DOWN || wParam == VK_PRIOR ||
                                 wParam == VK_NEXT || (live.dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE));
            if (!listKey || (message == WM_SYSKEYDOWN && wParam != VK_UP && wParam != VK_DOWN))
                return false;
            // Forwarded as the same message, so the combo's WM_KEYDOWN or WM_SYSKEYDOWN case
            // handles it.
            result = SendMessageA(combo, message, wParam, lParam);
            return true;
        }
        case WM_CHAR:
            // The characters of the keys the box took type nothing.
            return live.dropped && (wParam == '\r' || wParam == 0x1B);
        case WM_SETFOCUS: {
            const auto previous = reinterpret_cast<HWND>(wParam);
            // Focus coming from the box or its popup is not new to the parent, so CBN_SETFOCUS is
            // sent only when it comes from outside.
            if (previous != combo && previous != live.dropList)
                NotifyParent(combo, CBN_SETFOCUS);
            return false;
        }
        case WM_KILLFOCUS: {
            const auto next = reinterpret_cast<HWND>(wParam);
            // Focus going outside the box closes an open list, as accepted through CB_SHOWDROPDOWN
            // FALSE, and tells the parent; closing may destroy the box, hence the IsWindow check.
            if (next != combo && next != live.dropList) {
                if (live.dropped)
                    SendMessageA(combo, CB_SHOWDROPDOWN, FALSE, 0);
                if (IsWindow(combo))
                    NotifyParent(combo, CBN_KILLFOCUS);
            }
            return false;
        }
        default:
            return false;
        }
    });
}
}

LRESULT ComboBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    LRESULT result = 0;
    // The shared item messages are answered first; everything else falls to the switch below.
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
        // An owner-drawn box asks the parent for its item height with item 0, and for the closed
        // field's height with item id -1.
        if (IsOwnerDrawn(hWnd, true))
            States()[hWnd].itemHeight = MeasureOwnerItem(hWnd, true, 0, state.itemHeight);
        // The closed height adds 6 pixels: a box created 200 high with 16-pixel items closes to 22
        // and keeps 178 for its list, which then shows 11 rows.
        const int closed = (IsOwnerDrawn(hWnd, true) ? MeasureOwnerItem(hWnd, true, static_cast<UINT>(-1), state.itemHeight)
                                                      : state.itemHeight) + 6;
        state.listScrolls = (style & WS_VSCROLL) != 0;
        // The scroll styles are taken off the box so the closed field draws no bars;
        // SWP_FRAMECHANGED makes the frame be recalculated without them.
        if (style & (WS_VSCROLL | WS_HSCROLL))
            SetWindowLongA(hWnd, GWL_STYLE, style & ~static_cast<LONG>(WS_VSCROLL | WS_HSCROLL));
        if (IsSimple(hWnd)) {
            // The list stays inside the box: the box keeps the height it was made with.
            if (style & (WS_VSCROLL | WS_HSCROLL))
                SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                             SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        } else if (height > closed) {
            state.droppedHeight = height - closed;
            SetWindowPos(hWnd, nullptr, 0, 0, window.right - window.left, closed,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        } else if (style & (WS_VSCROLL | WS_HSCROLL)) {
            SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        }
        // The edit part is made after the resize, so EditPartRect measures the closed box.
        if (HasEdit(hWnd))
            MakeEditPart(hWnd, States()[hWnd], style);
        break;
    }
    case WM_SIZE:
        // Keeps the edit part placed on every size change.
        if (state.edit != nullptr) {
            const RECT place = EditPartRect(hWnd);
            MoveWindow(state.edit, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
        }
        break;
    case WM_COMMAND:
        // The edit part reports typing; the box tells its parent.
        if (state.edit != nullptr && reinterpret_cast<HWND>(lParam) == state.edit && !state.settingEdit) {
            if (HIWORD(wParam) == EN_UPDATE) {
                NotifyParent(hWnd, CBN_EDITUPDATE);
            } else if (HIWORD(wParam) == EN_CHANGE) {
                // Reads the text with room for the terminator, then trims the string to the
                // length.
                const int length = GetWindowTextLengthA(state.edit);
                std::string text(static_cast<std::size_t>(length) + 1, '\0');
                GetWindowTextA(state.edit, text.data(), length + 1);
                text.resize(static_cast<std::size_t>(length));
                state.editText = text;
                NotifyParent(hWnd, CBN_EDITCHANGE);
            }
        }
        // Every WM_COMMAND is consumed here.
        return 0;
    case WM_ENABLE:
        // The edit part follows the box's enabled state, and disabling cancels an open list.
        if (state.edit != nullptr)
            EnableWindow(state.edit, wParam != 0);
        if (state.dropped && wParam == FALSE)
            EndDrop(hWnd, false);
        InvalidateRect(hWnd, nullptr, FALSE);
        return 0;
    case WM_DESTROY:
        // The state still exists here, so the parent can be told of every item value before
        // WM_NCDESTROY erases it.
        AnnounceAllDeletions(hWnd, true);
        break;
    case WM_NCDESTROY:
        // The popup is closed before the state entry that refers to it is erased.
        CloseDropList(state);
        StopAllListening(hWnd);
        States().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_GETDLGCODE:
        // While the list is open, Return and Escape belong to it, not to the dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | (HasEdit(hWnd) ? DLGC_HASSETSEL : 0) |
               (state.dropped ? DLGC_WANTALLKEYS : 0);
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        if (state.edit != nullptr)
            SendMessageA(state.edit, WM_SETFONT, wParam, lParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    // Copies at most wParam-1 characters and always adds the terminator: a 4-byte buffer with
    // "hello" gets "hel" and 3 is returned.
    case WM_GETTEXT: {
        char* buffer = reinterpret_cast<char*>(lParam);
        if (buffer == nullptr || wParam == 0)
            return 0;
        const std::string& text = state.editText;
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
        // A box with an edit part accepts any text; the selection follows an exact match, or -1
        // when none matches.
        state.editText = text != nullptr ? text : "";
        state.selection = Find(state, static_cast<WPARAM>(-1), state.editText.c_str(), true);
        SetEditPart(state, state.editText);
        InvalidateRect(hWnd, nullptr, TRUE);
        return TRUE;
    }
    case WM_PAINT:
        PaintList(hWnd, true);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_SYSKEYDOWN:
        // Only Alt+Up and Alt+Down are taken; other system keys get default handling.
        if (wParam != VK_UP && wParam != VK_DOWN)
            break;
        [[fallthrough]];   // Alt+Up / Alt+Down open and close the list as F4 does
    case WM_KEYDOWN:
        // F4 or Alt+arrow toggles the list. Closing by key accepts; opening goes through
        // CB_SHOWDROPDOWN so the parent gets CBN_DROPDOWN.
        if (wParam == VK_F4 || ((wParam == VK_UP || wParam == VK_DOWN) && GetKeyState(VK_MENU) < 0)) {
            if (state.dropped)
                EndDrop(hWnd, true);
            else
                SendMessageA(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
            return 0;
        }
        // Return accepts and Escape cancels, only while the list is open.
        if (state.dropped && (wParam == VK_RETURN || wParam == VK_ESCAPE)) {
            EndDrop(hWnd, wParam == VK_RETURN);
            return 0;
        }
        // Arrows and page keys move the selection whether the list is open or closed.
        if (MoveSelection(hWnd, state, wParam, true))
            return 0;
        break;
    case WM_CHAR:
        if (!HasEdit(hWnd) && wParam >= 0x20) {
            // Typing in a list-only box selects the next item with that letter.
            const char prefix[2] = {static_cast<char>(wParam), '\0'};
            // The search starts after the current selection, so pressing the same letter again
            // steps to the next item with that letter.
            const int index = Find(state, static_cast<WPARAM>(state.selection), prefix, false);
            if (index >= 0 && index != state.selection) {
                SelectComboItem(hWnd, state, index);
                NotifyParent(hWnd, CBN_SELCHANGE);
            }
            return 0;
        }
        // Characters that reach the box go on to its EDIT child when it has one.
        if (state.edit != nullptr) {
            SendMessageA(state.edit, message, wParam, lParam);
            return 0;
        }
        // A box with an edit part but no EDIT child types into editText itself, stopping at the
        // limit.
        if (HasEdit(hWnd) && wParam >= 0x20 && (state.limit == 0 || static_cast<int>(state.editText.size()) < state.limit)) {
            state.editText += static_cast<char>(wParam);
            InvalidateRect(hWnd, nullptr, TRUE);
            NotifyParent(hWnd, CBN_EDITUPDATE);
            NotifyParent(hWnd, CBN_EDITCHANGE);
            return 0;
        }
        // Backspace removes the last character and sends only CBN_EDITCHANGE.
        if (HasEdit(hWnd) && wParam == '\b' && !state.editText.empty()) {
            state.editText.pop_back();
            InvalidateRect(hWnd, nullptr, TRUE);
            NotifyParent(hWnd, CBN_EDITCHANGE);
            return 0;
        }
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        if (IsSimple(hWnd)) {
            // A click in the open list chooses; the focus goes to the edit part.
            const int index = SimpleItemAt(hWnd, state, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
            // Focus goes to the box, whose WM_SETFOCUS passes it on to the edit part; a box whose
            // edit already has the focus keeps it.
            if (GetFocus() != state.edit)
                SetFocus(hWnd);
            // Focus handlers may destroy the box; the state is looked up again after.
            if (!IsWindow(hWnd))
                return 0;
            ListState& live = States()[hWnd];
            if (index >= 0 && index != live.selection) {
                SelectComboItem(hWnd, live, index);
                NotifyParent(hWnd, CBN_SELCHANGE);
            }
            // CBN_DBLCLK is sent only for a double click on an item.
            if (index >= 0 && message == WM_LBUTTONDBLCLK && IsWindow(hWnd))
                NotifyParent(hWnd, CBN_DBLCLK);
            return 0;
        }
        // The focus is set first, so the list opens only for a box that holds the focus, itself or
        // through its edit part.
        HWND focus = GetFocus();
        if (focus != hWnd && (state.edit == nullptr || focus != state.edit))
            SetFocus(hWnd);
        focus = GetFocus();
        // A click on the box while its list is open closes it without choosing.
        if (state.dropped)
            EndDrop(hWnd, false);
        else if (focus == hWnd || (focus != nullptr && focus == States()[hWnd].edit))
            SendMessageA(hWnd, CB_SHOWDROPDOWN, TRUE, 0);
        return 0;
    }
    case WM_MOUSEWHEEL:
        // The open popup handles the wheel; a simple box scrolls its list 3 rows; a closed
        // drop-down box moves the selection one item.
        if (state.dropList != nullptr)
            return SendMessageA(state.dropList, message, wParam, lParam);
        if (IsSimple(hWnd)) {
            state.listTop += static_cast<short>(HIWORD(wParam)) > 0 ? -3 : 3;
            KeepInSimpleList(hWnd, state, -1);
            return 0;
        }
        MoveSelection(hWnd, state, static_cast<short>(HIWORD(wParam)) > 0 ? VK_UP : VK_DOWN, true);
        return 0;
    case WM_SETFOCUS:
        if (state.edit != nullptr) {
            // The edit part takes the focus with all its text marked.
            if (reinterpret_cast<HWND>(wParam) != state.edit)
                NotifyParent(hWnd, CBN_SETFOCUS);
            HWND edit = state.edit;
            SetFocus(edit);
            SendMessageA(edit, EM_SETSEL, 0, -1);
            return 0;
        }
        InvalidateRect(hWnd, nullptr, FALSE);
        NotifyParent(hWnd, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        if (state.edit != nullptr && reinterpret_cast<HWND>(wParam) == state.edit)
            return 0;   // on to the edit part: still inside the box
        // Focus leaving the box cancels an open list; the cancel's notices may destroy it, hence
        // the IsWindow check.
        if (state.dropped)
            EndDrop(hWnd, false);
        if (IsWindow(hWnd)) {
            InvalidateRect(hWnd, nullptr, FALSE);
            NotifyParent(hWnd, CBN_KILLFOCUS);
        }
        return 0;
    case WM_SHOWWINDOW:
        // Hiding the box cancels an open list.
        if (state.dropped && (wParam == FALSE))
            EndDrop(hWnd, false);
        break;
    case CB_SHOWDROPDOWN: {
        // The message always returns TRUE, whether or not anything changed.
        if (IsSimple(hWnd))
            return TRUE;   // its list is always open
        const bool show = wParam != 0;
        if (show == state.dropped)
            return TRUE;
        // Closing through this message accepts the shown item.
        if (!show) {
            EndDrop(hWnd, true);
            return TRUE;
        }
        // The parent may fill the list in CBN_DROPDOWN; it opens after that.
        state.dropped = true;
        NotifyParent(hWnd, CBN_DROPDOWN);
        if (!IsWindow(hWnd))
            return TRUE;
        ListState& live = States()[hWnd];
        // dropped is checked again because a CBN_DROPDOWN handler may have closed the list
        // already.
        if (live.dropped && live.dropList == nullptr)
            OpenDropList(hWnd, live);
        InvalidateRect(hWnd, nullptr, FALSE);
        return TRUE;
    }
    case CB_GETDROPPEDSTATE:
        return state.dropped ? TRUE : FALSE;
    case CB_SETDROPPEDWIDTH:
        // Clamped to 0..16384; the answer is the width the list will actually get.
        state.droppedWidth = std::clamp<int>(static_cast<int>(wParam), 0, 16384);
        return SendMessageA(hWnd, CB_GETDROPPEDWIDTH, 0, 0);
    case CB_GETDROPPEDWIDTH: {
        RECT window{};
        GetWindowRect(hWnd, &window);
        // The list is never narrower than the box.
        return std::max<int>(window.right - window.left, state.droppedWidth);
    }
    case CB_GETDROPPEDCONTROLRECT: {
        // Where the box and its open list stand together, in screen coordinates.
        auto* rect = reinterpret_cast<RECT*>(lParam);
        if (rect == nullptr)
            return CB_ERR;
        GetWindowRect(hWnd, rect);
        rect->right = rect->left + std::max<int>(rect->right - rect->left, state.droppedWidth);
        // Adds the list's rows and its 2 frame pixels below the box's window rectangle.
        rect->bottom += VisibleRows(state) * state.itemHeight + 2;
        return TRUE;
    }
    case CB_LIMITTEXT:
        // The limit also goes to the EDIT child, which enforces it while typing.
        state.limit = static_cast<int>(wParam);
        if (state.edit != nullptr)
            SendMessageA(state.edit, EM_LIMITTEXT, wParam, 0);
        return TRUE;
    case CB_SETITEMHEIGHT:
        // wParam is not looked at; every row takes the one height, at least 1.
        state.itemHeight = std::max<int>(static_cast<int>(lParam), 1);
        return 0;
    case CB_GETITEMHEIGHT:
        return state.itemHeight;
    case CB_GETEDITSEL:
        if (state.edit != nullptr)
            return SendMessageA(state.edit, EM_GETSEL, wParam, lParam);
        // Without an EDIT child the selection reads as the whole text: start 0, end the text
        // length.
        return MAKELRESULT(0, state.editText.size());
    case CB_SETEDITSEL:
        if (state.edit == nullptr)
            return CB_ERR;
        // The halves are sign-extended, so -1 in either reaches EM_SETSEL as -1.
        SendMessageA(state.edit, EM_SETSEL, static_cast<WPARAM>(static_cast<short>(LOWORD(lParam))),
                     static_cast<LPARAM>(static_cast<short>(HIWORD(lParam))));
        return TRUE;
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

namespace
{
#ifndef LB_SETANCHORINDEX
// Defines the anchor messages when the platform headers lack them.
#define LB_SETANCHORINDEX 0x019C
#define LB_GETANCHORINDEX 0x019D
#endif

int VisibleItems(HWND hWnd, const ListState& state)
{
    RECT client{};
    GetClientRect(hWnd, &client);
    // Whole rows only, at least 1: a client area 100 pixels high with 16-pixel rows holds 6.
    return std::max<int>((client.bottom - client.top) / std::max(state.itemHeight, 1), 1);
}

// The scroll bar (WS_VSCROLL) shows where the shown rows sit in the list.
void SyncListScroll(HWND hWnd, const ListState& state)
{
    // Only lists made with WS_VSCROLL have a bar to update.
    if (!state.scrollBar)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // With LBS_DISABLENOSCROLL the bar stays shown but disabled when everything fits.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS |
                 ((GetWindowLongA(hWnd, GWL_STYLE) & LBS_DISABLENOSCROLL) ? SIF_DISABLENOSCROLL : 0);
    info.nMin = 0;
    // 20 items with 6 rows shown give a range 0..19 and a page of 6, and the position stays at
    // most 14.
    info.nMax = std::max<int>(static_cast<int>(state.items.size()) - 1, 0);
    info.nPage = static_cast<UINT>(VisibleItems(hWnd, state));
    info.nPos = state.topIndex;
    SetScrollInfo(hWnd, SB_VERT, &info, TRUE);
}

void ScrollListTo(HWND hWnd, ListState& state, int top)
{
    // Clamps to the last full page, repaints only when the top moves, and always updates the bar.
    top = TopShowing(top, -1, VisibleItems(hWnd, state), static_cast<int>(state.items.size()));
    if (top != state.topIndex) {
        state.topIndex = top;
        InvalidateRect(hWnd, nullptr, TRUE);
    }
    SyncListScroll(hWnd, state);
}

void KeepVisible(HWND hWnd, ListState& state, int index)
{
    // First finds the top that shows the item, then scrolls there through ScrollListTo.
    ScrollListTo(hWnd, state, TopShowing(state.topIndex, index, VisibleItems(hWnd, state),
                                         static_cast<int>(state.items.size())));
}

void NotifySelection(HWND hWnd)
{
    // List boxes tell the parent of selection changes only with LBS_NOTIFY.
    if (GetWindowLongA(hWnd, GWL_STYLE) & LBS_NOTIFY)
        NotifyParent(hWnd, LBN_SELCHANGE);
}

// Marks exactly the items from `first` to `last` (either order); `keep`
// leaves the others as they are.
bool SelectRange(ListState& state, int first, int last, bool select, bool keep)
{
    const int count = static_cast<int>(state.items.size());
    // The range is cut to the list: first 5 and last 2 select 2..5, and with keep false every
    // other flag is cleared. Returns whether any flag changed; an empty list changes nothing.
    const int low = std::max(std::min(first, last), 0);
    const int high = std::min(std::max(first, last), count - 1);
    bool changed = false;
    for (int i = 0; i < count; ++i) {
        const bool inside = i >= low && i <= high;
        bool& selected = state.items[static_cast<std::size_t>(i)].selected;
        const bool wanted = inside ? select : (keep ? selected : false);
        changed = changed || wanted != selected;
        selected = wanted;
    }
    return changed;
}

// A click or a key on `index` in a list of several selected items: plain
// (only this one; in LBS_MULTIPLESEL it toggles), Ctrl (toggle, the anchor
// moves), Shift (the range from the anchor).
void ChooseInMany(HWND hWnd, ListState& state, int index, bool shift, bool control, bool toggle)
{
    const bool extended = (GetWindowLongA(hWnd, GWL_STYLE) & LBS_EXTENDEDSEL) != 0;
    bool changed = false;
    // LBS_MULTIPLESEL, or an explicit toggle, flips the item and moves the anchor to it.
    if (!extended || toggle) {
        bool& selected = state.items[static_cast<std::size_t>(index)].selected;
        selected = !selected;
        changed = true;
        state.anchorIndex = index;
    } else if (shift) {
        // Shift selects from the anchor to the item; with Ctrl the items outside the range keep
        // their flags. The anchor stays where it is.
        changed = SelectRange(state, state.anchorIndex, index, true, control);
    } else if (control) {
        bool& selected = state.items[static_cast<std::size_t>(index)].selected;
        selected = !selected;
        changed = true;
        state.anchorIndex = index;
    } else {
        // A plain choice in an extended list leaves only this item selected.
        changed = SelectRange(state, index, index, true, false);
        state.anchorIndex = index;
    }
    // The caret and the single selection follow the item touched, so LB_GETCURSEL reports it.
    state.caretIndex = index;
    state.selection = index;
    KeepVisible(hWnd, state, index);
    InvalidateRect(hWnd, nullptr, TRUE);
    // Toggles always count as a change; ranges only when some flag changed.
    if (changed)
        NotifySelection(hWnd);
}

int ItemAtPoint(const ListState& state, LPARAM lParam)
{
    // Only the vertical position counts; points above the client area or below the last item hit
    // nothing.
    const int y = GET_Y_LPARAM(lParam);
    if (y < 0)
        return -1;
    const int index = state.topIndex + y / std::max(state.itemHeight, 1);
    return index < static_cast<int>(state.items.size()) ? index : -1;
}
}

LRESULT ListBoxProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const LONG style = GetWindowLongA(hWnd, GWL_STYLE);
    // Multi-select lists use the per-item flags, caret and anchor; single-select lists use only
    // the selection.
    const bool several = (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
    LRESULT result = 0;
    if (HandleList(hWnd, message, wParam, lParam, kList, (style & LBS_SORT) != 0, false, result)) {
        // After the item count changes, the view is clamped again and the bar updated.
        if (message == LB_ADDSTRING || message == LB_INSERTSTRING || message == LB_DELETESTRING ||
            message == LB_RESETCONTENT) {
            ListState& live = States()[hWnd];
            ScrollListTo(hWnd, live, live.topIndex);
        } else if (message == LB_SETCURSEL || message == LB_SELECTSTRING) {
            ListState& live = States()[hWnd];
            if (live.selection >= 0) {
                live.caretIndex = live.anchorIndex = live.selection;
                KeepVisible(hWnd, live, live.selection);
            }
        }
        return result;
    }
    ListState& state = States()[hWnd];
    const int count = static_cast<int>(state.items.size());
    switch (message) {
    case WM_CREATE:
        // Remembered at creation, since the WS_VSCROLL bit comes and goes with the bar later.
        state.scrollBar = (style & WS_VSCROLL) != 0;
        if (IsOwnerDrawn(hWnd, false))
            States()[hWnd].itemHeight = MeasureOwnerItem(hWnd, false, 0, state.itemHeight);
        break;
    case WM_DESTROY:
        AnnounceAllDeletions(hWnd, false);
        break;
    case WM_NCDESTROY:
        States().erase(hWnd);
        ForgetControlFont(hWnd);
        break;
    case WM_GETDLGCODE:
        // Return, Escape and Tab are left to the dialog.
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case WM_SETFONT:
        SetControlFont(hWnd, reinterpret_cast<HFONT>(wParam));
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(ControlFont(hWnd));
    case WM_SIZE:
        // A new size changes the page, so the top is clamped again.
        ScrollListTo(hWnd, state, state.topIndex);
        break;
    case WM_PAINT:
        PaintList(hWnd, false);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_KEYDOWN: {
        // Single-selection lists move with MoveSelection and scroll to the result; keys it does
        // not take get default handling.
        if (!several) {
            if (MoveSelection(hWnd, state, wParam, false)) {
                if (state.selection >= 0)
                    KeepVisible(hWnd, States()[hWnd], state.selection);
                return 0;
            }
            break;
        }
        // An empty multi-select list takes its keys and does nothing.
        if (count == 0)
            return 0;
        const bool shift = GetKeyState(VK_SHIFT) < 0;
        const bool control = GetKeyState(VK_CONTROL) < 0;
        int index = std::clamp(state.caretIndex, 0, count - 1);
        // Page keys here move by the rows shown, unlike the fixed 8 of MoveSelection.
        const int page = VisibleItems(hWnd, state);
        switch (wParam) {
        case VK_SPACE:
            // Space toggles the caret item in LBS_MULTIPLESEL or with Ctrl; in an extended list
            // without Ctrl it selects that item alone, or a range with Shift.
            ChooseInMany(hWnd, state, index, shift, control, !(style & LBS_EXTENDEDSEL) || control);
            return 0;
        case VK_UP: case VK_LEFT: index = std::max(index - 1, 0); break;
        case VK_DOWN: case VK_RIGHT: index = std::min(index + 1, count - 1); break;
        case VK_HOME: index = 0; break;
        case VK_END: index = count - 1; break;
        case VK_PRIOR: index = std::max(index - page, 0); break;
        case VK_NEXT: index = std::min(index + page, count - 1); break;
        default: return DefWindowProcA(hWnd, message, wParam, lParam);
        }
        if ((style & LBS_EXTENDEDSEL) && !control) {
            // Arrows choose in an extended list; Ctrl moves only the focus mark.
            ChooseInMany(hWnd, state, index, shift, false, false);
        } else {
            // In LBS_MULTIPLESEL, and with Ctrl in an extended list, keys move only the caret;
            // Space does the choosing.
            state.caretIndex = index;
            KeepVisible(hWnd, state, index);
            InvalidateRect(hWnd, nullptr, TRUE);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
        // A click gives the list the focus even on empty space or with LBS_NOSEL.
        if (GetFocus() != hWnd)
            SetFocus(hWnd);
        const int index = ItemAtPoint(state, lParam);
        if (index < 0 || style & LBS_NOSEL)
            return 0;
        if (several) {
            // In a multi-select list only the press chooses; the double click of the pair does not
            // toggle the item again.
            if (message == WM_LBUTTONDOWN)
                ChooseInMany(hWnd, States()[hWnd], index, (wParam & MK_SHIFT) != 0, (wParam & MK_CONTROL) != 0, false);
        } else {
            const bool changed = index != state.selection;
            state.selection = state.caretIndex = state.anchorIndex = index;
            InvalidateRect(hWnd, nullptr, TRUE);
            if (changed)
                NotifySelection(hWnd);
        }
        // A notification handler may have destroyed the list.
        if (!IsWindow(hWnd))
            return 0;
        ListState& live = States()[hWnd];
        // The capture keeps mouse moves coming while the button is down, even outside the list.
        live.dragging = true;
        SetCapture(hWnd);
        if ((style & LBS_NOTIFY) && message == WM_LBUTTONDBLCLK)
            NotifyParent(hWnd, LBN_DBLCLK);
        return 0;
    }
    case WM_MOUSEMOVE:
        // Dragging with the button down picks (or extends to) the item under
        // the mouse, scrolling when the mouse leaves at the top or bottom.
        if (state.dragging && (wParam & MK_LBUTTON) && count > 0 && !(style & LBS_MULTIPLESEL)) {
            RECT client{};
            GetClientRect(hWnd, &client);
            const int y = GET_Y_LPARAM(lParam);
            // Above the list aims one row before the top, below it one row past the last visible,
            // so holding the mouse there scrolls a row per move: top 10 with 6 rows shown aims at
            // 16. The index is then clamped to the items.
            int index = y < 0 ? state.topIndex - 1
                              : y >= client.bottom ? state.topIndex + VisibleItems(hWnd, state)
                                                   : state.topIndex + y / std::max(state.itemHeight, 1);
            index = std::clamp(index, 0, count - 1);
            // In an extended list a drag selects the range from the anchor, keeping the others
            // with Ctrl.
            if (several) {
                if (index != state.caretIndex)
                    ChooseInMany(hWnd, state, index, true, (wParam & MK_CONTROL) != 0, false);
            } else if (index != state.selection) {
                state.selection = state.caretIndex = index;
                KeepVisible(hWnd, state, index);
                InvalidateRect(hWnd, nullptr, TRUE);
                NotifySelection(hWnd);
            }
        }
        return 0;
    case WM_LBUTTONUP:
        if (state.dragging) {
            state.dragging = false;
            // Releases only a capture the list still holds.
            if (GetCapture() == hWnd)
                ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Losing the capture, for any reason, ends the drag.
        state.dragging = false;
        return 0;
    case WM_VSCROLL: {
        const int page = VisibleItems(hWnd, state);
        int top = state.topIndex;
        switch (LOWORD(wParam)) {
        case SB_LINEUP: --top; break;
        case SB_LINEDOWN: ++top; break;
        case SB_PAGEUP: top -= page; break;
        case SB_PAGEDOWN: top += page; break;
        case SB_TOP: top = 0; break;
        // SB_BOTTOM aims past the end; ScrollListTo clamps it to the last full page.
        case SB_BOTTOM: top = count; break;
        case SB_THUMBTRACK:
        // The thumb position comes from the high 16 bits of wParam, read as signed.
        case SB_THUMBPOSITION: top = static_cast<short>(HIWORD(wParam)); break;
        default: return 0;
        }
        ScrollListTo(hWnd, state, top);
        return 0;
    }
    case WM_MOUSEWHEEL: {
        // Three rows a notch; a fast wheel sends several notches at once.
        const int delta = static_cast<short>(HIWORD(wParam));
        // A delta of 240 scrolls 2 notches, 6 rows up; a delta smaller than one notch still
        // scrolls 3 rows its way.
        const int notches = delta / WHEEL_DELTA != 0 ? delta / WHEEL_DELTA : (delta > 0 ? 1 : -1);
        ScrollListTo(hWnd, state, state.topIndex - notches * 3);
        return 0;
    }
    case WM_SETFOCUS:
        // Repainting shows or hides the focus mark.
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
        state.itemHeight = std::max<int>(static_cast<int>(lParam), 1);
        // A new row height changes the page, so the top is clamped again.
        ScrollListTo(hWnd, state, state.topIndex);
        return 0;
    case LB_GETITEMHEIGHT:
        return state.itemHeight;
    case LB_GETTOPINDEX:
        return state.topIndex;
    case LB_SETTOPINDEX:
        // An index at or past the count is refused; an empty list accepts only 0.
        if (static_cast<int>(wParam) >= std::max(count, 1))
            return LB_ERR;
        state.topIndex = -1;   // always repaint and sync
        ScrollListTo(hWnd, state, static_cast<int>(wParam));
        return 0;
    case LB_GETSEL: {
        const auto index = static_cast<int>(wParam);
        if (index < 0 || index >= count)
            return LB_ERR;
        // Answers 1 or 0 from the item's flag in a multi-select list, or from the single selection
        // otherwise.
        return (several ? state.items[static_cast<std::size_t>(index)].selected : index == state.selection) ? 1 : 0;
    }
    case LB_SETSEL: {
        // Single-selection lists refuse LB_SETSEL.
        if (!several)
            return LB_ERR;
        const auto index = static_cast<int>(lParam);
        // Index -1 sets or clears every item; a single item also takes the caret and anchor. No
        // parent notification is sent.
        if (index == -1) {
            SelectRange(state, 0, count - 1, wParam != 0, false);
        } else if (index < 0 || index >= count) {
            return LB_ERR;
        } else {
            state.items[static_cast<std::size_t>(index)].selected = wParam != 0;
            state.caretIndex = state.anchorIndex = index;
        }
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: {
        if (!several)
            return LB_ERR;
        // LB_SELITEMRANGE packs first and last in the 16-bit halves of lParam with the select flag
        // in wParam. LB_SELITEMRANGEEX takes them in wParam and lParam and selects when first <=
        // last, otherwise deselects the swapped range: (5, 2) clears 2..5.
        int first = message == LB_SELITEMRANGE ? LOWORD(lParam) : static_cast<int>(wParam);
        int last = message == LB_SELITEMRANGE ? HIWORD(lParam) : static_cast<int>(lParam);
        bool select = message == LB_SELITEMRANGE ? wParam != 0 : first <= last;
        if (message == LB_SELITEMRANGEEX && first > last)
            std::swap(first, last);
        SelectRange(state, first, last, select, true);
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    }
    case LB_GETSELCOUNT:
        // A single-selection list counts its one selection.
        if (!several)
            return state.selection >= 0 ? 1 : 0;
        return std::count_if(state.items.begin(), state.items.end(), [](const Item& item) { return item.selected; });
    case LB_GETSELITEMS: {
        auto* indexes = reinterpret_cast<int*>(lParam);
        if (indexes == nullptr)
            return LB_ERR;
        // Writes at most wParam indexes in ascending order and returns how many were written.
        const int room = static_cast<int>(wParam);
        int written = 0;
        for (int i = 0; i < count && written < room; ++i) {
            if (several ? state.items[static_cast<std::size_t>(i)].selected : i == state.selection)
                indexes[written++] = i;
        }
        return written;
    }
    case LB_SETCARETINDEX:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= count)
            return LB_ERR;
        // In a single-selection list the caret is the selection, so it moves too, without
        // notifying the parent.
        state.caretIndex = static_cast<int>(wParam);
        if (!several) {
            state.selection = state.caretIndex;
        }
        KeepVisible(hWnd, state, state.caretIndex);
        InvalidateRect(hWnd, nullptr, TRUE);
        return 0;
    case LB_GETCARETINDEX:
        // A single-selection list reports the selection, or 0 when nothing is selected.
        return several ? state.caretIndex : std::max(state.selection, 0);
    case LB_SETANCHORINDEX:
        if (static_cast<int>(wParam) < 0 || static_cast<int>(wParam) >= count)
            return LB_ERR;
        state.anchorIndex = static_cast<int>(wParam);
        return 0;
    case LB_GETANCHORINDEX:
        return state.anchorIndex;
    case LB_GETITEMRECT: {
        auto* rect = reinterpret_cast<RECT*>(lParam);
        const auto index = static_cast<int>(wParam);
        if (rect == nullptr || index < 0 || index >= count)
            return LB_ERR;
        RECT client{};
        GetClientRect(hWnd, &client);
        // Rows above the view get negative tops: topIndex 4, index 2 and 16-pixel rows give a top
        // of -32.
        const int top = (index - state.topIndex) * state.itemHeight;
        *rect = RECT{client.left, top, client.right, top + state.itemHeight};
        return 1;
    }
    case LB_ITEMFROMPOINT: {
        // Returns the row under the point in the low word, clamped to the items, with 1 in the
        // high word when it lies outside them: 3 items of 16 pixels and y 80 give index 2 with the
        // high word 1.
        const int index = state.topIndex + GET_Y_LPARAM(lParam) / std::max(state.itemHeight, 1);
        const bool outside = index < 0 || index >= count;
        return MAKELRESULT(std::clamp(index, 0, std::max(count - 1, 0)), outside ? 1 : 0);
    }
    default:
        break;
    }
    return DefWindowProcA(hWnd, message, wParam, lParam);
}
}
