/*
 * Maps menu handles to CMenu objects through two process-wide tables held in a function-local
 * static. The permanent table points at objects that attached a handle. The temporary table owns
 * wrappers that FromHandle creates on demand. CreateMenu, CreatePopupMenu and LoadMenu all end in
 * Attach, which registers the object; Detach unregisters it, and DestroyMenu detaches before
 * destroying. The remaining item methods forward to the same-named Win32 calls on m_hMenu.
 */
#include "platform/ui/CMenu.h"

#include <map>
#include <memory>

#include "platform/core/Resources.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/internal/NullObject.h"

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace
{
struct MenuObjects
{
    // The objects here are not owned; each one removes its own entry in Detach.
    std::map<HMENU, CMenu*> permanent;
    // These objects are owned, so erase or clear frees them. Each one's m_hMenu must be nulled
    // first, or ~CMenu would destroy a menu it never owned.
    std::map<HMENU, std::unique_ptr<CMenu>> temporary;
};

MenuObjects& Objects()
{
    // Being a function-local static, the table is built on first use rather than at
    // static-initialization time.
    static MenuObjects objects;
    return objects;
}
}

// DestroyMenu goes through Detach, so the permanent entry is dropped before this object is gone.
CMenu::~CMenu()
{
    if (m_hMenu != nullptr)
        DestroyMenu();
}

HMENU CMenu::GetSafeHmenu() const noexcept
{
    return vx::ui::IsNullObject(this) ? nullptr : m_hMenu;
}

CMenu* PASCAL CMenu::FromHandle(HMENU hMenu)
{
    // A null or dead handle gets no wrapper, which is how GetSubMenu yields null for an item
    // without a submenu.
    if (!::IsMenu(hMenu))
        return nullptr;
    MenuObjects& objects = Objects();
    auto permanent = objects.permanent.find(hMenu);
    if (permanent != objects.permanent.end())
        return permanent->second;
    // Wrappers of menus destroyed meanwhile are of no use to anyone.
    for (auto it = objects.temporary.begin(); it != objects.temporary.end();) {
        if (!::IsMenu(it->first)) {
            it->second->m_hMenu = nullptr;
            it = objects.temporary.erase(it);
        } else {
            ++it;
        }
    }
    // operator[] inserts an empty pointer for a new handle. Repeated calls with one handle
    // therefore return the same object until the temporaries are cleared.
    auto& temporary = objects.temporary[hMenu];
    if (!temporary) {
        temporary = std::make_unique<CMenu>();
        temporary->m_hMenu = hMenu;
    }
    return temporary.get();
}

void PASCAL CMenu::DeleteTempMap()
{
    for (auto& entry : Objects().temporary)
        entry.second->m_hMenu = nullptr;   // temporaries never own their menu
    Objects().temporary.clear();
}

BOOL CMenu::Attach(HMENU hMenu)
{
    // Refusing a second handle keeps an object from losing one it already holds. A failed
    // ::CreateMenu passes null here and returns FALSE.
    if (hMenu == nullptr || m_hMenu != nullptr || !::IsMenu(hMenu))
        return FALSE;
    m_hMenu = hMenu;
    // If another object later attaches the same handle, it overwrites this entry. That is why
    // Detach erases only when the entry still points at this object.
    Objects().permanent[hMenu] = this;
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU hMenu = m_hMenu;
    if (hMenu != nullptr) {
        auto it = Objects().permanent.find(hMenu);
        if (it != Objects().permanent.end() && it->second == this)
            Objects().permanent.erase(it);
    }
    m_hMenu = nullptr;
    return hMenu;
}

BOOL CMenu::CreateMenu()
{
    // Short-circuits before ::CreateMenu when a handle is already held, so no second menu is made.
    return m_hMenu == nullptr && Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return m_hMenu == nullptr && Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT nIDResource)
{
    return LoadMenu(MAKEINTRESOURCEA(nIDResource));
}

BOOL CMenu::LoadMenu(LPCSTR lpszResourceName)
{
    if (m_hMenu != nullptr)
        return FALSE;
    // Finds the module holding the MENU resource and loads from it; ids from the UINT overload
    // take this path as MAKEINTRESOURCEA pointers.
    HMENU hMenu = ::LoadMenuA(AfxFindResourceHandle(lpszResourceName, "MENU"), lpszResourceName);
    return hMenu != nullptr && Attach(hMenu);
}

BOOL CMenu::DestroyMenu()
{
    if (m_hMenu == nullptr)
        return FALSE;
    // Detach runs first, so the object ends empty and unregistered whether or not ::DestroyMenu
    // succeeds.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::AppendMenuA(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::InsertMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCSTR lpszNewItem)
{
    return ::ModifyMenuA(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}

BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags)
{
    return ::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags)
{
    return ::DeleteMenu(m_hMenu, nPosition, nFlags);
}

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck));
}

UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable)
{
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable));
}

BOOL CMenu::CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags)
{
    return ::CheckMenuRadioItem(m_hMenu, nIDFirst, nIDLast, nIDItem, nFlags);
}

UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const
{
    return ::GetMenuState(m_hMenu, nID, nFlags);
}

UINT CMenu::GetMenuItemCount() const
{
    return static_cast<UINT>(::GetMenuItemCount(m_hMenu));
}

UINT CMenu::GetMenuItemID(int nPos) const
{
    return ::GetMenuItemID(m_hMenu, nPos);
}

int CMenu::GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const
{
    return ::GetMenuStringA(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}

int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const
{
    // The null-buffer call returns the length without the terminator, and the second call passes
    // length + 1 so the terminator fits. Example: "Open" gives 4, a 4-character buffer, a call
    // with 5, and ReleaseBuffer(4).
    const int length = ::GetMenuStringA(m_hMenu, nIDItem, nullptr, 0, nFlags);
    char* buffer = rString.GetBufferSetLength(length);
    const int copied = ::GetMenuStringA(m_hMenu, nIDItem, buffer, length + 1, nFlags);
    rString.ReleaseBuffer(copied);
    return copied;
}

CMenu* CMenu::GetSubMenu(int nPos) const
{
    // The result may be a temporary, which stays valid only until the next DeleteTempMap.
    return FromHandle(::GetSubMenu(m_hMenu, nPos));
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect)
{
    return ::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, CWnd::SafeHwnd(pWnd), lpRect);
}
