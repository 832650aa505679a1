// The item calls on menu handles and the CMenu wrapper.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/ui/UiTestSupport.h"

namespace
{
// Reads an item's text into a 64-byte buffer, by position or by command according to flags.
std::string Text(HMENU menu, UINT item, UINT flags)
{
    char buffer[64] = {};
    GetMenuStringA(menu, item, buffer, sizeof buffer, flags);
    return buffer;
}

// File menu: Neu (101), line, Drucken (102), submenu "Weitere" with
// Export (201) and Import (202).
struct FileMenu
{
    // The submenu is built first so it can be appended as the popup at position 3; position 1 is
    // the separator.
    FileMenu()
    {
        sub = CreatePopupMenu();
        AppendMenuA(sub, MF_STRING, 201, "&Export");
        AppendMenuA(sub, MF_STRING, 202, "&Import");
        menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 101, "&Neu\tStrg+N");
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING, 102, "&Drucken");
        AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&Weitere");
    }
    // Only the top menu is destroyed; a submenu still attached goes with it.
    ~FileMenu() { DestroyMenu(menu); }
    HMENU menu = nullptr;
    HMENU sub = nullptr;
};
}

TEST(MenuItems, BuiltMenuAnswersByPositionAndByCommand)
{
    FileMenu file;
    EXPECT_EQ(GetMenuItemCount(file.menu), 4);
    EXPECT_EQ(GetMenuItemID(file.menu, 0), 101u);
    // Position 3 holds the submenu and position 9 lies past the end; both give -1.
    EXPECT_EQ(GetMenuItemID(file.menu, 3), static_cast<UINT>(-1)) << "a submenu has no id";
    EXPECT_EQ(GetMenuItemID(file.menu, 9), static_cast<UINT>(-1));
    EXPECT_EQ(GetSubMenu(file.menu, 3), file.sub);
    EXPECT_EQ(GetSubMenu(file.menu, 0), nullptr);
    EXPECT_EQ(Text(file.menu, 0, MF_BYPOSITION), "&Neu\tStrg+N");
    EXPECT_EQ(Text(file.menu, 202, MF_BYCOMMAND), "&Import") << "by command searches the submenus";
    EXPECT_EQ(GetMenuState(file.menu, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    // For a popup item GetMenuState puts the submenu's item count, here 2, in the high byte
    // alongside MF_POPUP.
    EXPECT_EQ(GetMenuState(file.menu, 3, MF_BYPOSITION), static_cast<UINT>(MF_POPUP | (2 << 8)));
    EXPECT_EQ(GetMenuState(file.menu, 999, MF_BYCOMMAND), static_cast<UINT>(-1));

    // Text: the full length without a buffer, truncated with a small one.
    EXPECT_EQ(GetMenuStringA(file.menu, 101, nullptr, 0, MF_BYCOMMAND), 11);
    char small[4] = {'x', 'x', 'x', 'x'};
    // A 4-byte buffer takes 3 characters and the terminator.
    EXPECT_EQ(GetMenuStringA(file.menu, 101, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "&Ne");

    // Insert before a position and before a command; past the end appends.
    EXPECT_TRUE(InsertMenuA(file.menu, 0, MF_BYPOSITION | MF_STRING, 100, "Oben"));
    EXPECT_TRUE(InsertMenuA(file.menu, 202, MF_BYCOMMAND | MF_STRING, 203, "Vorher"));
    EXPECT_TRUE(InsertMenuA(file.menu, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 104, "Unten"));
    EXPECT_FALSE(InsertMenuA(file.menu, 999, MF_BYCOMMAND | MF_STRING, 105, "Nirgends"));
    EXPECT_EQ(GetMenuItemID(file.menu, 0), 100u);
    EXPECT_EQ(GetMenuItemID(file.menu, 5), 104u);
    EXPECT_EQ(GetMenuItemID(file.sub, 1), 203u);

    // The item found as 102 gets id 106, a new text and the grayed state.
    EXPECT_TRUE(ModifyMenuA(file.menu, 102, MF_BYCOMMAND | MF_STRING | MF_GRAYED, 106, "Dru&cken..."));
    EXPECT_EQ(Text(file.menu, 106, MF_BYCOMMAND), "Dru&cken...");
    EXPECT_EQ(GetMenuState(file.menu, 106, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
}

TEST(MenuItems, StateCallsReturnThePreviousState)
{
    FileMenu file;
    // CheckMenuItem returns the previous check state, or -1 for an unknown command.
    EXPECT_EQ(CheckMenuItem(file.menu, 101, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(MF_UNCHECKED));
    EXPECT_EQ(CheckMenuItem(file.menu, 101, MF_BYCOMMAND | MF_UNCHECKED), static_cast<DWORD>(MF_CHECKED));
    EXPECT_EQ(CheckMenuItem(file.menu, 999, MF_BYCOMMAND | MF_CHECKED), static_cast<DWORD>(-1));

    // EnableMenuItem returns the previous state, telling grayed, disabled and enabled apart;
    // position 2 is Drucken, so 102 is grayed afterwards.
    EXPECT_EQ(EnableMenuItem(file.menu, 201, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(file.menu, 201, MF_BYCOMMAND | MF_DISABLED), MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(file.menu, 201, MF_BYCOMMAND | MF_ENABLED), MF_DISABLED);
    EXPECT_EQ(EnableMenuItem(file.menu, 2, MF_BYPOSITION | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(EnableMenuItem(file.menu, 999, MF_BYCOMMAND | MF_GRAYED), -1);
    EXPECT_EQ(GetMenuState(file.menu, 102, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));

    // A radio group: exactly one checked.
    EXPECT_TRUE(CheckMenuRadioItem(file.sub, 201, 202, 202, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(file.sub, 202, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_TRUE(CheckMenuRadioItem(file.sub, 0, 1, 0, MF_BYPOSITION));
    EXPECT_EQ(GetMenuState(file.sub, 201, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(file.sub, 202, MF_BYCOMMAND) & MF_CHECKED, 0u);
}

TEST(MenuItems, RemoveKeepsTheSubmenuDeleteAndDestroyFreeIt)
{
    FileMenu file;
    // RemoveMenu takes the submenu out without destroying it; DeleteMenu destroys it, and deleting
    // 101 a second time fails.
    EXPECT_TRUE(RemoveMenu(file.menu, 3, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(file.sub)) << "removed, still the caller's";
    EXPECT_EQ(GetMenuItemCount(file.menu), 3);
    EXPECT_TRUE(AppendMenuA(file.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file.sub), "&Weitere"));
    EXPECT_TRUE(DeleteMenu(file.menu, 3, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(file.sub));
    EXPECT_TRUE(DeleteMenu(file.menu, 101, MF_BYCOMMAND));
    EXPECT_FALSE(DeleteMenu(file.menu, 101, MF_BYCOMMAND));

    HMENU inner = CreatePopupMenu();
    HMENU outer = CreateMenu();
    AppendMenuA(outer, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "Datei");
    // Destroying outer also destroys the popup attached to it.
    EXPECT_TRUE(DestroyMenu(outer));
    EXPECT_FALSE(IsMenu(inner)) << "destroyed with its menu";
}

TEST(MenuItems, BadHandlesAndLoopsFailTheCall)
{
    HMENU gone = CreatePopupMenu();
    DestroyMenu(gone);
    // A destroyed handle, one never created and null are each rejected; AppendMenuA sets
    // ERROR_INVALID_MENU_HANDLE.
    HMENU madeUp = reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0x1234567));
    for (HMENU bad : {gone, madeUp, static_cast<HMENU>(nullptr)}) {
        SetLastError(0);
        EXPECT_FALSE(AppendMenuA(bad, MF_STRING, 1, "x"));
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
        EXPECT_EQ(GetMenuItemCount(bad), -1);
        EXPECT_FALSE(DestroyMenu(bad));
        EXPECT_FALSE(IsMenu(bad));
        EXPECT_EQ(TrackPopupMenu(bad, TPM_RETURNCMD, 0, 0, 0, nullptr, nullptr), FALSE);
    }
    // A menu cannot become its own submenu, directly or further down.
    FileMenu file;
    // A menu as its own popup, a loop through the submenu, and a destroyed handle are all refused,
    // leaving 4 items.
    EXPECT_FALSE(AppendMenuA(file.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(file.menu), "Ich"));
    EXPECT_FALSE(AppendMenuA(file.sub, MF_POPUP, reinterpret_cast<UINT_PTR>(file.menu), "Schleife"));
    EXPECT_FALSE(AppendMenuA(file.menu, MF_POPUP, reinterpret_cast<UINT_PTR>(gone), "Weg"));
    EXPECT_EQ(GetMenuItemCount(file.menu), 4);
}

TEST(CMenuWrapper, OwnsWhatItHoldsAndWrapsOthersTemporarily)
{
    HMENU kept = nullptr;
    HMENU destroyed = nullptr;
    {
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        // A CMenu that already holds a menu refuses to create another.
        EXPECT_FALSE(menu.CreatePopupMenu()) << "holds one menu";
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        sub.AppendMenu(MF_STRING, 201, "&Export");
        menu.AppendMenu(MF_STRING, 101, "&Neu");
        // Detach hands the submenu's handle to menu, which destroys it with itself.
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub.Detach()), "&Weitere");
        EXPECT_EQ(menu.GetMenuItemCount(), 2u);
        // FromHandle returns the owning object for an attached handle, while GetSubMenu returns a
        // temporary wrapper.
        EXPECT_EQ(CMenu::FromHandle(menu.m_hMenu), &menu) << "the permanent object";
        CMenu* temporary = menu.GetSubMenu(1);
        ASSERT_NE(temporary, nullptr);
        EXPECT_EQ(temporary->GetMenuItemID(0), 201u);
        CString text;
        // The return value is the length of "&Export", 7.
        EXPECT_EQ(temporary->GetMenuString(201, text, MF_BYCOMMAND), 7);
        EXPECT_EQ(text, "&Export");
        EXPECT_EQ(menu.GetSubMenu(0), nullptr);
        EXPECT_EQ(menu.CheckMenuItem(101, MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
        EXPECT_EQ(menu.EnableMenuItem(101, MF_GRAYED), static_cast<UINT>(MF_ENABLED));
        EXPECT_EQ(menu.GetMenuState(101, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MF_GRAYED));
        // The handle is kept to check after menu goes out of scope.
        destroyed = menu;
        // Dropping the temporary wrappers leaves the submenu itself in place.
        CMenu::DeleteTempMap();
        EXPECT_TRUE(IsMenu(menu.GetSubMenu(1)->m_hMenu)) << "temporaries never destroy";

        CMenu detached;
        detached.CreateMenu();
        // The detached handle survives the end of the scope, whereas menu destroys its own.
        kept = detached.Detach();
    }
    EXPECT_FALSE(IsMenu(destroyed));
    EXPECT_TRUE(IsMenu(kept));
    CMenu adopted;
    EXPECT_TRUE(adopted.Attach(kept));
    // Attaching when a menu is already held fails.
    EXPECT_FALSE(adopted.Attach(kept));
    EXPECT_EQ(CMenu::FromHandle(nullptr), nullptr);
}
