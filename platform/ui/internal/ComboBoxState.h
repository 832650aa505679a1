#pragma once

#include <string>

#include "platform/ui/ControlStateSlot.h"
#include "platform/ui/internal/ListItems.h"

// The state of a combo box, shared by the box (controls/ComboBox.cpp) and its
// open list (controls/ComboDropList.cpp).
namespace vx::ui
{
struct ComboBoxState : ControlState
{
    ItemList list;                 // the items and the chosen one
    std::string editText;          // what the field shows (the edit part's text, or the chosen item's)
    int limit = 0;                 // most characters typed into the field, 0: no limit (CB_LIMITTEXT)
    bool dropped = false;          // the list is open (or opening: the parent is told CBN_DROPDOWN first)
    int droppedHeight = 0;         // the height given for the open list (the box was made taller than one line)
    bool listScrolls = false;      // the box was made with WS_VSCROLL: it belongs to the open list
    HWND dropList = nullptr;       // the open list popup ("ComboLBox"), null while closed
    int hot = -1;                  // the item under the mouse in the open list
    int listTop = 0;               // the first item the open (or CBS_SIMPLE) list shows
    int selectionBeforeDrop = -1;  // restored when the open list is cancelled
    int droppedWidth = 0;          // the open list's least width (CB_SETDROPPEDWIDTH)
    HWND edit = nullptr;           // CBS_DROPDOWN, CBS_SIMPLE: the EDIT child that takes the typing
    bool settingEdit = false;      // the box itself is writing the edit's text (no CBN_EDITCHANGE)
};

// The open list of a combo box.
int DropListRows(const ComboBoxState& state);       // rows the open list shows
void KeepInDropList(ComboBoxState& state, int index);
void OpenDropList(HWND combo, ComboBoxState& state);
void CloseDropList(ComboBoxState& state);
// Closes the open list of `combo`. Accepted: the shown item (or `chosen`)
// becomes the selection; cancelled: the selection from before it opened returns.
void EndDrop(HWND combo, ComboBoxState& state, bool accept, int chosen = -1);
}
