// CB_SETTOPINDEX scrolls the list a combo box shows (a simple box's list, or
// the open list of a drop-down box): a click on the first row then chooses
// that item.
#include <gtest/gtest.h>

#include <string>

#include "tests/platform/ui/UiTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
class ComboTopIndexTest : public uitest::UiTest
{
protected:
    // Makes a combo box of the given style and height in a new top-level window and fills it with
    // 20 items. Each loop pass in the test makes its own window and destroys it at the end.
    HWND MakeCombo(DWORD style, int height)
    {
        HWND top = MakeTopLevel();
        HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | style, 10, 10, 150,
                                     height, top, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100)), nullptr,
                                     nullptr);
        for (int i = 0; i < 20; ++i) {
            const std::string text = "Eintrag " + std::to_string(i);
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return combo;
    }
};

TEST_F(ComboTopIndexTest, TheFirstRowShownIsTheTopIndex)
{
    struct Case
    {
        const char* name;
        DWORD style;
    };
    // Both styles run the same checks. A simple box shows its list in its own client area, while a
    // drop-down list box shows it only after F4 opens the ComboLBox popup.
    for (const Case c : {Case{"simple", CBS_SIMPLE}, Case{"drop-down list", CBS_DROPDOWNLIST}}) {
        SCOPED_TRACE(c.name);
        HWND combo = MakeCombo(c.style, 22 + 5 * 16);
        EXPECT_EQ(SendMessageA(combo, CB_GETTOPINDEX, 0, 0), 0);
        // Valid top indexes are 0 to 19, so 20 gives CB_ERR.
        EXPECT_EQ(SendMessageA(combo, CB_SETTOPINDEX, 20, 0), CB_ERR) << "past the last item";
        HWND list = combo;
        POINT firstRow{20, 0};
        if (c.style == CBS_SIMPLE) {
            firstRow.y = 16 + 6 + 2 + 8;   // below the field, inside the list's frame
        } else {
            SetFocus(combo);
            sim::KeyPress(VK_F4);
            list = FindWindowA("ComboLBox", nullptr);
            ASSERT_NE(list, nullptr);
            // In the open list the first row starts after the one-pixel frame, and y 9 is its
            // middle.
            firstRow.y = 1 + 8;
        }
        // Success returns 0. The first row then shows item 7, so a click there chooses 7 in both
        // styles.
        EXPECT_EQ(SendMessageA(combo, CB_SETTOPINDEX, 7, 0), 0);
        EXPECT_EQ(SendMessageA(combo, CB_GETTOPINDEX, 0, 0), 7);
        sim::Click(list, firstRow);
        EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 7);
        // Destroying the parent takes the combo box and any open list with it, so the next case's
        // FindWindowA cannot find a ComboLBox left over from this one.
        DestroyWindow(GetParent(combo));
    }
}
}
