/*
 * Tests the list box in extended, multiple and single selection: clicks and drags, Shift and
 * Control with the mouse and the keys, the selection messages, and vertical scrolling by keys, bar
 * and wheel. The fixture puts each list in a new top-level window with fixed 16-pixel rows, so
 * Row(n) hits the n-th shown row. It counts the LBN_SELCHANGE notifications the parent gets by
 * reading the uitest journal. ClearJournal has to come before the actions whose notifications are
 * counted.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// Fixture that makes the list and reads its selection and its notifications; m_top is the parent
// that receives WM_COMMAND.
class ListBoxTest : public uitest::UiTest
{
protected:
    // A list box of `count` items "Posten 0", ... showing `rows` rows of 16 pixels.
    HWND MakeList(DWORD style, int count, int rows = 10)
    {
        m_top = MakeTopLevel();
        // LBS_NOTIFY makes the list report selection changes to its parent, and the id kId lets
        // SelectionChanges tell this list's WM_COMMAND apart.
        HWND list = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY | style, 10, 10, 150,
                                    rows * 16, m_top, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)), nullptr,
                                    nullptr);
        // With 16-pixel items a list rows * 16 high shows exactly `rows` rows, which Row() and the
        // top-index checks depend on.
        SendMessageA(list, LB_SETITEMHEIGHT, 0, 16);
        for (int i = 0; i < count; ++i) {
            const std::string text = "Posten " + std::to_string(i);
            SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return list;
    }
    static std::vector<int> Selected(HWND list)
    {
        // Room for 64 indexes, filled in ascending order. LB_GETSELITEMS returns the count, or
        // LB_ERR (-1) for a single-selection list, which std::max turns into an empty vector.
        std::vector<int> items(64, -1);
        const auto n = static_cast<int>(SendMessageA(list, LB_GETSELITEMS, items.size(), reinterpret_cast<LPARAM>(items.data())));
        items.resize(static_cast<std::size_t>(std::max(n, 0)));
        return items;
    }
    // The middle of a shown row: row 2 is y 40, and x 20 lies inside the text.
    static POINT Row(int row) { return POINT{20, row * 16 + 8}; }
    int SelectionChanges()
    {
        int changes = 0;
        // Each matching entry adds 1 as a bool: WM_COMMAND to m_top, low word kId, high word
        // LBN_SELCHANGE.
        for (const auto& entry : uitest::Journal())
            changes += entry.hWnd == m_top && entry.message == WM_COMMAND && LOWORD(entry.wParam) == kId &&
                       HIWORD(entry.wParam) == LBN_SELCHANGE;
        return changes;
    }

    static constexpr int kId = 77;
    HWND m_top = nullptr;
};

TEST_F(ListBoxTest, ExtendedSelectionFollowsShiftAndCtrlAsOnTheDesktop)
{
    HWND list = MakeList(LBS_EXTENDEDSEL, 6);
    uitest::ClearJournal();
    sim::Click(list, Row(1));
    // Shift+click extends from the anchor set by the click on 1, giving 1 to 3; the Ctrl+click on
    // 2 then toggles only 2 off. Each of the three clicks counts as one change.
    sim::Click(list, Row(3), sim::Button::Left, sim::Shift);
    EXPECT_EQ(Selected(list), (std::vector<int>{1, 2, 3}));
    sim::Click(list, Row(2), sim::Button::Left, sim::Control);
    EXPECT_EQ(Selected(list), (std::vector<int>{1, 3}));
    EXPECT_EQ(SendMessageA(list, LB_GETSELCOUNT, 0, 0), 2);
    EXPECT_EQ(SelectionChanges(), 3);

    // Keys: Shift+Down extends from the anchor, Ctrl+Down moves only the focus
    // mark, Ctrl+Space toggles the marked item, a plain arrow chooses one.
    sim::KeyPress(VK_DOWN, sim::Shift);
    EXPECT_EQ(Selected(list), (std::vector<int>{2, 3})) << "the range runs from the anchor (2) to 3";
    // Ctrl+Down moves the focus mark from 3 to 4 and leaves the selection alone; Ctrl+Space then
    // adds 4.
    sim::KeyPress(VK_DOWN, sim::Control);
    EXPECT_EQ(SendMessageA(list, LB_GETCARETINDEX, 0, 0), 4);
    EXPECT_EQ(Selected(list), (std::vector<int>{2, 3}));
    sim::KeyPress(VK_SPACE, sim::Control);
    EXPECT_EQ(Selected(list), (std::vector<int>{2, 3, 4}));
    // A plain Down from the mark at 4 selects 5 alone.
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selected(list), (std::vector<int>{5}));

    // Dragging picks a range.
    sim::Drag(list, Row(0), Row(2));
    EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2}));
}

TEST_F(ListBoxTest, MultipleSelectionTogglesByClickAndSpace)
{
    // In LBS_MULTIPLESEL each click toggles one item, so a second click on 0 removes it.
    HWND list = MakeList(LBS_MULTIPLESEL, 5);
    sim::Click(list, Row(0));
    sim::Click(list, Row(3));
    EXPECT_EQ(Selected(list), (std::vector<int>{0, 3}));
    sim::Click(list, Row(0));
    EXPECT_EQ(Selected(list), (std::vector<int>{3}));
    sim::KeyPress(VK_DOWN);   // moves the focus mark only
    EXPECT_EQ(Selected(list), (std::vector<int>{3}));
    sim::KeyPress(VK_SPACE);
    EXPECT_EQ(Selected(list), (std::vector<int>{1, 3}));

    // Program side: ranges in both directions, all at once, bad indexes refused.
    EXPECT_EQ(SendMessageA(list, LB_SELITEMRANGEEX, 4, 2), 0);
    EXPECT_EQ(Selected(list), (std::vector<int>{1}));
    // Index -1 applies LB_SETSEL to every item; index 9 is past the five items and gives LB_ERR.
    EXPECT_EQ(SendMessageA(list, LB_SETSEL, TRUE, -1), 0);
    EXPECT_EQ(Selected(list), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(SendMessageA(list, LB_SETSEL, TRUE, 9), LB_ERR);
    EXPECT_EQ(SendMessageA(list, LB_GETSEL, 9, 0), LB_ERR);

    // A list without a multi-selection style is single-selection, so LB_SETSEL fails on it.
    HWND single = CreateWindowExA(0, "LISTBOX", "", WS_CHILD | WS_VISIBLE, 200, 10, 100, 80, m_top, nullptr, nullptr,
                                  nullptr);
    SendMessageA(single, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("eins"));
    EXPECT_EQ(SendMessageA(single, LB_SETSEL, TRUE, 0), LB_ERR) << "one-item lists choose with LB_SETCURSEL";
}

TEST_F(ListBoxTest, LongListsScrollWithKeysBarAndWheel)
{
    // 30 items with 5 shown rows: the top index runs from 0 to 30 - 5 = 25.
    HWND list = MakeList(WS_VSCROLL, 30, 5);
    SetFocus(list);
    sim::KeyPress(VK_END);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 29);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 25) << "the chosen item is in view";
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(list, SB_VERT, &info));
    // The bar counts items: nMax is the last index (29), nPage the 5 rows, nPos the top index.
    EXPECT_EQ(info.nMax, 29);
    EXPECT_EQ(info.nPage, 5u);
    EXPECT_EQ(info.nPos, 25);

    SendMessageA(list, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 24);
    SendMessageA(list, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 3), 0);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 3);
    // One notch up from top index 3 reaches 0; twenty notches down ask for far more than is left
    // and stop at 25.
    sim::Wheel(list, Row(1), WHEEL_DELTA);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 0);
    sim::Wheel(list, Row(1), -WHEEL_DELTA * 20);
    EXPECT_EQ(SendMessageA(list, LB_GETTOPINDEX, 0, 0), 25) << "never past the last page";

    // A click chooses what is shown at that row now.
    sim::Click(list, Row(2));
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 27);
    RECT row{};
    ASSERT_EQ(SendMessageA(list, LB_GETITEMRECT, 27, reinterpret_cast<LPARAM>(&row)), 1);
    EXPECT_EQ(row.top, 32);
}
}
