/*
 * Drives combo boxes with simulated keys, clicks and wheel turns, and checks the open list, the
 * choice and the WM_COMMAND notifications the parent logs. The fixture makes a recorder top-level
 * window holding a combo box with id 42 and numbered items. OpenList finds the drop-down list as
 * the ComboLBox window holding mouse capture. Notifications reads the parent's journal, leaving
 * out focus codes so they cannot disturb the order checks. Geometry follows from 16-pixel rows, a
 * one-pixel list frame and the 22 pixels MakeCombo adds for the field, and colours are sampled
 * from painted client pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/gfx/SysColors.h"
#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;
namespace sim = vx::ui::sim;

namespace
{
class ComboDropDownTest : public uitest::UiTest
{
protected:
    // A list-only combo box at (10, 10) in a top-level window, with `count`
    // items "Eintrag 0", "Eintrag 1", ... and room for `rows` open rows.
    HWND MakeCombo(int count, int rows = 5, DWORD style = CBS_DROPDOWNLIST)
    {
        m_top = MakeTopLevel();
        // The creation height covers the field and the open list: 5 rows give 22 + 80 = 102.
        const int height = 22 + rows * 16;
        HWND combo = CreateWindowExA(0, "COMBOBOX", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | style, 10,
                                     10, 150, height, m_top, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kId)),
                                     nullptr, nullptr);
        for (int i = 0; i < count; ++i) {
            const std::string text = "Eintrag " + std::to_string(i);
            SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
        }
        return combo;
    }
    std::vector<WORD> Notifications()
    {
        std::vector<WORD> codes;
        for (const auto& entry : Journal()) {
            // Only codes carrying this box's id count. Focus codes are dropped here and checked
            // separately where they matter.
            if (entry.hWnd == m_top && entry.message == WM_COMMAND && LOWORD(entry.wParam) == kId &&
                HIWORD(entry.wParam) != CBN_SETFOCUS && HIWORD(entry.wParam) != CBN_KILLFOCUS)
                codes.push_back(HIWORD(entry.wParam));
        }
        return codes;
    }
    // The open list: the popup that holds the mouse while it is shown.
    static HWND OpenList()
    {
        // A list counts as open only while it holds the capture, so capture by any other window,
        // or by none, means no list is open.
        HWND list = GetCapture();
        char name[32] = {};
        if (list == nullptr || GetClassNameA(list, name, sizeof name) == 0 || std::strcmp(name, "ComboLBox") != 0)
            return nullptr;
        return list;
    }
    static int Selection(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

    static constexpr int kId = 42;
    HWND m_top = nullptr;
};

TEST_F(ComboDropDownTest, KeysOpenMoveAndChooseOrCancel)
{
    HWND combo = MakeCombo(4);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SetFocus(combo);
    uitest::ClearJournal();

    // F4 opens without changing the choice. Each DOWN moves the choice and notifies at once, so
    // from item 1 two presses reach 3, and RETURN confirms with CBN_SELENDOK before CBN_CLOSEUP.
    sim::KeyPress(VK_F4);
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_TRUE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(GetFocus(), combo) << "the box keeps the focus while its list is open";
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_RETURN);
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_FALSE(SendMessageA(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(Selection(combo), 3);
    EXPECT_EQ(Notifications(),
              (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    // Escape gives back the choice from before the list opened.
    uitest::ClearJournal();
    // Alt+Down opens too. HOME moves the choice to 0, one CBN_SELCHANGE; Escape putting item 3
    // back is the second, before CBN_SELENDCANCEL.
    sim::KeyPress(VK_DOWN, sim::Alt);
    ASSERT_NE(OpenList(), nullptr);
    sim::KeyPress(VK_HOME);
    EXPECT_EQ(Selection(combo), 0);
    sim::KeyPress(VK_ESCAPE);
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_EQ(Selection(combo), 3);
    EXPECT_EQ(Notifications(), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELENDCANCEL,
                                                  CBN_CLOSEUP}));
}

TEST_F(ComboDropDownTest, MouseOpensBelowTheBoxAndChoosesOnRelease)
{
    HWND combo = MakeCombo(4);
    uitest::ClearJournal();
    // x 140 of a 150-wide box is near its right end. The press opens the list, and the release of
    // the same click must not close it.
    sim::Click(combo, POINT{140, 10});
    HWND list = OpenList();
    ASSERT_NE(list, nullptr) << "the release of the opening click keeps the list open";
    RECT box{};
    RECT open{};
    GetWindowRect(combo, &box);
    GetWindowRect(list, &open);
    // The list sits right below the box, as wide as it, and as tall as four rows plus the frame: 4
    // * 16 + 2 = 66.
    EXPECT_EQ(open.top, box.bottom);
    EXPECT_EQ(open.left, box.left);
    EXPECT_EQ(open.right - open.left, box.right - box.left);
    EXPECT_EQ(open.bottom - open.top, 4 * 16 + 2) << "four items, one row each, inside a frame";

    // Hovering marks the row under the mouse in the highlight colour.
    sim::MouseMove(list, POINT{20, 1 + 2 * 16 + 8});
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(list, 100, 1 + 2 * 16 + 2), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(vx::ui::ClientPixel(list, 100, 1 + 1 * 16 + 2), GetSysColor(COLOR_WINDOW));

    // Clicking that row chooses item 2 and closes and destroys the list.
    sim::Click(list, POINT{20, 1 + 2 * 16 + 8});
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(Selection(combo), 2);
    EXPECT_EQ(Notifications(), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));

    // A press outside closes without choosing; a press on the box closes it too.
    uitest::ClearJournal();
    sim::Click(combo, POINT{140, 10});
    ASSERT_NE(OpenList(), nullptr);
    // (300, 250) in the top window lies outside both box and list, so the press cancels without a
    // CBN_SELCHANGE. A second press on the box while the list is open cancels too, so the choice
    // stays 2.
    sim::Click(m_top, POINT{300, 250});
    EXPECT_EQ(OpenList(), nullptr);
    sim::Click(combo, POINT{140, 10});
    ASSERT_NE(OpenList(), nullptr);
    sim::Click(combo, POINT{140, 10});
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_EQ(Selection(combo), 2);
    EXPECT_EQ(Notifications(), (std::vector<WORD>{CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP, CBN_DROPDOWN,
                                                  CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboDropDownTest, LongListsScrollToKeepTheChoiceInView)
{
    // 30 items with room for 5 rows: the list is 5 * 16 + 2 = 82 high and must scroll.
    HWND combo = MakeCombo(30, 5);
    SetFocus(combo);
    sim::KeyPress(VK_F4);
    HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    RECT open{};
    GetWindowRect(list, &open);
    EXPECT_EQ(open.bottom - open.top, 5 * 16 + 2) << "the height the box was made with sets the open rows";
    // END chooses item 29, which must then show in the fifth and last row, at y 1 + 4 * 16.
    sim::KeyPress(VK_END);
    EXPECT_EQ(Selection(combo), 29);
    vx::ui::PaintAll();
    // The last row shows the last item, highlighted.
    EXPECT_EQ(vx::ui::ClientPixel(list, 60, 1 + 4 * 16 + 2), GetSysColor(COLOR_HIGHLIGHT));
    // The wheel scrolls the list without changing the choice; a click then
    // chooses the item now shown in the first row.
    for (int i = 0; i < 10; ++i)
        sim::Wheel(combo, POINT{10, 10}, WHEEL_DELTA);
    // With item 29 in the last of 5 rows the top item is 25, and the ten notches bring item 0 back
    // to the first row; y 1 + 8 is that row's middle.
    sim::Click(list, POINT{20, 1 + 8});
    EXPECT_EQ(Selection(combo), 0);
}

TEST_F(ComboDropDownTest, OpensUpwardsAtTheBottomOfTheScreenAndClosesWithTheFocus)
{
    const SIZE screen = vx::ui::ScreenSize();
    HWND combo = MakeCombo(6);
    HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 100, 100, 20, m_top, nullptr,
                                 nullptr, nullptr);
    // The top window is moved 60 pixels above the screen's bottom edge, leaving no room below the
    // box, so the list must open above with its bottom on the box's top.
    SetWindowPos(m_top, nullptr, 100, screen.cy - 60, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetFocus(combo);
    sim::KeyPress(VK_F4);
    HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    RECT box{};
    RECT open{};
    GetWindowRect(combo, &box);
    GetWindowRect(list, &open);
    EXPECT_EQ(open.bottom, box.top);
    sim::KeyPress(VK_DOWN);
    uitest::ClearJournal();
    // DOWN marked item 0 in the open list. Losing the focus restores the earlier choice of -1,
    // which is itself a CBN_SELCHANGE, then cancels and closes.
    SetFocus(other);
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(Selection(combo), -1) << "leaving the box cancels what was marked in the open list";
    EXPECT_EQ(Notifications(), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELENDCANCEL, CBN_CLOSEUP}));
}

TEST_F(ComboDropDownTest, DestroyingTheBoxTakesItsOpenListAlong)
{
    HWND combo = MakeCombo(3);
    SetFocus(combo);
    sim::KeyPress(VK_F4);
    HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    // Destroying the box must destroy its open list and end the mouse capture the list held.
    DestroyWindow(combo);
    EXPECT_FALSE(IsWindow(list));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ComboDropDownTest, TheEditPartTypesAndTheListKeysStillReachTheBox)
{
    // CBS_DROPDOWN gives the box an edit child with id 1001, which takes the focus given to the
    // box.
    HWND combo = MakeCombo(0, 5, CBS_DROPDOWN);
    for (const char* city : {"Berlin", "Bremen", "Bonn"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(city));
    HWND edit = GetDlgItem(combo, 1001);
    ASSERT_NE(edit, nullptr);
    HWND other = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 10, 200, 100, 20, m_top, nullptr, nullptr,
                                 nullptr);
    uitest::ClearJournal();
    // The focus codes Notifications leaves out, in order, so the test can check the box reports
    // each of them once.
    const auto focusCodes = [&] {
        std::vector<WORD> codes;
        for (const auto& entry : Journal())
            if (entry.hWnd == m_top && entry.message == WM_COMMAND && LOWORD(entry.wParam) == kId &&
                (HIWORD(entry.wParam) == CBN_SETFOCUS || HIWORD(entry.wParam) == CBN_KILLFOCUS))
                codes.push_back(HIWORD(entry.wParam));
        return codes;
    };

    SetFocus(combo);
    EXPECT_EQ(GetFocus(), edit) << "the edit part takes the focus";
    // Each of the three typed characters gives one CBN_EDITUPDATE and one CBN_EDITCHANGE; the
    // box's text is the edit's text.
    sim::TypeText("Bre");
    char text[32] = {};
    GetWindowTextA(combo, text, sizeof text);
    EXPECT_STREQ(text, "Bre");
    const std::vector<WORD> typing = Notifications();
    EXPECT_EQ(std::count(typing.begin(), typing.end(), CBN_EDITCHANGE), 3);
    EXPECT_EQ(std::count(typing.begin(), typing.end(), CBN_EDITUPDATE), 3);

    // F4 and the arrows in the edit part work the list; the choice is written there.
    sim::KeyPress(VK_F4);
    ASSERT_NE(OpenList(), nullptr);
    EXPECT_EQ(GetFocus(), edit);
    // With the list open, DOWN from no choice goes to item 0, "Berlin", the first string added.
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_RETURN);
    EXPECT_EQ(OpenList(), nullptr);
    EXPECT_EQ(Selection(combo), 0);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Berlin");
    // CB_GETEDITSEL gives the start in the low word and the end in the high word; 0 to 6 covers
    // all of "Berlin".
    EXPECT_EQ(SendMessageA(combo, CB_GETEDITSEL, 0, 0), MAKELRESULT(0, 6)) << "the chosen text is marked";

    // The box gained and lost the focus once, however it moved inside.
    SetFocus(other);
    EXPECT_EQ(focusCodes(), (std::vector<WORD>{CBN_SETFOCUS, CBN_KILLFOCUS}));

    // Program-side text and a limit reach the edit part; neither counts as typing.
    uitest::ClearJournal();
    // Setting the text chooses the matching item, "Bonn" at index 2, and sends no notification.
    SetWindowTextA(combo, "Bonn");
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Bonn");
    EXPECT_EQ(Selection(combo), 2);
    EXPECT_TRUE(Notifications().empty());
    // A limit of 5 leaves "Bonn" room for one more character, so of "heim" only "h" is kept.
    SendMessageA(combo, CB_LIMITTEXT, 5, 0);
    SetFocus(combo);
    sim::KeyPress(VK_END);
    sim::TypeText("heim");
    GetWindowTextA(combo, text, sizeof text);
    EXPECT_STREQ(text, "Bonnh");
}

TEST_F(ComboDropDownTest, AWiderListStaysOnTheScreen)
{
    HWND combo = MakeCombo(3);
    // Attach wraps the existing handle; Detach at the end returns it before box goes out of scope,
    // so the wrapper's destructor does not destroy the window.
    CComboBox box;
    ASSERT_TRUE(box.Attach(combo));
    EXPECT_EQ(box.GetDroppedWidth(), 150) << "never narrower than the box";
    EXPECT_EQ(box.SetDroppedWidth(260), 260);
    RECT expected{};
    // GetDroppedControlRect covers field and list together: 22 plus 3 * 16 + 2 gives 72. It is
    // read before the move, and only its height is checked.
    box.GetDroppedControlRect(&expected);
    const SIZE screen = vx::ui::ScreenSize();
    // Placing the top window 200 pixels from the right edge leaves less than 260 pixels from the
    // box's left edge, so the list must be shifted left until it ends at screen.cx.
    SetWindowPos(m_top, nullptr, screen.cx - 200, 100, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetFocus(combo);
    sim::KeyPress(VK_F4);
    HWND list = OpenList();
    ASSERT_NE(list, nullptr);
    RECT open{};
    GetWindowRect(list, &open);
    EXPECT_EQ(open.right - open.left, 260);
    EXPECT_EQ(open.right, screen.cx) << "moved left to stay on the screen";
    EXPECT_EQ(expected.bottom - expected.top, 22 + 3 * 16 + 2);
    box.Detach();
}

TEST_F(ComboDropDownTest, ASimpleBoxShowsItsListBelowTheEditAlways)
{
    // CBS_SIMPLE keeps the list inside the box below the edit, so the box stays 22 + 5 * 16 = 102
    // high.
    HWND combo = MakeCombo(12, 5, CBS_SIMPLE);
    RECT box{};
    GetWindowRect(combo, &box);
    EXPECT_EQ(box.bottom - box.top, 22 + 5 * 16) << "the box keeps its height: the list is inside";
    HWND edit = GetDlgItem(combo, 1001);
    ASSERT_NE(edit, nullptr);
    RECT field{};
    GetWindowRect(edit, &field);
    EXPECT_LT(field.bottom, box.top + 22);

    // A click on the third row of the list chooses it; the edit shows it.
    const int listTop = 22 + 2;
    // The list's rows start at y 24 in the box's client area, so row 2's middle is 24 + 32 + 8 =
    // 64.
    sim::Click(combo, POINT{40, listTop + 2 * 16 + 8});
    EXPECT_EQ(Selection(combo), 2);
    char text[32] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Eintrag 2");
    EXPECT_EQ(GetFocus(), edit);
    vx::ui::PaintAll();
    EXPECT_EQ(vx::ui::ClientPixel(combo, 100, listTop + 2 * 16 + 2), GetSysColor(COLOR_HIGHLIGHT));

    // Keys in the edit move the choice and the list follows; F4 opens nothing.
    sim::KeyPress(VK_END);   // the edit's own key: the caret goes to the end of the text
    // DOWN in the edit moves the choice from 2 to 3, and eight more presses reach 11, the last
    // item.
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selection(combo), 3);
    sim::KeyPress(VK_F4);
    EXPECT_EQ(OpenList(), nullptr);
    for (int i = 0; i < 8; ++i)
        sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selection(combo), 11);
    vx::ui::PaintAll();
    // The list inside the box is 80 high; less 4 for its frame leaves 76, which holds 4 whole
    // rows. The last shown row is therefore row 3, at y 24 + 48 + 2.
    const int rows = (5 * 16 - 4) / 16;
    EXPECT_EQ(vx::ui::ClientPixel(combo, 100, listTop + (rows - 1) * 16 + 2), GetSysColor(COLOR_HIGHLIGHT))
        << "the last item is in the last shown row";
}
}
