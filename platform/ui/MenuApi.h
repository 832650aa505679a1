#pragma once

#include "platform/core/VxHostExport.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/UiConstants.h"
#include "platform/ui/UiStructs.h"

// Menus: handles to item lists that live in the menu table until destroyed.
// A destroyed or made-up handle fails the call (ERROR_INVALID_MENU_HANDLE)
// and never touches freed memory. Texts are code page 1252; "&" marks the key
// letter, a tab leads the shortcut text. MF_BYCOMMAND lookups search the
// submenus too, as callers of a menu with several popups expect.

#ifndef ERROR_INVALID_MENU_HANDLE
#define ERROR_INVALID_MENU_HANDLE 1401L
#endif
#ifndef ERROR_POPUP_ALREADY_ACTIVE
#define ERROR_POPUP_ALREADY_ACTIVE 1446L
#endif

struct TPMPARAMS
{
    UINT cbSize;
    RECT rcExclude;   // a menu too low for the screen goes above this rectangle
};
typedef TPMPARAMS* LPTPMPARAMS;

// ---- Making and destroying -------------------------------------------------
VXHOST_API HMENU CreateMenu();
VXHOST_API HMENU CreatePopupMenu();
// Destroys the menu and every submenu it holds.
VXHOST_API BOOL DestroyMenu(HMENU menu);
VXHOST_API BOOL IsMenu(HMENU menu);

// ---- Items -----------------------------------------------------------------
// With MF_POPUP, `idNewItem` is the submenu handle; the menu then owns it.
VXHOST_API BOOL AppendMenuA(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// `position` (UINT)-1 with MF_BYPOSITION appends.
VXHOST_API BOOL InsertMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
VXHOST_API BOOL ModifyMenuA(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem);
// Takes the item out; a submenu survives (its handle stays the caller's).
VXHOST_API BOOL RemoveMenu(HMENU menu, UINT position, UINT flags);
// Takes the item out and destroys its submenu.
VXHOST_API BOOL DeleteMenu(HMENU menu, UINT position, UINT flags);
inline BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    return AppendMenuA(menu, flags, idNewItem, newItem);
}
inline BOOL InsertMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    return InsertMenuA(menu, position, flags, idNewItem, newItem);
}
inline BOOL ModifyMenu(HMENU menu, UINT position, UINT flags, UINT_PTR idNewItem, LPCSTR newItem)
{
    return ModifyMenuA(menu, position, flags, idNewItem, newItem);
}

// ---- State -----------------------------------------------------------------
// The previous check state (MF_CHECKED or MF_UNCHECKED); (DWORD)-1 when the
// item is missing.
VXHOST_API DWORD CheckMenuItem(HMENU menu, UINT item, UINT flags);
// The previous MF_GRAYED / MF_DISABLED bits; -1 when the item is missing.
VXHOST_API BOOL EnableMenuItem(HMENU menu, UINT item, UINT flags);
// Checks `check` with a round mark and clears the others of first..last.
VXHOST_API BOOL CheckMenuRadioItem(HMENU menu, UINT first, UINT last, UINT check, UINT flags);
// The item's MF_ flags; for a submenu the item count in the high byte.
// (UINT)-1 when the item is missing.
VXHOST_API UINT GetMenuState(HMENU menu, UINT item, UINT flags);
VXHOST_API int GetMenuItemCount(HMENU menu);
// (UINT)-1 for a submenu, a bad position or handle.
VXHOST_API UINT GetMenuItemID(HMENU menu, int position);
VXHOST_API HMENU GetSubMenu(HMENU menu, int position);
// Copies the text (truncated to maxCount - 1, NUL-terminated); returns the
// number of bytes copied, or the full length when `text` is null.
VXHOST_API int GetMenuStringA(HMENU menu, UINT item, LPSTR text, int maxCount, UINT flags);
inline int GetMenuString(HMENU menu, UINT item, LPSTR text, int maxCount, UINT flags)
{
    return GetMenuStringA(menu, item, text, maxCount, flags);
}

// ---- Resources -------------------------------------------------------------
// A menu resource (type "MENU"), searched in `instance` first, then along the
// resource chain. The text form:
//   VARIANT n                 opens popup n of the loaded menu
//   ITEM id "text" [CHECKED] [GRAYED]
//   SEPARATOR
//   POPUP "text" [GRAYED]     a submenu, closed by END
//   # comment
// Texts are UTF-8 with the escapes \t, \" and \\. A missing resource loads as
// null (ERROR_RESOURCE_NAME_NOT_FOUND), a malformed one too (ERROR_INVALID_DATA).
VXHOST_API HMENU LoadMenuA(HINSTANCE instance, LPCSTR name);
inline HMENU LoadMenu(HINSTANCE instance, LPCSTR name)
{
    return LoadMenuA(instance, name);
}

// ---- Tracking --------------------------------------------------------------
// Shows the menu at the screen point and runs until the user chooses an item
// or dismisses it. With TPM_RETURNCMD: the chosen id, 0 when dismissed.
// Without: the owner is posted WM_COMMAND(id) and the result is TRUE when an
// item was chosen, FALSE when dismissed. Unless TPM_NONOTIFY, the owner gets
// WM_ENTERMENULOOP / WM_EXITMENULOOP around it, WM_INITMENUPOPUP before each
// popup shows (so it can check and enable items), WM_MENUSELECT for the hot
// item and WM_UNINITMENUPOPUP when a popup closes. The owner may be null (no
// notifications then). The owner keeps the activation and the focus; one
// menu is tracked at a time (a second call fails, ERROR_POPUP_ALREADY_ACTIVE).
// Submenus cascade: they open on hover, a click, Right or Return.
VXHOST_API BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int reserved, HWND owner,
                               const RECT* ignored);
VXHOST_API BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params);
// The screen rectangle of an item of a menu being shown now.
VXHOST_API BOOL GetMenuItemRect(HWND owner, HMENU menu, UINT position, LPRECT rect);

namespace vx::ui
{
// The text form of a menu resource as LoadMenuA reads it (UTF-8); null when
// malformed.
VXHOST_API HMENU LoadMenuFromText(const char* text, size_t length);

// The window of open menu level `level` (0: the tracked popup, 1: its open
// submenu, ...), null when there is none: for tests that look at or click
// into an open menu.
VXHOST_API HWND OpenMenuWindow(int level = 0);
}
