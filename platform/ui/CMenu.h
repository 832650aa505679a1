#pragma once

#include "platform/core/CObject.h"
#include "platform/core/CString.h"
#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/MenuApi.h"

class CWnd;

// A menu object holding at most one menu handle. The destructor destroys a
// menu still attached; Detach first to keep it. FromHandle of a handle no
// object holds gives a temporary object that never destroys its menu.
class VXHOST_API CMenu : public CObject
{
    DECLARE_DYNCREATE(CMenu)

public:
    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    HMENU m_hMenu = nullptr;

    // Both answer null through a null object pointer, as framework code
    // expects (pMenu->GetSafeHmenu() with no menu).
    operator HMENU() const noexcept { return GetSafeHmenu(); }
    HMENU GetSafeHmenu() const noexcept;

    static CMenu* PASCAL FromHandle(HMENU hMenu);
    // Frees the temporary objects.
    static void PASCAL DeleteTempMap();
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    // ---- Making --------------------------------------------------------------
    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    BOOL LoadMenu(UINT nIDResource);
    BOOL LoadMenu(LPCSTR lpszResourceName);
    BOOL DestroyMenu();

    // ---- Items ---------------------------------------------------------------
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    BOOL CheckMenuRadioItem(UINT nIDFirst, UINT nIDLast, UINT nIDItem, UINT nFlags);
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    int GetMenuString(UINT nIDItem, LPSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    // A temporary object for the submenu; null when the item has none.
    CMenu* GetSubMenu(int nPos) const;

    // ---- Tracking ------------------------------------------------------------
    // See TrackPopupMenu; pWnd is the owner.
    BOOL TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect = nullptr);
};
