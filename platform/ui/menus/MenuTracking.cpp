/*
 * Runs a popup menu modally. TrackPopupMenuEx validates its arguments, builds a MenuTracker on the
 * stack, opens the first level and runs the tracker's own GetMessage loop until an item is chosen
 * or the menu is dismissed. Each level in m_levels pairs a menu with its window, its items and a
 * hot row, from the tracked menu down to the deepest open submenu. Only the top level takes
 * keyboard input, while the mouse reaches whichever level lies under it. One tracker is active at
 * a time through ActiveTracker, which LevelOfWindow, GetMenuItemRect and OpenMenuWindow read to
 * reach the open levels while the loop runs.
 */
#include <algorithm>
#include <vector>

#include "platform/sys/WinError.h"
#include "platform/ui/InputApi.h"
#include "platform/ui/MenuApi.h"
#include "platform/ui/internal/MenuPopupWindow.h"
#include "platform/ui/MessageApi.h"
#include "platform/ui/PaintApi.h"
#include "platform/ui/WindowApi.h"

// TrackPopupMenu: a loop of its own that takes every key and mouse message
// while the menu is open and passes the rest (paint, timers, posted
// messages) on as usual.
//
//   TrackPopupMenuEx -> MenuTracker::Open (level 0, WM_INITMENUPOPUP first)
//                    -> MenuTracker::Run: GetMessage
//                         keys  -> OnKey / OnChar (hot item, open, choose)
//                         mouse -> OnMouse (hit test over every open level)
//                    -> close every level, then WM_COMMAND or the id
//
// Submenus cascade: they open on hover, a click, Right or Return and close
// with Left or Escape.

namespace vx::ui::menus
{
namespace
{
class MenuTracker;

// The menu being tracked now; one at a time.
MenuTracker*& ActiveTracker()
{
    // Set by the MenuTracker constructor and cleared by its destructor; TrackPopupMenuEx refuses
    // to start while it is set.
    static MenuTracker* active = nullptr;
    return active;
}

// Upper-cases one byte for key-letter matching. a to z, and the bytes 0xE0 to 0xFE other than
// 0xF7, move down by 0x20, three further bytes move down by 0x10, and 0xFF maps to 0x9F. Anything
// else is returned as is; for example, 'e' (0x65) gives 'E' (0x45).
int KeyUpper(unsigned char c)
{
    if ((c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7))
        return c - 0x20;
    if (c == 0x9A || c == 0x9C || c == 0x9E)
        return c - 0x10;
    if (c == 0xFF)
        return 0x9F;
    return c;
}

// The key letter after a single "&" ("&&" is a plain ampersand); 0 none.
int KeyLetter(const std::string& text)
{
    // The scan stops at the first tab, so nothing after it is taken, and a final '&' has no letter
    // after it. For example, "Save &As" followed by a tab and "Ctrl+S" gives 'A', while "R&&D"
    // gives 0.
    for (size_t i = 0; i + 1 < text.size() && text[i] != '\t'; ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return KeyUpper(static_cast<unsigned char>(text[i + 1]));
        // Skips the second '&' of a pair so it is not read as the start of another marker.
        ++i;
    }
    return 0;
}

bool IsKey(UINT message)
{
    return message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

// These mouse messages go to OnMouse instead of being dispatched.
bool IsMouse(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE: case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_MOUSEWHEEL:
    case WM_NCMOUSEMOVE: case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN: case WM_NCMBUTTONDOWN:
    case WM_NCLBUTTONUP: case WM_NCRBUTTONUP: case WM_NCLBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

// Presses end the menu when they land outside every level, and set the hot row when they land
// inside one.
bool IsPress(UINT message)
{
    switch (message) {
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: case WM_NCLBUTTONDOWN: case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN: case WM_NCLBUTTONDBLCLK:
        return true;
    default:
        return false;
    }
}

// Only left and right button releases choose an item; a middle release does nothing.
bool IsRelease(UINT message)
{
    return message == WM_LBUTTONUP || message == WM_RBUTTONUP;
}

// Owns the open levels for one TrackPopupMenuEx call and is the active tracker for its whole
// lifetime. Copying is deleted so only one object ever holds that registration.
class MenuTracker
{
public:
    MenuTracker(HWND owner, UINT flags) : m_owner(owner), m_flags(flags)
    {
        ActiveTracker() = this;
    }
    ~MenuTracker()
    {
        // Closes from the deepest level up, so each submenu's window goes and its
        // WM_UNINITMENUPOPUP is sent before its parent's.
        while (!m_levels.empty())
            CloseTop();
        ActiveTracker() = nullptr;
    }
    MenuTracker(const MenuTracker&) = delete;
    MenuTracker& operator=(const MenuTracker&) = delete;

    bool OpenFirst(HMENU menu, POINT at, const RECT* exclude)
    {
        // -1 marks a level opened from no parent item; Open reports it as index 0 in
        // WM_INITMENUPOPUP.
        if (!Open(menu, -1))
            return false;
        Place(m_levels.back(), at, exclude);
        return true;
    }

    // Runs until an item is chosen (its id) or the menu is dismissed (0).
    UINT Run()
    {
        // Every click comes to the menu, also one on no window at all.
        SetCapture(m_levels.front().window);
        // The loop also stops when the first level's window or the owner is destroyed from
        // outside; m_chosen then stays 0.
        while (!m_done && !m_levels.empty() && IsWindow(m_levels.front().window)) {
            if (m_owner != nullptr && !IsWindow(m_owner))
                break;   // the owner went while the menu was open
            MSG msg{};
            const BOOL got = GetMessageA(&msg, nullptr, 0, 0);
            if (got == 0) {
                // GetMessage has taken WM_QUIT off the queue, so it is posted again with its exit
                // code, and the menu ends with nothing chosen.
                PostQuitMessage(static_cast<int>(msg.wParam));   // for the real loop
                break;
            }
            if (got < 0)
                break;   // nothing can ever arrive
            Handle(msg);
        }
        // Capture is released only while the menu still holds it, so capture taken meanwhile by
        // other code is left alone.
        if (!m_levels.empty() && GetCapture() == m_levels.front().window)
            ReleaseCapture();
        return m_chosen;
    }

    const std::vector<MenuLevel>& Levels() const { return m_levels; }

private:
    // With no owner, or with TPM_NONOTIFY, no owner messages are sent: no init, uninit or select
    // message, and no final WM_COMMAND.
    bool Notifies() const { return m_owner != nullptr && !(m_flags & TPM_NONOTIFY); }

    // ---- Levels ---------------------------------------------------------------
    bool Open(HMENU menu, int parentItem)
    {
        // The owner gets WM_INITMENUPOPUP before the record is read, so items it adds or changes
        // in its handler show up in this level.
        if (Notifies())
            SendMessageA(m_owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(menu),
                         MAKELPARAM(parentItem < 0 ? 0 : parentItem, FALSE));
        const MenuRecord* record = Find(menu);   // the owner may have changed or destroyed it
        // An empty or destroyed menu opens no level, so every open level has at least one item.
        if (record == nullptr || record->items.empty())
            return false;
        MenuLevel level;
        level.menu = menu;
        level.items = record->items;
        level.parentItem = parentItem;
        level.window = CreateMenuWindow(m_owner);
        if (level.window == nullptr)
            return false;
        m_levels.push_back(std::move(level));
        return true;
    }

    void CloseTop()
    {
        MenuLevel& top = m_levels.back();
        if (IsWindow(top.window))
            DestroyWindow(top.window);
        if (Notifies())
            SendMessageA(m_owner, WM_UNINITMENUPOPUP, reinterpret_cast<WPARAM>(top.menu), 0);
        m_levels.pop_back();
        if (!m_levels.empty())
            Repaint(m_levels.back());
    }

    // Keeps levels 0 to `level` and closes everything deeper, deepest first.
    void CloseAbove(size_t level)
    {
        while (m_levels.size() > level + 1)
            CloseTop();
    }

    // Puts a level at the point (its alignment taken from the flags), kept on
    // the screen and off the excluded rectangle where there is room.
    void Place(MenuLevel& level, POINT at, const RECT* exclude)
    {
        const SIZE size = MeasureMenu(level.window, level.items);
        const SIZE screen = ScreenSize();
        int x = at.x;
        int y = at.y;
        // Alignment moves the point to the menu's right edge or centre; for example,
        // TPM_RIGHTALIGN at x = 300 with a menu 120 wide puts its left edge at 180.
        if (m_flags & TPM_RIGHTALIGN)
            x -= size.cx;
        else if (m_flags & TPM_CENTERALIGN)
            x -= size.cx / 2;
        if (m_flags & TPM_BOTTOMALIGN)
            y -= size.cy;
        else if (m_flags & TPM_VCENTERALIGN)
            y -= size.cy / 2;
        // Too low: above the point (or the excluded rectangle) when it fits there.
        const int above = (exclude != nullptr ? exclude->top : at.y) - size.cy;
        // Example: at y = 500, with a height of 120, a screen height of 600 and no excluded
        // rectangle, the bottom would be at 620 and overflow, while above = 380, so the menu opens
        // at 380 with its bottom at the point.
        if (y + size.cy > screen.cy && above >= 0)
            y = above;
        // The clamp keeps the whole menu on screen; a menu wider or taller than the screen is
        // pinned to 0.
        x = std::max(0, std::min<int>(x, screen.cx - size.cx));
        y = std::max(0, std::min<int>(y, screen.cy - size.cy));
        // SWP_NOACTIVATE keeps the focus with the owner while the menu window shows on top.
        SetWindowPos(level.window, HWND_TOPMOST, x, y, size.cx, size.cy, SWP_NOACTIVATE | SWP_SHOWWINDOW);
        UpdateWindow(level.window);
    }

    // Opens the submenu of item `index` of the top level beside that item.
    bool OpenSubmenu(int index, bool selectFirst)
    {
        MenuLevel& parent = m_levels.back();
        const MenuItem& item = parent.items[static_cast<size_t>(index)];
        if (!(item.flags & MF_POPUP) || !IsSelectable(item))
            return false;
        // The parent's window and geometry are read before Open, because Open pushes onto m_levels
        // and may move the vector, after which `parent` may no longer refer to a live element.
        const HWND parentWindow = parent.window;
        RECT row = ItemRect(parentWindow, parent.items, static_cast<size_t>(index));
        RECT parentRect{};
        GetWindowRect(parentWindow, &parentRect);
        if (!Open(item.submenu, index))
            return false;
        MenuLevel& level = m_levels.back();
        const SIZE size = MeasureMenu(level.window, level.items);
        const SIZE screen = ScreenSize();
        // Right of the parent, else left of it.
        int x = parentRect.right - 3;
        // Example: with a parent right edge of 700, a submenu 150 wide and a screen 800 wide, 697
        // + 150 overflows, so with a parent left edge of 550 the submenu goes to 550 + 3 - 150 =
        // 403.
        if (x + size.cx > screen.cx && parentRect.left + 3 - size.cx >= 0)
            x = parentRect.left + 3 - size.cx;
        // Lines the submenu's top up one pixel above the row, adding the row's client top to the
        // parent window's top.
        const POINT at{x, parentRect.top + row.top - 1};
        const UINT flags = m_flags;
        // The alignment flags are dropped just for this Place call, so the computed point is the
        // submenu's top-left corner; they are then restored for later levels.
        m_flags &= ~static_cast<UINT>(TPM_RIGHTALIGN | TPM_CENTERALIGN | TPM_BOTTOMALIGN | TPM_VCENTERALIGN);
        Place(level, at, nullptr);
        m_flags = flags;
        if (selectFirst)
            SetHot(level, Step(level, -1, 1));
        return true;
    }

    // ---- Hot items ------------------------------------------------------------
    void Repaint(const MenuLevel& level)
    {
        InvalidateRect(level.window, nullptr, FALSE);
        UpdateWindow(level.window);
    }

    void SetHot(MenuLevel& level, int index)
    {
        // An unchanged hot row causes no repaint and no repeated WM_MENUSELECT.
        if (index == level.hot)
            return;
        level.hot = index;
        Repaint(level);
        if (Notifies() && index >= 0) {
            const MenuItem& item = level.items[static_cast<size_t>(index)];
            // WM_MENUSELECT carries the item's position for a submenu row and its command id
            // otherwise, with the item's flags plus MF_HILITE in the high word. Clearing the hot
            // row (-1) sends nothing.
            const UINT key = (item.flags & MF_POPUP) ? static_cast<UINT>(index) : item.id;
            SendMessageA(m_owner, WM_MENUSELECT, MAKEWPARAM(key, (item.flags & 0xFFFF) | MF_HILITE),
                         reinterpret_cast<LPARAM>(level.menu));
        }
    }

    // The next selectable item from `from` in `direction`, wrapping; `from`
    // when there is none.
    static int Step(const MenuLevel& level, int from, int direction)
    {
        const int count = static_cast<int>(level.items.size());
        if (from < 0 && direction < 0)
            from = count;
        for (int n = 1; n <= count; ++n) {
            // Example: with five items, starting at 3 and going forward tries 4, 0, 1, 2, 3, while
            // a start of -1 going backward begins from 5 and tries 4, 3 and so on. The double
            // modulo keeps negative sums within 0 to count-1.
            const int i = ((from + direction * n) % count + count) % count;
            if (IsSelectable(level.items[static_cast<size_t>(i)]))
                return i;
        }
        // When nothing is selectable, a start of -1 (or one turned into count) gives -1, and any
        // other start comes back unchanged, so the hot row stays where it is.
        return from >= count ? -1 : from;
    }

    // Chooses item `index` of the top level: a command ends the menu, a
    // submenu opens.
    void Activate(int index)
    {
        MenuLevel& level = m_levels.back();
        // Only the top level is acted on, so mouse callers close the deeper levels first.
        if (index < 0 || !IsSelectable(level.items[static_cast<size_t>(index)]))
            return;
        const MenuItem& item = level.items[static_cast<size_t>(index)];
        SetHot(level, index);
        // A submenu row does not end the menu; its submenu opens with its first item hot.
        if (item.flags & MF_POPUP) {
            OpenSubmenu(index, true);
            return;
        }
        m_chosen = item.id;
        m_done = true;
    }

    // ---- Input ----------------------------------------------------------------
    void Handle(MSG& msg)
    {
        if (IsKey(msg.message)) {
            OnKey(msg);
        } else if (msg.message == WM_CHAR || msg.message == WM_SYSCHAR) {
            OnChar(static_cast<unsigned char>(msg.wParam));
        } else if (msg.message == WM_KEYUP || msg.message == WM_SYSKEYUP || msg.message == WM_DEADCHAR) {
            // the menu has the keyboard while it is open
        } else if (IsMouse(msg.message)) {
            OnMouse(msg);
        } else {
            // Everything else, such as paint and timers, goes to its window as usual, so the owner
            // keeps redrawing under the menu.
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }

    void OnKey(const MSG& msg)
    {
        MenuLevel& top = m_levels.back();
        switch (msg.wParam) {
        case VK_ESCAPE:
            // Escape closes one submenu at a time, and on the first level it ends the menu with
            // nothing chosen.
            if (m_levels.size() > 1)
                CloseTop();
            else
                m_done = true;
            break;
        // Alt and F10 end the whole menu at once, whatever the depth.
        case VK_MENU:
        case VK_F10:
            m_done = true;
            break;
        case VK_DOWN:
        case VK_UP:
            SetHot(top, Step(top, top.hot, msg.wParam == VK_DOWN ? 1 : -1));
            break;
        case VK_HOME:
            SetHot(top, Step(top, -1, 1));
            break;
        case VK_END:
            SetHot(top, Step(top, -1, -1));
            break;
        case VK_RIGHT:
            // Right opens the hot row's submenu; on a command row OpenSubmenu refuses and nothing
            // happens.
            if (top.hot >= 0)
                OpenSubmenu(top.hot, true);
            break;
        case VK_LEFT:
            if (m_levels.size() > 1)
                CloseTop();
            break;
        case VK_RETURN:
            if (top.hot >= 0)
                Activate(top.hot);
            else
                m_done = true;
            break;
        default:
            TranslateMessage(&msg);   // key letters arrive as characters
            break;
        }
    }

    void OnChar(unsigned char c)
    {
        // Both the typed character and each item's letter go through KeyUpper, so matching ignores
        // case. The first selectable match on the top level is activated, and later matches are
        // never reached.
        const int key = KeyUpper(c);
        MenuLevel& top = m_levels.back();
        for (size_t i = 0; i < top.items.size(); ++i)
            if (IsSelectable(top.items[i]) && KeyLetter(top.items[i].text) == key) {
                Activate(static_cast<int>(i));
                return;
            }
    }

    // The deepest open level under a screen point, -1 none.
    int LevelAt(POINT screen) const
    {
        // Searched from the deepest level up, because a submenu window can overlap its parent and
        // the point then belongs to the submenu.
        for (size_t i = m_levels.size(); i-- > 0;) {
            RECT rect{};
            GetWindowRect(m_levels[i].window, &rect);
            // The right and bottom edges count as outside the window.
            if (screen.x >= rect.left && screen.x < rect.right && screen.y >= rect.top && screen.y < rect.bottom)
                return static_cast<int>(i);
        }
        return -1;
    }

    void OnMouse(const MSG& msg)
    {
        POINT point{GET_X_LPARAM(msg.lParam), GET_Y_LPARAM(msg.lParam)};
        // The NC range and WM_MOUSEWHEEL already carry screen coordinates. Other messages are
        // relative to msg.hwnd and are converted when it is set.
        const bool screenCoordinates = msg.message >= WM_NCMOUSEMOVE && msg.message <= WM_NCMBUTTONDBLCLK;
        if (!screenCoordinates && msg.message != WM_MOUSEWHEEL && msg.hwnd != nullptr)
            ClientToScreen(msg.hwnd, &point);
        const int levelIndex = LevelAt(point);
        if (levelIndex < 0) {
            // Outside every level a press ends the menu with 0. A move there clears the hot row
            // only when no submenu is open, so an open cascade keeps its highlighted path.
            if (IsPress(msg.message))
                m_done = true;   // a press elsewhere closes the menu
            else if (msg.message == WM_MOUSEMOVE && m_levels.size() == 1)
                SetHot(m_levels.back(), -1);
            return;
        }
        MenuLevel* level = &m_levels[static_cast<size_t>(levelIndex)];
        POINT client = point;
        ScreenToClient(level->window, &client);
        int index = ItemAt(level->items, client);
        // Separators and disabled rows count as no row, so they take no highlight and choose
        // nothing.
        if (index >= 0 && !IsSelectable(level->items[static_cast<size_t>(index)]))
            index = -1;
        if (msg.message == WM_MOUSEMOVE || IsPress(msg.message)) {
            // Hovering a row of a lower level closes what opened from another row.
            const bool keepsChild = static_cast<size_t>(levelIndex) + 1 < m_levels.size()
                                 && m_levels[static_cast<size_t>(levelIndex) + 1].parentItem == index;
            if (!keepsChild)
                CloseAbove(static_cast<size_t>(levelIndex));
            level = &m_levels[static_cast<size_t>(levelIndex)];
            SetHot(*level, index);
            if (!keepsChild && index >= 0)
                OpenSubmenu(index, false);
        } else if (IsRelease(msg.message) && index >= 0) {
            // Deeper levels are closed first because Activate works on the top level, which must
            // be the one under the pointer.
            CloseAbove(static_cast<size_t>(levelIndex));
            Activate(index);
        }
    }

    std::vector<MenuLevel> m_levels;   // level 0 the tracked menu, then open submenus
    // Null means no owner notifications at all.
    HWND m_owner = nullptr;
    UINT m_flags = 0;
    // Command id of the chosen item; stays 0 when the menu is dismissed.
    UINT m_chosen = 0;
    // Set by any action that ends the menu; Run checks it before taking the next message.
    bool m_done = false;
};
}

// Maps a menu window to its level in the active tracker; returns null when no menu is tracked or
// the window belongs to none of its levels.
const MenuLevel* LevelOfWindow(HWND window)
{
    const MenuTracker* tracker = ActiveTracker();
    if (tracker == nullptr)
        return nullptr;
    for (const auto& level : tracker->Levels())
        if (level.window == window)
            return &level;
    return nullptr;
}
}

using namespace vx::ui::menus;

BOOL TrackPopupMenuEx(HMENU menu, UINT flags, int x, int y, HWND owner, LPTPMPARAMS params)
{
    // The checks run in this order: unknown menu, dead owner, then a menu already open. Each one
    // sets its own last-error code.
    if (Find(menu) == nullptr) {
        SetLastError(ERROR_INVALID_MENU_HANDLE);
        return FALSE;
    }
    if (owner != nullptr && !IsWindow(owner)) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    if (ActiveTracker() != nullptr) {
        SetLastError(ERROR_POPUP_ALREADY_ACTIVE);
        return FALSE;
    }
    const bool notify = owner != nullptr && !(flags & TPM_NONOTIFY);
    if (notify)
        SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
    UINT chosen = 0;
    {
        // The tracker lives only in this block, so its destructor has closed every level and
        // cleared ActiveTracker before WM_EXITMENULOOP or WM_COMMAND reaches the owner. That lets
        // the owner start another menu from those handlers.
        MenuTracker tracker(owner, flags);
        // rcExclude is used only when cbSize covers a whole TPMPARAMS.
        const RECT* exclude = params != nullptr && params->cbSize >= sizeof(TPMPARAMS) ? &params->rcExclude : nullptr;
        // If the first level cannot open (an empty menu, or no window), Run is skipped and the
        // result is 0.
        if (tracker.OpenFirst(menu, POINT{x, y}, exclude))
            chosen = tracker.Run();
    }
    if (notify && IsWindow(owner))
        SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
    // With TPM_RETURNCMD the id itself is returned, 0 on dismissal, and no WM_COMMAND is posted.
    if (flags & TPM_RETURNCMD)
        return static_cast<BOOL>(chosen);
    // The command is posted rather than sent, so the owner handles it after this call returns.
    if (chosen != 0 && notify && IsWindow(owner))
        PostMessageA(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    return chosen != 0 ? TRUE : FALSE;
}

// The reserved argument and the rectangle are ignored.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*)
{
    return TrackPopupMenuEx(menu, flags, x, y, owner, nullptr);
}

// Only menus shown by the active tracker have a rectangle. The window argument is ignored, and the
// first open level showing the menu is used.
BOOL GetMenuItemRect(HWND, HMENU menu, UINT position, LPRECT rect)
{
    const MenuTracker* tracker = ActiveTracker();
    if (tracker == nullptr || rect == nullptr)
        return FALSE;
    for (const auto& level : tracker->Levels()) {
        if (level.menu != menu || position >= level.items.size())
            continue;
        *rect = ItemRect(level.window, level.items, position);
        // Both corners are converted from the level window's client coordinates to screen
        // coordinates.
        POINT corners[2] = {{rect->left, rect->top}, {rect->right, rect->bottom}};
        ClientToScreen(level.window, &corners[0]);
        ClientToScreen(level.window, &corners[1]);
        *rect = RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
        return TRUE;
    }
    return FALSE;
}

namespace vx::ui
{
// Level 0 is the first menu opened and higher numbers are open submenus; past the deepest one the
// result is null.
HWND OpenMenuWindow(int level)
{
    const MenuTracker* tracker = menus::ActiveTracker();
    if (tracker == nullptr || level < 0 || static_cast<size_t>(level) >= tracker->Levels().size())
        return nullptr;
    return tracker->Levels()[static_cast<size_t>(level)].window;
}
}
