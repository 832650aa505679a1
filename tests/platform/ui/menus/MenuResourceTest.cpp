// Menu resources: the text form, through the resource chain and as text.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/core/ModuleRegistry.h"
#include "platform/core/Resources.h"
#include "tests/platform/ui/UiTestSupport.h"

// The tests expect this table to hold menu 31001 and the resource IDM_TEST_BROKEN.
const VxResourceTable& MenuTestResources();

namespace
{
class MenuResources : public testing::Test
{
protected:
    // Runs once for the suite: registers the table as a module and appends it to the resource
    // chain, so loads without a module find its menus; s_module keeps the handle for loads by
    // module.
    static void SetUpTestSuite()
    {
        s_module = vx::ModuleRegistry::Register("MenuTestResources", &MenuTestResources(),
                                                reinterpret_cast<const void*>(&SetUpTestSuite));
        vx::ModuleRegistry::AppendToChain(s_module);
    }
    static std::string Text(HMENU menu, UINT position)
    {
        char buffer[64] = {};
        GetMenuStringA(menu, position, buffer, sizeof buffer, MF_BYPOSITION);
        return buffer;
    }
    static inline HINSTANCE s_module = nullptr;
};
}

TEST_F(MenuResources, VariantsBecomeSubmenusWithStatesAndNestedPopups)
{
    CMenu menu;
    // With only an id the menu is looked up along the chain.
    ASSERT_TRUE(menu.LoadMenu(31001)) << "found along the chain";
    ASSERT_EQ(menu.GetMenuItemCount(), 2u);

    // Each top-level item is one variant's submenu: 0 the plain one, 1 the one with nested popups.
    HMENU plain = GetSubMenu(menu, 0);
    ASSERT_EQ(GetMenuItemCount(plain), 4);
    EXPECT_EQ(Text(plain, 0), "&Neu\tStrg+N");
    EXPECT_EQ(GetMenuState(plain, 1, MF_BYPOSITION), static_cast<UINT>(MF_SEPARATOR));
    EXPECT_EQ(Text(plain, 2), "&\xD6" "ffnen") << "stored in code page 1252";
    EXPECT_EQ(GetMenuState(plain, 102, MF_BYCOMMAND), static_cast<UINT>(MF_GRAYED));
    EXPECT_EQ(GetMenuState(plain, 103, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(GetMenuState(plain, 101, MF_BYCOMMAND), static_cast<UINT>(MF_ENABLED));

    HMENU nested = GetSubMenu(menu, 1);
    EXPECT_EQ(Text(nested, 0), "S&chlie\xDF" "en");
    EXPECT_EQ(GetMenuState(nested, 104, MF_BYCOMMAND), static_cast<UINT>(MF_CHECKED | MF_GRAYED));
    HMENU more = GetSubMenu(nested, 1);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(Text(nested, 1), "&Weitere");
    EXPECT_EQ(GetMenuItemID(more, 0), 201u);
    // Item 1 of the nested popup is itself a grayed popup whose first item is 301.
    EXPECT_EQ(GetMenuState(more, 1, MF_BYPOSITION) & (MF_POPUP | MF_GRAYED), static_cast<UINT>(MF_POPUP | MF_GRAYED));
    EXPECT_EQ(GetMenuItemID(GetSubMenu(more, 1), 0), 301u);

    // By name, with the module given.
    HMENU again = LoadMenuA(s_module, MAKEINTRESOURCE(31001));
    EXPECT_NE(again, nullptr);
    DestroyMenu(again);
}

TEST_F(MenuResources, BrokenOrMissingResourceLoadsAsNull)
{
    SetLastError(0);
    // A malformed resource fails with ERROR_INVALID_DATA, a missing id with
    // ERROR_RESOURCE_NAME_NOT_FOUND.
    EXPECT_EQ(LoadMenuA(nullptr, "IDM_TEST_BROKEN"), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA));
    EXPECT_EQ(LoadMenuA(nullptr, MAKEINTRESOURCE(31999)), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
    CMenu menu;
    EXPECT_FALSE(menu.LoadMenu("IDM_TEST_BROKEN"));
    EXPECT_EQ(menu.m_hMenu, nullptr);
}

TEST(MenuText, MalformedTextsAreRefusedWhole)
{
    // Twenty POPUP lines with no END, each opening a submenu inside the last.
    std::string deep = "VARIANT 0\n";
    for (int i = 0; i < 20; ++i)
        deep += "POPUP \"x\"\n";
    const char* const cases[] = {
        "",                                              // no variant at all
        "ITEM 1 \"a\"\n",                                // an item before the first variant
        "VARIANT 0\nITEM 0 \"a\"\n",                     // id out of range
        "VARIANT 0\nITEM 70000 \"a\"\n",
        "VARIANT 0\nITEM 1 \"a\" BOLD\n",                // unknown word after the text
        "VARIANT 0\nITEM 1 \"a\"x\n",
        "VARIANT 0\nPOPUP \"a\" CHECKED\nEND\n",         // a submenu is never checked
        "VARIANT 0\nEND\n",                              // END without POPUP
        "VARIANT 0\nPOPUP \"a\"\nVARIANT 1\n",           // a variant inside a submenu
        "VARIANT 0\nPOPUP \"a\"\nITEM 1 \"b\"\n",        // submenu left open
        "VARIANT -1\n",
        "VARIANT 100000\n",
        "VARIANT zwei\n",
        "VARIANT 0\nSEPARATOR 3\n",
        deep.c_str(),
    };
    // Each text yields no menu at all, with ERROR_INVALID_DATA.
    for (const char* text : cases) {
        SetLastError(0);
        EXPECT_EQ(vx::ui::LoadMenuFromText(text, std::strlen(text)), nullptr) << text;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << text;
    }
    // A null text fails even with a nonzero length.
    EXPECT_EQ(vx::ui::LoadMenuFromText(nullptr, 5), nullptr);

    // Variants left out stay empty, so GetSubMenu(n) is still variant n.
    const char* gap = "VARIANT 2\r\n  ITEM 7 \"Sieben\"   # comment lines only start a line\r\n";
    HMENU menu = vx::ui::LoadMenuFromText(gap, std::strlen(gap));
    EXPECT_EQ(menu, nullptr) << "a comment after an item is no state word";
    // A comment line before the variant, CRLF endings, an escaped quote and backslash in the text
    // and spaces after GRAYED are all accepted; VARIANT 2 yields three submenus, with 0 and 1
    // empty.
    const char* good = "# Kopf\nVARIANT 2\r\n  ITEM 7 \"Sie\\\"ben\\\\\"  GRAYED  \r\n";
    menu = vx::ui::LoadMenuFromText(good, std::strlen(good));
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(GetMenuItemCount(menu), 3);
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(menu, 0)), 0);
    char text[32] = {};
    GetMenuStringA(GetSubMenu(menu, 2), 7, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Sie\"ben\\");
    DestroyMenu(menu);
}
