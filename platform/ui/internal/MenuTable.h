#pragma once

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// The menu table behind HMENU: shared by the item calls, the resource loader
// and the tracking loop. Handles are never reused, so a stale one finds
// nothing.
namespace vx::ui::menus
{
struct MenuItem
{
    UINT flags = 0;            // MF_SEPARATOR, MF_POPUP, MF_CHECKED, MF_GRAYED, MF_DISABLED, MFT_RADIOCHECK
    UINT id = 0;               // the command; 0 for separators and submenus
    std::string text;          // code page 1252
    HMENU submenu = nullptr;   // owned: destroyed with the item's menu
};

struct MenuRecord
{
    std::vector<MenuItem> items;
    bool popup = true;         // CreatePopupMenu, else CreateMenu
};

MenuRecord* Find(HMENU menu);
HMENU Create(bool popup);
// The menu holding the item and its index, searching submenus for
// MF_BYCOMMAND; false when there is none.
bool Locate(HMENU menu, UINT item, UINT flags, MenuRecord*& holder, size_t& index);
bool IsSelectable(const MenuItem& item);
}
