// Edits whose lines do not wrap scroll sideways with the caret; word jumps
// and the Ctrl shortcuts of the desktop edit.
#include <gtest/gtest.h>

#include <string>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/UiTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// Fixture whose edits each live in a new top-level window; m_top keeps the latest one so a test
// can destroy it along with the edit.
class EditKeysAndScrollTest : public uitest::UiTest
{
protected:
    // Creates the top-level window, stores it in m_top, and puts in it a 24-pixel-high EDIT at
    // (10,10) with the given width and style. The edit then gets the focus, because the simulated
    // typing and keys below name no window and the tests expect the edit to receive them.
    HWND MakeEdit(DWORD style, int width = 80)
    {
        m_top = MakeTopLevel();
        HWND edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER | style, 10, 10, width, 24, m_top,
                                    nullptr, nullptr, nullptr);
        SetFocus(edit);
        return edit;
    }
    // EM_GETSEL writes the start and end of the selection through the two pointers; with only a
    // caret both are equal, e.g. (5,5).
    static std::pair<int, int> Selection(HWND edit)
    {
        DWORD from = 0;
        DWORD to = 0;
        SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
        return {static_cast<int>(from), static_cast<int>(to)};
    }
    // GetCaretPos gives the caret in client coordinates of its window, so 0 is the edit's left
    // inner edge.
    static int CaretX()
    {
        POINT caret{};
        GetCaretPos(&caret);
        return caret.x;
    }
    HWND m_top = nullptr;
};

TEST_F(EditKeysAndScrollTest, LongTextScrollsSidewaysToKeepTheCaretInSight)
{
    // The same checks run for a single-line and a multi-line edit, both with ES_AUTOHSCROLL so
    // that nothing wraps; SCOPED_TRACE names the failing style.
    for (DWORD style : {DWORD(ES_AUTOHSCROLL), DWORD(ES_AUTOHSCROLL | ES_MULTILINE)}) {
        SCOPED_TRACE(style);
        HWND edit = MakeEdit(style);
        RECT client{};
        GetClientRect(edit, &client);
        // The 34-letter word is meant to be far wider than the 80-pixel edit, so the view has to
        // scroll while typing.
        sim::TypeText("Donaudampfschifffahrtsgesellschaft");
        EXPECT_GE(CaretX(), 0);
        EXPECT_LT(CaretX(), client.right) << "the caret stays inside after typing past the edge";
        // The low word of EM_POSFROMCHAR is the x of character 0; reading it as short keeps a
        // negative value, so -50 reads as -50 and not as 65486.
        const POINT first{static_cast<short>(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, 0, 0))), 0};
        EXPECT_LT(first.x, 0) << "the start of the text has moved out on the left";

        sim::KeyPress(VK_HOME);
        // Home must bring both the caret (allowing a few pixels of margin) and character 0 back to
        // the left edge.
        EXPECT_LE(CaretX(), 4);
        EXPECT_GE(static_cast<short>(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, 0, 0))), 0);
        // What shows at the left is the text's first letter, drawn dark.
        vx::ui::PaintAll();
        // Looks for one pure black pixel in columns 1 to 11, keeping 4 pixels away from the top
        // and bottom, and stops at the first hit.
        bool dark = false;
        for (int x = 1; x < 12 && !dark; ++x)
            for (int y = 4; y < client.bottom - 4 && !dark; ++y)
                dark = vx::ui::ClientPixel(edit, x, y) == RGB(0, 0, 0);
        EXPECT_TRUE(dark);

        sim::KeyPress(VK_END);
        EXPECT_LT(CaretX(), client.right);
        // Both windows go, so the next style starts from a new top level and a new edit.
        DestroyWindow(edit);
        DestroyWindow(m_top);
    }
}

// With WS_HSCROLL the bar's range covers the text's width, its position follows the caret, and
// scroll messages move only the view.
TEST_F(EditKeysAndScrollTest, TheSideBarFollowsAndScrollsTheText)
{
    HWND edit = MakeEdit(ES_AUTOHSCROLL | WS_HSCROLL, 100);
    // Only the size changes, from 100x24 to 100x40; the position and z-order stay.
    SetWindowPos(edit, nullptr, 0, 0, 100, 40, SWP_NOMOVE | SWP_NOZORDER);
    sim::TypeText("Rechnungsnummer 2026-000123 vom 13.12.2026");
    // cbSize must be set before GetScrollInfo; SIF_ALL asks for the range, the page and the
    // position together.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &info));
    EXPECT_GT(info.nMax, static_cast<int>(info.nPage)) << "the text is wider than the edit";
    EXPECT_GT(info.nPos, 0) << "scrolled to the caret at the end";

    const auto before = Selection(edit);
    SendMessageA(edit, WM_HSCROLL, SB_LEFT, 0);
    ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &info));
    EXPECT_EQ(info.nPos, 0);
    EXPECT_GE(static_cast<short>(LOWORD(SendMessageA(edit, EM_POSFROMCHAR, 0, 0))), 0) << "the start shows again";
    EXPECT_EQ(Selection(edit), before) << "the bar moves the view, not the caret";
    SendMessageA(edit, WM_HSCROLL, SB_PAGERIGHT, 0);
    ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &info));
    EXPECT_GT(info.nPos, 0);
    // 30000 is far beyond any range; the position is clamped to nMax + 1 - nPage, the last place a
    // whole page still fits, e.g. nMax 299 and page 100 give 200.
    SendMessageA(edit, WM_HSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 30000), 0);
    ASSERT_TRUE(GetScrollInfo(edit, SB_HORZ, &info));
    EXPECT_EQ(info.nPos, info.nMax + 1 - static_cast<int>(info.nPage)) << "never past the end";
}

TEST_F(EditKeysAndScrollTest, CtrlArrowsJumpByWordsAndCtrlLettersEdit)
{
    HWND edit = MakeEdit(ES_AUTOHSCROLL, 200);
    // The words start at 0, 5 and 10, and the text is 14 long, so after typing the caret sits at
    // 14.
    sim::TypeText("eins zwei drei");
    sim::KeyPress(VK_LEFT, sim::Control);
    EXPECT_EQ(Selection(edit), std::make_pair(10, 10));
    sim::KeyPress(VK_LEFT, sim::Control);
    EXPECT_EQ(Selection(edit), std::make_pair(5, 5));
    // Ctrl+Shift+Right from 5 stops at 10, the start of the next word, so the space at 9 is inside
    // the selection.
    sim::KeyPress(VK_RIGHT, sim::Control | sim::Shift);
    EXPECT_EQ(Selection(edit), std::make_pair(5, 10)) << "the word and the space after it";
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_RIGHT, sim::Control);
    EXPECT_EQ(Selection(edit), std::make_pair(5, 5));

    // Ctrl+A selects all 14 characters, and the typing that follows replaces them.
    sim::KeyPress('A', sim::Control);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 14));
    sim::TypeText("neu");
    char text[32] = {};
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "neu");
    sim::KeyPress('Z', sim::Control);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "eins zwei drei") << "Ctrl+Z takes the whole run of typing back";
    // A second Ctrl+Z undoes the undo, so undo here holds one step that flips back and forth.
    sim::KeyPress('Z', sim::Control);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "neu") << "and a second time puts it back";

    // A move of the caret ends the run: only the later typing is taken back.
    sim::KeyPress(VK_HOME);
    // "ab" goes in front of "neu"; End then starts a new run, so the Ctrl+Z after "!" removes only
    // the "!".
    sim::TypeText("ab");
    sim::KeyPress(VK_END);
    sim::TypeText("!");
    sim::KeyPress('Z', sim::Control);
    GetWindowTextA(edit, text, sizeof text);
    EXPECT_STREQ(text, "abneu");
}
}
