/*
 * Holds a menu as a tree of plain items, filled from a menu resource, from menu text or item by
 * item, and builds a native popup only while tracking it. Loading copies the chosen submenu's
 * items and destroys the loaded menu. Track rebuilds native menus from the items, records a copy
 * for LastTracked and returns the chosen id without sending a command.
 */
#include "edit/CTrackMenu.h"

#include "platform/core/Resources.h"
#include "platform/ui/Ui.h"

namespace
{
std::vector<CTrackMenu::Item>& LastItems()
{
    // Shared by every CTrackMenu; it holds the items of the latest Track call from any instance.
    static std::vector<CTrackMenu::Item> items;
    return items;
}

CString TextOf(HMENU menu, UINT position)
{
    CString text;
    // With a null buffer the call returns the length without the terminator, so the second call
    // gets length + 1 to make room for it.
    const int length = ::GetMenuStringA(menu, position, nullptr, 0, MF_BYPOSITION);
    char* buffer = text.GetBufferSetLength(length);
    text.ReleaseBuffer(::GetMenuStringA(menu, position, buffer, length + 1, MF_BYPOSITION));
    return text;
}

std::vector<CTrackMenu::Item> ItemsOf(HMENU menu)
{
    std::vector<CTrackMenu::Item> items;
    const int count = ::GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        const UINT position = static_cast<UINT>(i);
        const UINT state = ::GetMenuState(menu, position, MF_BYPOSITION);
        CTrackMenu::Item item;
        // Separators stay default Items with id 0, which Fill turns back into separators.
        if (!(state & MF_SEPARATOR)) {
            item.text = TextOf(menu, position);
            item.enabled = !(state & (MF_GRAYED | MF_DISABLED));
            item.checked = (state & MF_CHECKED) != 0;
            if (state & MF_POPUP)
                item.submenu = ItemsOf(::GetSubMenu(menu, i));
            else
                item.id = ::GetMenuItemID(menu, i);
        }
        items.push_back(std::move(item));
    }
    return items;
}

// Takes variant `variant` of a loaded menu; false when it is missing or empty.
bool TakeVariant(HMENU loaded, int variant, std::vector<CTrackMenu::Item>& items)
{
    if (loaded == nullptr)
        return false;
    HMENU popup = ::GetSubMenu(loaded, variant);
    const bool found = popup != nullptr && ::GetMenuItemCount(popup) > 0;
    if (found)
        items = ItemsOf(popup);
    ::DestroyMenu(loaded);
    return found;
}

void Fill(CMenu& menu, const std::vector<CTrackMenu::Item>& items)
{
    for (const auto& item : items) {
        const UINT state = (item.enabled ? MF_ENABLED : MF_GRAYED) | (item.checked ? MF_CHECKED : MF_UNCHECKED);
        if (!item.submenu.empty()) {
            CMenu sub;
            sub.CreatePopupMenu();
            Fill(sub, item.submenu);
            // Detach hands the submenu to the parent menu, so the destructor of sub does not
            // destroy it.
            menu.AppendMenu(MF_POPUP | state, reinterpret_cast<UINT_PTR>(sub.Detach()), item.text);
        } else if (item.id == 0) {
            menu.AppendMenu(MF_SEPARATOR);
        } else {
            menu.AppendMenu(MF_STRING | state, item.id, item.text);
        }
    }
}
}

bool CTrackMenu::LoadMenu(UINT resourceId, int variant)
{
    return TakeVariant(::LoadMenuA(nullptr, MAKEINTRESOURCEA(resourceId)), variant, m_items);
}

bool CTrackMenu::LoadFromText(const char* text, size_t length, int variant)
{
    return TakeVariant(vx::ui::LoadMenuFromText(text, length), variant, m_items);
}

void CTrackMenu::AddItem(UINT id, const char* text, bool enabled, bool checked)
{
    Item item;
    item.id = id;
    item.text = text != nullptr ? text : "";
    item.enabled = enabled;
    item.checked = checked;
    m_items.push_back(item);
}

void CTrackMenu::AddSeparator()
{
    m_items.push_back(Item{});
}

void CTrackMenu::EnableItem(UINT id, bool enabled)
{
    // Only top-level items are searched, and every item with that id is changed.
    for (auto& item : m_items)
        if (item.id == id)
            item.enabled = enabled;
}

void CTrackMenu::CheckItem(UINT id, bool checked)
{
    for (auto& item : m_items)
        if (item.id == id)
            item.checked = checked;
}

const std::vector<CTrackMenu::Item>& CTrackMenu::LastTracked()
{
    return LastItems();
}

UINT CTrackMenu::Track(CPoint screenPoint, CWnd* owner)
{
    LastItems() = m_items;
    // LastTracked is updated before this check, so an empty menu records an empty list, shows
    // nothing and returns 0.
    if (m_items.empty())
        return 0;
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return 0;
    Fill(menu, m_items);
    // The owner handles the command itself (and its state is already set).
    const BOOL chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            screenPoint.x, screenPoint.y, owner);
    // 0 means the menu closed without a choice.
    return static_cast<UINT>(chosen);
}
