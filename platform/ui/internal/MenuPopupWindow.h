#pragma once

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/internal/MenuTable.h"
#include "platform/ui/UiStructs.h"

// The window of one open menu level: its layout (rows of fixed height) and
// its painting. The tracking loop owns the levels and drives hot items.
namespace vx::ui::menus
{
struct MenuLevel
{
    HMENU menu = nullptr;
    std::vector<MenuItem> items;   // as the menu was when it opened
    HWND window = nullptr;
    int hot = -1;                  // highlighted item, -1 none
    int parentItem = -1;           // the item of the level below that opened it
};

// Creates the (hidden) window of a level; null on failure.
HWND CreateMenuWindow(HWND owner);
// The client size the items need.
SIZE MeasureMenu(HWND window, const std::vector<MenuItem>& items);
// The client rectangle of an item.
RECT ItemRect(HWND window, const std::vector<MenuItem>& items, size_t index);
// The item under a client point (separators included), -1 none.
int ItemAt(const std::vector<MenuItem>& items, POINT client);
// The level a menu window shows, for painting; set by the tracking loop.
const MenuLevel* LevelOfWindow(HWND window);
}
