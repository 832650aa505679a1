/*
 * Tests standard controls made by class name as raw children of one top-level window: combo boxes,
 * list boxes, edits, up-down controls and status bars. Make creates that top-level window on its
 * first call, and every later control shares it as parent. Notifications reads the shared journal
 * for WM_COMMAND messages reaching that window from a given control id and returns their
 * notification codes in order, so tests clear the journal just before the actions they count. The
 * up-down test swaps the window procedure for UpDownNotes::Proc to see and answer UDN_DELTAPOS,
 * then restores the previous one.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

using uitest::Journal;
namespace sim = vx::ui::sim;

namespace
{
class StandardControlsTest : public uitest::UiTest
{
protected:
    // The default rectangle gives a control 140 by 20 pixels.
    HWND Make(const char* className, DWORD style, int id, RECT rect = RECT{10, 10, 150, 30})
    {
        if (m_top == nullptr)
            m_top = MakeTopLevel();
        return CreateWindowExA(0, className, "", WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                               rect.right - rect.left, rect.bottom - rect.top, m_top,
                               reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    }
    // LOWORD(wParam) is the sender's control id and HIWORD(wParam) the notification code.
    std::vector<WORD> Notifications(int id)
    {
        std::vector<WORD> codes;
        for (const auto& entry : Journal()) {
            if (entry.hWnd == m_top && entry.message == WM_COMMAND && LOWORD(entry.wParam) == id)
                codes.push_back(HIWORD(entry.wParam));
        }
        return codes;
    }
    HWND m_top = nullptr;
};

TEST_F(StandardControlsTest, ComboBoxesKeepItemsDataAndSelection)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST | CBS_SORT, 5);
    for (const char* text : {"Birne", "apfel", "\xC4pfelchen", "Zitrone"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 4);
    char text[32] = {};
    // "apfel" sorts first although "Birne" was added first, because the sort ignores case.
    SendMessageA(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "apfel");
    SendMessageA(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "\xC4pfelchen") << "sorted without case, umlauts beside their letter";
    // 0 means success; index 9 is past the four items, so reading it gives CB_ERR.
    EXPECT_EQ(SendMessageA(combo, CB_SETITEMDATA, 2, 77), 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 2, 0), 77);
    EXPECT_EQ(SendMessageA(combo, CB_GETITEMDATA, 9, 0), CB_ERR);
    // Matches the prefix "zit" regardless of case; the -1 start searches the whole list, and the
    // match is at index 3.
    EXPECT_EQ(SendMessageA(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("zit")), 3);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 3);
    // Selecting an item sets the box's text, and 7 is that text's length.
    EXPECT_EQ(GetWindowTextA(combo, text, sizeof text), 7);
    EXPECT_STREQ(text, "Zitrone");
    // An index past the end clears the selection as well as failing.
    EXPECT_EQ(SendMessageA(combo, CB_SETCURSEL, 10, 0), CB_ERR);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), CB_ERR);
    SendMessageA(combo, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(StandardControlsTest, ComboBoxKeysChangeTheSelectionAndTellTheParent)
{
    HWND combo = Make("COMBOBOX", CBS_DROPDOWNLIST, 6);
    for (const char* text : {"eins", "zwei", "drei"})
        SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    SendMessageA(combo, CB_SETCURSEL, 0, 0);
    SetFocus(combo);
    uitest::ClearJournal();
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_DOWN);
    // The third press at the last item changes nothing and sends no notification, so only two
    // CBN_SELCHANGE appear.
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(Notifications(6), (std::vector<WORD>{CBN_SELCHANGE, CBN_SELCHANGE}));
    // The items are unsorted here, so "z" jumps to "zwei" at index 1.
    sim::TypeText("z");
    EXPECT_EQ(SendMessageA(combo, CB_GETCURSEL, 0, 0), 1);
}

TEST_F(StandardControlsTest, ListBoxesSelectByClickAndReportIt)
{
    HWND list = Make("LISTBOX", LBS_NOTIFY, 7, RECT{10, 10, 110, 110});
    for (const char* text : {"a", "b", "c"})
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // With 16-pixel rows, y 20 falls in row 1 (16 to 31).
    SendMessageA(list, LB_SETITEMHEIGHT, 0, 16);
    uitest::ClearJournal();
    sim::Click(list, POINT{5, 20});
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    // The click first gives the list the focus, then changes the selection.
    EXPECT_EQ(Notifications(7), (std::vector<WORD>{LBN_SETFOCUS, LBN_SELCHANGE}));
    // The remaining count, 2, is returned; the selected "b" moves up to index 0.
    EXPECT_EQ(SendMessageA(list, LB_DELETESTRING, 0, 0), 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 0) << "the selection follows its item";
}

TEST_F(StandardControlsTest, EditsTakeTypingAndReportChanges)
{
    HWND edit = Make("EDIT", ES_AUTOHSCROLL, 8);
    // With a limit of six characters, the seventh typed one is refused.
    SendMessageA(edit, EM_LIMITTEXT, 6, 0);
    SetFocus(edit);
    uitest::ClearJournal();
    // The literal is split so that the "e" is not read as part of the preceding hex escape.
    sim::TypeText("Gr\xFC\xDF" "e!!");
    char text[32] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Gr\xFC\xDF" "e!") << "the limit cuts";
    // Backspace drops the last "!", then Home plus Shift+Right selects the first character, which
    // "K" replaces.
    sim::KeyPress(VK_BACK);
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_RIGHT, sim::Shift);
    sim::TypeText("K");
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "Kr\xFC\xDF" "e");
    EXPECT_TRUE(SendMessageA(edit, EM_GETMODIFY, 0, 0));
    const auto changes = Notifications(8);
    // The count is 8: six accepted characters, one backspace and one replacement; the refused
    // seventh character sends none.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), EN_CHANGE), 8);
}

// What the parent of an up-down control is told while the notification
// runs (the structure lives only that long), and whether it refuses.
struct UpDownNotes
{
    // These are static members so that the plain window procedure Proc can reach them.
    static inline std::vector<NMUPDOWN> seen;
    static inline LRESULT answer = 0;
    static inline WNDPROC previous = nullptr;
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->code == UDN_DELTAPOS) {
            seen.push_back(*reinterpret_cast<const NMUPDOWN*>(lParam));
            // The previous procedure still handles the message, but its result is replaced by
            // answer.
            CallWindowProcA(previous, hWnd, message, wParam, lParam);
            return answer;
        }
        return CallWindowProcA(previous, hWnd, message, wParam, lParam);
    }
};

TEST_F(StandardControlsTest, UpDownAsksItsParentBeforeEveryStep)
{
    HWND spin = Make("msctls_updown32", UDS_SETBUDDYINT | UDS_NOTHOUSANDS, 101, RECT{10, 10, 26, 40});
    HWND buddy = Make("EDIT", 0, 102);
    SendMessageA(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(buddy), 0);
    SendMessageA(spin, UDM_SETRANGE32, 1800, 3000);
    SendMessageA(spin, UDM_SETPOS32, 0, 2024);
    UpDownNotes::seen.clear();
    UpDownNotes::answer = 0;
    // SetWindowLongPtrA returns the old procedure, which is kept both for chaining and for
    // restoring it later.
    UpDownNotes::previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(m_top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&UpDownNotes::Proc)));
    // The control is 30 pixels high (10 to 40), so y 5 lies in the upper half.
    sim::Click(spin, POINT{8, 5});   // upper half: up
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 2025);
    char text[16] = {};
    GetWindowTextA(buddy, text, sizeof text);
    EXPECT_STREQ(text, "2025");
    ASSERT_EQ(UpDownNotes::seen.size(), 1u);
    const NMUPDOWN& up = UpDownNotes::seen[0];
    EXPECT_EQ(up.hdr.hwndFrom, spin);
    EXPECT_EQ(up.hdr.idFrom, 101u);
    EXPECT_EQ(up.hdr.code, static_cast<UINT>(UDN_DELTAPOS));
    EXPECT_EQ(up.iPos, 2024) << "the position before the step";
    EXPECT_EQ(up.iDelta, 1);

    // The lower half steps down; a parent that refuses keeps the position.
    sim::AdvanceClock(600);
    UpDownNotes::answer = 1;
    // y 25 lies in the lower half, below the midpoint at 15.
    sim::Click(spin, POINT{8, 25});
    ASSERT_EQ(UpDownNotes::seen.size(), 2u);
    EXPECT_EQ(UpDownNotes::seen[1].iPos, 2025);
    EXPECT_EQ(UpDownNotes::seen[1].iDelta, -1);
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 2025) << "refused by the parent";
    UpDownNotes::answer = 0;
    // The old procedure is restored, so later steps are answered by the window itself again.
    SetWindowLongPtrA(m_top, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(UpDownNotes::previous));
    SendMessageA(spin, UDM_SETPOS32, 0, 3000);
    sim::AdvanceClock(600);
    sim::Click(spin, POINT{8, 5});
    // An up click at 3000, the top of the range, leaves the position there.
    EXPECT_EQ(SendMessageA(spin, UDM_GETPOS32, 0, 0), 3000) << "the end of the range holds";
}

TEST_F(StandardControlsTest, StatusBarsKeepOneTextPerPartAndSitAtTheBottom)
{
    // It is made with the default rectangle, yet it ends up along the bottom of the parent.
    HWND bar = Make("msctls_statusbar32", 0, 9);
    RECT client{};
    GetClientRect(m_top, &client);
    RECT rect{};
    GetWindowRect(bar, &rect);
    POINT topLeft{rect.left, rect.top};
    ScreenToClient(m_top, &topLeft);
    // Its top edge is the client area's bottom minus the bar's own height.
    EXPECT_EQ(topLeft.y, client.bottom - (rect.bottom - rect.top));
    // These are the parts' right edges; -1 makes the last part reach the bar's right end.
    const int rights[] = {100, 200, -1};
    EXPECT_TRUE(SendMessageA(bar, SB_SETPARTS, 3, reinterpret_cast<LPARAM>(rights)));
    SendMessageA(bar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>("Zeile 4"));
    char text[32] = {};
    // The low word of the result is the text's length, 7.
    EXPECT_EQ(LOWORD(SendMessageA(bar, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(text))), 7);
    EXPECT_STREQ(text, "Zeile 4");
    int parts[3] = {};
    // The return value is the number of parts, and the buffer receives their right edges.
    EXPECT_EQ(SendMessageA(bar, SB_GETPARTS, 3, reinterpret_cast<LPARAM>(parts)), 3);
    EXPECT_EQ(parts[1], 200);
}
}
