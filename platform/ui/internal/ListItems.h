#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/UiStructs.h"

// What the list box, the combo box and the combo box's open list share: the
// item list, the messages both classes answer alike (with their own CB_/LB_
// numbers), owner drawing and the row drawing.
namespace vx::ui
{
struct ListItem
{
    std::string text;        // empty in owner-drawn lists without strings
    LPARAM data = 0;         // the item's value (CB_/LB_SETITEMDATA, or the item itself without strings)
    bool selected = false;   // list boxes with several selected items
};

struct ItemList
{
    std::vector<ListItem> items;  // in the order shown
    int selection = -1;           // the chosen item, -1 for none
    int caretIndex = 0;           // list boxes: the item with the focus mark
    int anchorIndex = 0;          // list boxes: where a Shift range starts
    int itemHeight = 16;          // pixels of one row

    int Count() const noexcept { return static_cast<int>(items.size()); }
};

// The CB_ or LB_ numbers of the messages both classes answer alike.
struct ListMessages
{
    UINT add, insert, remove, reset, count, getSel, setSel, getText, getTextLength, find, findExact, select,
        getData, setData, error;
};
extern const ListMessages kComboMessages;
extern const ListMessages kListBoxMessages;

// The first item after `startAfter` (wrapping) that begins with / equals the
// text (without case); -1 for none.
int FindItem(const ItemList& list, WPARAM startAfter, const char* text, bool exact);

// Answers one of the shared messages; false for any other message. `select`
// chooses an item (-1: none) the way the class does.
bool HandleListMessage(HWND hWnd, ItemList& list, const ListMessages& ids, bool sorted, bool combo,
                       const std::function<void(int)>& select, UINT message, WPARAM wParam, LPARAM lParam,
                       LRESULT& result);

// The item the navigation key moves the selection to, or -2 when the key
// does not move it.
int IndexAfterKey(const ItemList& list, WPARAM key);

// ---- Owner drawing ---------------------------------------------------------------
bool IsOwnerDrawn(HWND hWnd, bool combo);
// Asks the parent how high the items are (WM_MEASUREITEM); `fallback` when it
// does not say.
int MeasureOwnerItem(HWND hWnd, bool combo, UINT itemId, int fallback);
// Lets the parent draw one item (WM_DRAWITEM) into `dc`.
void DrawOwnerItem(HWND control, bool combo, HDC dc, int itemId, const RECT& rect, UINT itemState, LPARAM data);
// Tells the parent of every item with a value that it goes (WM_DELETEITEM).
void AnnounceAllDeletions(HWND hWnd, bool combo, const ItemList& list);

// Begins the paint of a list: the background in the parent's colour
// (`colourMessage`: WM_CTLCOLORLISTBOX, WM_CTLCOLOREDIT), the control's font,
// transparent text in the window or the disabled text colour.
HDC BeginListPaint(HWND hWnd, UINT colourMessage, PAINTSTRUCT& paint, RECT& client);

// ---- Rows ------------------------------------------------------------------------
// The first row to show so that `index` (-1: none) is in view among `rows`
// rows, and never past the last page of `count` items.
int TopShowing(int top, int index, int rows, int count);
// One row of a drawn list: highlighted when marked, its text a little in.
void DrawTextRow(HDC dc, const RECT& row, const std::string& text, bool marked, COLORREF textColour);
}
