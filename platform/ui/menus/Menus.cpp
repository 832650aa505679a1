/*
 * Keeps every menu as a MenuRecord in a process-wide map keyed by handle, and implements the menu
 * calls on top of that map. Handles are numbers handed out by Create, not addresses. A popup item
 * refers to its submenu only by handle, so each use goes back through Find, and a destroyed
 * submenu simply stops being found. Locate finds an item either by position in the given menu or
 * by command id anywhere in its tree, and most calls then edit that item in the record that holds
 * it. Recursive walks are bounded by kMaxDepth, and MakeItem refuses a submenu that would make a
 * loop.
 */
#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

#include "platform/sys/WinError.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/internal/MenuTable.h"

// The menu table and the item calls.

namespace vx::ui::menus
{
namespace
{
// The item state bits that the calls copy in and report back.
constexpr UINT kStateBits = MF_CHECKED | MF_GRAYED | MF_DISABLED;
constexpr int kMaxDepth = 32;   // submenus deeper than this are refused

struct Table
{
    // Owns each record; erasing an entry frees it.
    std::map<HMENU, std::unique_ptr<MenuRecord>> menus;
    // Handles count up from 0x4000 in steps of 4 and are never handed out twice, so a destroyed
    // handle does not come back naming another menu.
    UINT_PTR next = 0x4000;
};

Table& TheTable()
{
    static Table table;
    return table;
}

// A Find that also sets ERROR_INVALID_MENU_HANDLE on a miss; Find itself sets no error.
MenuRecord* FindOrFail(HMENU menu)
{
    MenuRecord* record = Find(menu);
    if (record == nullptr)
        SetLastError(ERROR_INVALID_MENU_HANDLE);
    return record;
}

bool LocateByCommand(MenuRecord& record, UINT id, MenuRecord*& holder, size_t& index, int depth)
{
    if (depth > kMaxDepth)
        return false;
    // Direct items are checked before any submenu, so an id in this menu wins over the same id
    // deeper down; after that the search goes depth-first in item order. Separators and submenu
    // rows never match an id.
    for (size_t i = 0; i < record.items.size(); ++i) {
        const MenuItem& item = record.items[i];
        if (!(item.flags & MF_POPUP) && !(item.flags & MF_SEPARATOR) && item.id == id) {
            holder = &record;
            index = i;
            return true;
        }
    }
    for (auto& item : record.items) {
        MenuRecord* sub = (item.flags & MF_POPUP) ? Find(item.submenu) : nullptr;
        if (sub != nullptr && LocateByCommand(*sub, id, holder, index, depth + 1))
            return true;
    }
    return false;
}

// True when `inner` is `outer` or lies somewhere below it: taking it as a
// submenu of `outer` would make a loop.
bool Contains(HMENU outer, HMENU inner, int depth = 0)
{
    // Example: if A holds B as a submenu, adding A under B calls Contains(A, B), which finds B
    // among A's items and refuses.
    if (outer == inner)
        return true;
    const MenuRecord* record = Find(outer);
    if (record == nullptr || depth > kMaxDepth)
        return false;
    for (const auto& item : record->items)
        if ((item.flags & MF_POPUP) && Contains(item.submenu, inner, depth + 1))
            return true;
    return false;
}

void Destroy(HMENU menu, int depth)
{
    auto& menus = TheTable().menus;
    auto it = menus.find(menu);
    if (it == menus.end())
        return;
    // The record is taken out of the table before its submenus are visited, so a submenu reachable
    // twice is destroyed once and the second visit finds nothing.
    std::unique_ptr<MenuRecord> record = std::move(it->second);
    menus.erase(it);
    if (depth > kMaxDepth)
        return;
    for (const auto& item : record->items)
        if (item.flags & MF_POPUP)
            Destroy(item.submenu, depth + 1);
}

// Builds an item from the arguments of AppendMenu/InsertMenu/ModifyMenu;
// false (with the error set) for a bad submenu.
bool MakeItem(HMENU owner, UINT flags, UINT_PTR idNewItem, LPCSTR text, MenuItem& item)
{
    item = MenuItem{};
    // Only the state, separator, popup and radio-check bits are kept from the caller's flags.
    item.flags = flags & (kStateBits | MF_SEPARATOR | MF_POPUP | MFT_RADIOCHECK);
    if (flags & MF_SEPARATOR) {
        // A separator keeps no id, text or state.
        item.flags = MF_SEPARATOR;
        return true;
    }
    if (flags & MF_POPUP) {
        HMENU sub = reinterpret_cast<HMENU>(idNewItem);
        // The submenu handle must exist and must not hold `owner`, which would turn the tree into
        // a loop.
        if (Find(sub) == nullptr || Contains(sub, owner)) {
            SetLastError(ERROR_INVALID_MENU_HANDLE);
            return false;
        }
        item.submenu = sub;
    } else {
        item.id = static_cast<UINT>(idNewItem);
    }
    // A null text becomes an empty string.
    item.text = text != nullptr ? text : "";
    return true;
}

bool Insert(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR text, bool append)
{
    MenuRecord* record = FindOrFail(menu);
    MenuItem item;
    // The item is built before the position is checked, so a bad submenu reports
    // ERROR_INVALID_MENU_HANDLE even when the position is also bad.
    if (record == nullptr || !MakeItem(menu, flags, idNewItem, text, item))
        return false;
    // Appending, or a position past the end, adds the item at the end. A by-command position
    // inserts before the item with that id, in whichever menu of the tree holds it.
    if (append || ((flags & MF_BYPOSITION) && position >= record->items.size())) {
        record->items.push_back(std::move(item));
        return true;
    }
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (!Locate(menu, position, flags, holder, index)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    holder->items.insert(holder->items.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
    return true;
}

BOOL Take(HMENU menu, UINT position, UINT flags, bool destroySubmenu)
{
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (FindOrFail(menu) == nullptr)
        return FALSE;
    if (!Locate(menu, position, flags, holder, index)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // The item is copied before the erase, which invalidates references into the vector.
    // RemoveMenu leaves the submenu to the caller, while DeleteMenu destroys it.
    const MenuItem item = holder->items[index];
    holder->items.erase(holder->items.begin() + static_cast<std::ptrdiff_t>(index));
    if (destroySubmenu && (item.flags & MF_POPUP))
        Destroy(item.submenu, 0);
    return TRUE;
}
}

MenuRecord* Find(HMENU menu)
{
    auto& menus = TheTable().menus;
    auto it = menus.find(menu);
    return it != menus.end() ? it->second.get() : nullptr;
}

HMENU Create(bool popup)
{
    Table& table = TheTable();
    HMENU handle = reinterpret_cast<HMENU>(table.next);
    table.next += 4;
    auto record = std::make_unique<MenuRecord>();
    record->popup = popup;
    table.menus.emplace(handle, std::move(record));
    return handle;
}

bool Locate(HMENU menu, UINT item, UINT flags, MenuRecord*& holder, size_t& index)
{
    MenuRecord* record = Find(menu);
    if (record == nullptr)
        return false;
    // By position only this menu's own items count; by command the whole tree is searched.
    if (flags & MF_BYPOSITION) {
        if (item >= record->items.size())
            return false;
        holder = record;
        index = item;
        return true;
    }
    return LocateByCommand(*record, item, holder, index, 0);
}

bool IsSelectable(const MenuItem& item)
{
    // Separators and grayed or disabled items can never be hot or chosen.
    return !(item.flags & (MF_SEPARATOR | MF_GRAYED | MF_DISABLED));
}
}

using namespace vx::ui::menus;

HMENU CreateMenu()
{
    return Create(false);
}

HMENU CreatePopupMenu()
{
    return Create(true);
}

BOOL DestroyMenu(HMENU menu)
{
    if (FindOrFail(menu) == nullptr)
        return FALSE;
    // Destroying a menu destroys its submenus as well.
    Destroy(menu, 0);
    return TRUE;
}

BOOL IsMenu(HMENU menu)
{
    return Find(menu) != nullptr ? TRUE : FALSE;
}

BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    return Insert(menu, 0, flags, idNewItem, newItem, true) ? TRUE : FALSE;
}

BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    return Insert(menu, position, flags, idNewItem, newItem, false) ? TRUE : FALSE;
}

BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (FindOrFail(menu) == nullptr)
        return FALSE;
    if (!Locate(menu, position, flags, holder, index)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    MenuItem item;
    if (!MakeItem(menu, flags, idNewItem, newItem, item))
        return FALSE;
    // The submenu an item gives up is destroyed, as it was the menu's.
    const MenuItem old = holder->items[index];
    holder->items[index] = std::move(item);
    // If the new item reuses the same submenu handle, that submenu stays alive.
    if ((old.flags & MF_POPUP) && old.submenu != holder->items[index].submenu)
        Destroy(old.submenu, 0);
    return TRUE;
}

BOOL RemoveMenu(HMENU menu, UINT position, UINT flags)
{
    return Take(menu, position, flags, false);
}

BOOL DeleteMenu(HMENU menu, UINT position, UINT flags)
{
    return Take(menu, position, flags, true);
}

DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuRecord* holder = nullptr;
    size_t index = 0;
    // Returns the previous MF_CHECKED bit, or -1 when the item is not found; only the checked bit
    // changes.
    if (!Locate(menu, item, flags, holder, index))
        return static_cast<DWORD>(-1);
    MenuItem& entry = holder->items[index];
    const DWORD previous = entry.flags & MF_CHECKED;
    entry.flags = (entry.flags & ~static_cast<UINT>(MF_CHECKED)) | (flags & MF_CHECKED);
    return previous;
}

BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags)
{
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, flags, holder, index))
        return -1;
    MenuItem& entry = holder->items[index];
    // Returns the previous gray and disabled bits, or -1 when the item is not found.
    const BOOL previous = static_cast<BOOL>(entry.flags & (MF_GRAYED | MF_DISABLED));
    entry.flags = (entry.flags & ~static_cast<UINT>(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
    return previous;
}

BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags)
{
    // Example: first 10, last 12, check 11 unchecks 10 and 12 and checks 11 as a radio item. Ids
    // or positions in the range that are not found, and separators, are skipped, but the item to
    // check must exist.
    if (first > last || check < first || check > last)
        return FALSE;
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (!Locate(menu, check, flags, holder, index))
        return FALSE;
    for (UINT item = first; item <= last; ++item) {
        MenuRecord* other = nullptr;
        size_t at = 0;
        if (Locate(menu, item, flags, other, at) && !(other->items[at].flags & MF_SEPARATOR)) {
            UINT& bits = other->items[at].flags;
            bits &= ~static_cast<UINT>(MF_CHECKED);
            if (item == check)
                bits |= MF_CHECKED | MFT_RADIOCHECK;
        }
        if (item == last)
            break;   // last may be the largest UINT
    }
    return TRUE;
}

UINT GetMenuState(HMENU menu, UINT item, UINT flags)
{
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, flags, holder, index))
        return static_cast<UINT>(-1);
    const MenuItem& entry = holder->items[index];
    UINT state = entry.flags & (kStateBits | MF_SEPARATOR | MF_POPUP);
    if (entry.flags & MF_POPUP) {
        const MenuRecord* sub = Find(entry.submenu);
        const size_t count = sub != nullptr ? sub->items.size() : 0;
        // For a submenu row, bits 8 to 15 hold its item count capped at 255 (300 items give 0xFF
        // there), and only the low byte of the state bits is kept.
        state = (state & 0xFF) | static_cast<UINT>(std::min<size_t>(count, 0xFF) << 8);
    }
    return state;
}

int GetMenuItemCount(HMENU menu)
{
    const MenuRecord* record = FindOrFail(menu);
    // Returns -1, with ERROR_INVALID_MENU_HANDLE set, for an unknown menu.
    return record != nullptr ? static_cast<int>(record->items.size()) : -1;
}

UINT GetMenuItemID(HMENU menu, int position)
{
    const MenuRecord* record = Find(menu);
    if (record == nullptr || position < 0 || static_cast<size_t>(position) >= record->items.size())
        return static_cast<UINT>(-1);
    const MenuItem& item = record->items[static_cast<size_t>(position)];
    // Submenu rows and bad positions give -1, and no error code is set.
    return (item.flags & MF_POPUP) ? static_cast<UINT>(-1) : item.id;
}

HMENU GetSubMenu(HMENU menu, int position)
{
    const MenuRecord* record = Find(menu);
    if (record == nullptr || position < 0 || static_cast<size_t>(position) >= record->items.size())
        return nullptr;
    const MenuItem& item = record->items[static_cast<size_t>(position)];
    // A submenu row whose submenu has been destroyed gives null.
    return (item.flags & MF_POPUP) && Find(item.submenu) != nullptr ? item.submenu : nullptr;
}

int GetMenuStringA(HMENU menu, UINT item, LPSTR text, int maxCount, UINT flags)
{
    MenuRecord* holder = nullptr;
    size_t index = 0;
    if (!Locate(menu, item, flags, holder, index)) {
        // A missing item still leaves a usable buffer holding an empty string.
        if (text != nullptr && maxCount > 0)
            text[0] = '\0';
        return 0;
    }
    const std::string& label = holder->items[index].text;
    // A null buffer asks for the label length, not counting the terminator.
    if (text == nullptr)
        return static_cast<int>(label.size());
    if (maxCount <= 0)
        return 0;
    // Example: the label "Open" with maxCount 3 copies "Op", ends it with a nul and returns 2.
    const size_t copied = std::min(label.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(text, label.data(), copied);
    text[copied] = '\0';
    return static_cast<int>(copied);
}
