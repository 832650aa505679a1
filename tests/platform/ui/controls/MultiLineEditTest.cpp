// Multi-line edits: lines (hard and soft breaks), the caret moved by keys and
// the mouse, the selection drawn over several lines, scrolling, Return in a
// dialog, and the line messages of both kinds of edit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// Reads the text through a 512-byte buffer, so at most 511 characters.
std::string TextOf(HWND edit)
{
    char text[512] = {};
    GetWindowTextA(edit, text, sizeof text);
    return text;
}

std::pair<int, int> Selection(HWND edit)
{
    DWORD from = 0;
    DWORD to = 0;
    SendMessageA(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
    return {static_cast<int>(from), static_cast<int>(to)};
}

// EM_POSFROMCHAR packs x into the low word and y into the high word; the casts to short keep
// negative values for positions scrolled out of view.
POINT PointOf(HWND edit, int position)
{
    const auto result = static_cast<DWORD>(SendMessageA(edit, EM_POSFROMCHAR, static_cast<WPARAM>(position), 0));
    return POINT{static_cast<short>(LOWORD(result)), static_cast<short>(HIWORD(result))};
}

int Lines(HWND edit)
{
    return static_cast<int>(SendMessageA(edit, EM_GETLINECOUNT, 0, 0));
}

int LineIndex(HWND edit, int line)
{
    return static_cast<int>(SendMessageA(edit, EM_LINEINDEX, static_cast<WPARAM>(line), 0));
}

int FirstVisible(HWND edit)
{
    return static_cast<int>(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0));
}

// The using declaration keeps the base class's Make overloads visible next to the one declared
// here, which would otherwise hide them.
class MultiLineEditTest : public controltest::DrawnControlTest
{
protected:
    using DrawnControlTest::Make;
    // Adds WS_BORDER and makes a 300x120 EDIT at (10,10) with id 100; a second edit in the same
    // test needs its own id.
    HWND Make(const char* text, DWORD style, RECT rect = RECT{10, 10, 310, 130}, int id = 100)
    {
        return Make("EDIT", text, WS_BORDER | style, rect, id);
    }
};

TEST_F(MultiLineEditTest, LineMessagesFollowTheHardBreaks)
{
    // The lines start at 0, 6, 17 and 19: each "\r\n" takes two characters, and the empty third
    // line starts and ends at 17.
    HWND edit = Make("eins\r\nzwei drei\r\n\r\nvier", ES_MULTILINE | ES_AUTOHSCROLL);
    EXPECT_EQ(Lines(edit), 4);
    struct Case
    {
        int line;
        int index;
        int length;
        const char* text;
    };
    for (const Case& c : {Case{0, 0, 4, "eins"}, Case{1, 6, 9, "zwei drei"}, Case{2, 17, 0, ""}, Case{3, 19, 4, "vier"}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(LineIndex(edit, c.line), c.index);
        // EM_LINELENGTH takes a character index, not a line number, so it is given the line's
        // start.
        EXPECT_EQ(SendMessageA(edit, EM_LINELENGTH, static_cast<WPARAM>(c.index), 0), c.length);
        EXPECT_EQ(SendMessageA(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(c.index), 0), c.line);
        char buffer[32] = {};
        *reinterpret_cast<WORD*>(buffer) = sizeof buffer;
        const auto copied = static_cast<int>(SendMessageA(edit, EM_GETLINE, static_cast<WPARAM>(c.line), reinterpret_cast<LPARAM>(buffer)));
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(copied)), c.text);
    }
    EXPECT_EQ(LineIndex(edit, 4), -1) << "past the last line";
    EXPECT_EQ(SendMessageA(edit, EM_LINEFROMCHAR, 10, 0), 1);
    EXPECT_EQ(SendMessageA(edit, EM_GETLINE, 9, 0), 0) << "no buffer, no line";

    // The wrapper: a short buffer cuts the line and still ends it.
    CEdit owned;
    ASSERT_TRUE(owned.Attach(edit));
    CEdit* wrapper = &owned;
    EXPECT_EQ(wrapper->GetLineCount(), 4);
    EXPECT_EQ(wrapper->LineIndex(3), 19);
    EXPECT_EQ(wrapper->LineLength(6), 9);
    EXPECT_EQ(wrapper->LineFromChar(20), 3);
    char small[4] = {};
    // Four characters fill all four bytes, so none is left for the terminator and the string is
    // built from the whole array.
    EXPECT_EQ(wrapper->GetLine(1, small, sizeof small), 4);
    EXPECT_EQ(std::string(small, sizeof small), "zwei") << "four characters and no room for the end";
    char roomy[16] = {};
    EXPECT_EQ(wrapper->GetLine(3, roomy, sizeof roomy), 4);
    EXPECT_STREQ(roomy, "vier");
    owned.Detach();

    // A single-line edit answers for its one line.
    HWND single = Make("Hallo", ES_AUTOHSCROLL, RECT{10, 150, 200, 172}, 101);
    EXPECT_EQ(Lines(single), 1);
    EXPECT_EQ(LineIndex(single, 0), 0);
    EXPECT_EQ(SendMessageA(single, EM_LINELENGTH, 0, 0), 5);
    EXPECT_EQ(SendMessageA(single, EM_LINEFROMCHAR, 3, 0), 0);
    EXPECT_EQ(FirstVisible(single), 0);
    // EM_LINESCROLL works only in multi-line edits, so it returns FALSE here.
    EXPECT_FALSE(SendMessageA(single, EM_LINESCROLL, 0, 3));
}

TEST_F(MultiLineEditTest, WithoutAutoHScrollLinesWrapAtWordsToTheWidth)
{
    const std::string text = "Alpha Beta Gamma Delta Epsilon Zeta Eta Theta";
    HWND wrapped = Make(text.c_str(), ES_MULTILINE, RECT{10, 10, 110, 130});
    // The same text with ES_AUTOHSCROLL stays one line, while without it the 100-pixel edit must
    // wrap into more than two.
    HWND unwrapped = Make(text.c_str(), ES_MULTILINE | ES_AUTOHSCROLL, RECT{120, 10, 220, 130}, 101);
    EXPECT_EQ(Lines(unwrapped), 1);
    const int lines = Lines(wrapped);
    ASSERT_GT(lines, 2);
    EXPECT_EQ(TextOf(wrapped), text) << "soft breaks are not stored";
    RECT client{};
    GetClientRect(wrapped, &client);
    int previousY = -1;
    for (int line = 0; line < lines; ++line) {
        SCOPED_TRACE(line);
        const int start = LineIndex(wrapped, line);
        // Each soft line after the first starts right after a space, so breaks fall between words.
        if (line > 0) {
            EXPECT_EQ(text[static_cast<std::size_t>(start) - 1], ' ') << "broken after a word";
        }
        const int length = static_cast<int>(SendMessageA(wrapped, EM_LINELENGTH, static_cast<WPARAM>(start), 0));
        ASSERT_GT(length, 0);
        // Its last letter (not a trailing space) stands inside the edit.
        int last = start + length - 1;
        while (text[static_cast<std::size_t>(last)] == ' ')
            --last;
        EXPECT_LT(PointOf(wrapped, last).x, client.right);
        // Each line starts lower than the one before.
        EXPECT_GT(PointOf(wrapped, start).y, previousY);
        previousY = PointOf(wrapped, start).y;
    }

    // A word wider than the line is broken inside it.
    HWND narrow = Make("Donaudampfschifffahrtsgesellschaft", ES_MULTILINE, RECT{10, 140, 60, 200}, 102);
    EXPECT_GT(Lines(narrow), 1);
}

TEST_F(MultiLineEditTest, KeysMoveTheCaretByLinesAndKeepThePixelColumn)
{
    // Lines start at 0, 6, 30 and 43; the second ends at 28, the third at 41.
    const char* text = "kurz\r\nein viel l\xE4ngerer Text\r\nmittel lang\r\nx";
    HWND edit = Make(text, ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN);
    SetFocus(edit);
    // 44 characters: the last line is "x" at 43, so length is one past it.
    const int length = static_cast<int>(std::string(text).size());
    struct Case
    {
        int caret;
        UINT key;
        UINT modifiers;
        std::pair<int, int> selection;
    };
    const std::vector<Case> cases = {
        {10, VK_HOME, sim::NoModifier, {6, 6}},
        {10, VK_END, sim::NoModifier, {28, 28}},
        {10, VK_HOME, sim::Control, {0, 0}},
        {10, VK_END, sim::Control, {length, length}},
        {10, VK_END, sim::Shift, {10, 28}},
        {0, VK_DOWN, sim::NoModifier, {6, 6}},
        {0, VK_DOWN, sim::Shift, {0, 6}},
        {30, VK_UP, sim::NoModifier, {6, 6}},
        {2, VK_UP, sim::NoModifier, {2, 2}},
        {length, VK_DOWN, sim::NoModifier, {length, length}},
        {4, VK_RIGHT, sim::NoModifier, {6, 6}},
        {6, VK_LEFT, sim::NoModifier, {4, 4}},
        {0, VK_NEXT, sim::NoModifier, {length - 1, length - 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "caret " << c.caret << " key " << c.key);
        SendMessageA(edit, EM_SETSEL, static_cast<WPARAM>(c.caret), c.caret);
        sim::KeyPress(c.key, c.modifiers);
        EXPECT_EQ(Selection(edit), c.selection);
        POINT caret{};
        GetCaretPos(&caret);
        // The text length is one past the last character, for which EM_POSFROMCHAR returns -1, so
        // length - 1 stands in for it; both lie on the last line.
        EXPECT_EQ(caret.y, PointOf(edit, std::min(c.selection.second, length - 1)).y) << "the caret on its line";
    }

    // Down over shorter lines and back up returns to the same column.
    SendMessageA(edit, EM_SETSEL, 28, 28);
    // From 28, the end of the long line, Down goes to 41, the end of the shorter line, then to 44.
    // Two Ups return to 28, because the pixel column of the start is kept across the moves.
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selection(edit).first, 41) << "end of the shorter line";
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Selection(edit).first, length);
    sim::KeyPress(VK_UP);
    sim::KeyPress(VK_UP);
    EXPECT_EQ(Selection(edit).first, 28);

    // Backspace at a line start joins the lines: the break is one step.
    SendMessageA(edit, EM_SETSEL, 6, 6);
    // Backspace at 6 removes both "\r" and "\n" at 4 and 5, joining the first two lines and
    // leaving 3.
    sim::KeyPress(VK_BACK);
    EXPECT_EQ(TextOf(edit).substr(0, 8), "kurzein ");
    EXPECT_EQ(Lines(edit), 3);
}

TEST_F(MultiLineEditTest, TheMousePlacesSelectsAndPicksWords)
{
    const char* text = "erste Zeile\r\nzweite Zeile hier\r\ndritte";
    HWND edit = Make(text, ES_MULTILINE | ES_AUTOHSCROLL);
    const POINT secondLine = PointOf(edit, 13);
    const POINT thirdLine = PointOf(edit, 32);
    ASSERT_GT(thirdLine.y, secondLine.y);
    const int lineHeight = thirdLine.y - secondLine.y;
    struct Case
    {
        POINT point;
        int position;
    };
    for (const Case& c : {Case{{PointOf(edit, 20).x + 1, secondLine.y + 2}, 20},
                          Case{{PointOf(edit, 3).x, PointOf(edit, 3).y + lineHeight / 2}, 3},
                          Case{{250, secondLine.y + 2}, 30},                      // beyond the line's end
                          Case{{PointOf(edit, 34).x + 1, thirdLine.y + 3 * lineHeight}, 34},   // below the text
                          Case{{0, thirdLine.y + 1}, 32}}) {
        SCOPED_TRACE(c.position);
        sim::Click(edit, c.point);
        EXPECT_EQ(GetFocus(), edit);
        EXPECT_EQ(Selection(edit), std::make_pair(c.position, c.position));
    }
    // Shift+click extends from the caret.
    sim::Click(edit, POINT{PointOf(edit, 16).x + 1, secondLine.y + 2}, sim::Button::Left, sim::Shift);
    EXPECT_EQ(Selection(edit), std::make_pair(16, 32));

    sim::Drag(edit, POINT{PointOf(edit, 2).x + 1, PointOf(edit, 2).y + 2},
              POINT{PointOf(edit, 33).x + 1, thirdLine.y + 2});
    EXPECT_EQ(Selection(edit), std::make_pair(2, 33));
    EXPECT_EQ(GetCapture(), nullptr) << "capture ends with the button";

    // "Zeile" covers 20 to 24 and its space 25, so a double-click at 21 selects 20 to 26.
    sim::DoubleClick(edit, POINT{PointOf(edit, 21).x + 1, secondLine.y + 2});
    EXPECT_EQ(Selection(edit), std::make_pair(20, 26)) << "the word and its space";

    // EM_CHARFROMPOS agrees with the clicks: character low, line high.
    const auto hit = static_cast<DWORD>(SendMessageA(edit, EM_CHARFROMPOS, 0, MAKELPARAM(PointOf(edit, 20).x + 1, secondLine.y + 2)));
    EXPECT_EQ(LOWORD(hit), 20);
    EXPECT_EQ(HIWORD(hit), 1);
}

TEST_F(MultiLineEditTest, ASelectionOverSeveralLinesIsDrawnOnEach)
{
    // Lines start at 0, 13 and 27: "Meier" is 6 to 10, "Hauptstrasse" 13 to 24, "Anfang" 27 to 32
    // and "Ende" 34 to 37. Each rectangle spans one line's height between the x positions of those
    // indexes.
    HWND edit = Make("Wagen Meier\r\nHauptstrasse\r\nAnfang Ende", ES_MULTILINE | ES_AUTOHSCROLL);
    SetFocus(edit);
    const POINT first = PointOf(edit, 0);
    const POINT second = PointOf(edit, 13);
    const POINT third = PointOf(edit, 27);
    const int lineHeight = second.y - first.y;
    ASSERT_GT(lineHeight, 5);
    const RECT firstStart{first.x, first.y, PointOf(edit, 5).x, first.y + lineHeight};      // "Wagen"
    const RECT firstEnd{PointOf(edit, 6).x, first.y, PointOf(edit, 10).x, first.y + lineHeight};   // "Meie"
    const RECT middle{second.x, second.y, PointOf(edit, 25).x, second.y + lineHeight};
    const RECT thirdStart{third.x, third.y, PointOf(edit, 33).x, third.y + lineHeight};     // "Anfang"
    const RECT thirdEnd{PointOf(edit, 34).x, third.y, PointOf(edit, 37).x, third.y + lineHeight};   // "End"
    // A caret at the end with nothing selected gives the plain counts to compare with.
    SendMessageA(edit, EM_SETSEL, 37, 37);
    vx::ui::PaintAll();
    // The middle line's whole area in pixels; plain text covers less than half of it, and a
    // selected line more than half.
    const int area = (middle.right - middle.left) * lineHeight;
    const int plainMiddle = DarkPixels(edit, middle);
    const int plainFirstStart = DarkPixels(edit, firstStart);
    const int plainThirdEnd = DarkPixels(edit, thirdEnd);
    ASSERT_LT(plainMiddle, area / 2) << "text is dark on light";

    // From the M of "Meier" (6) to just after "Anfang" (33): the first line is selected only from
    // 6 on, the middle one entirely, and the last only up to 33.
    SendMessageA(edit, EM_SETSEL, 6, 33);   // from "Meier" to the end of "Anfang"
    vx::ui::PaintAll();
    EXPECT_GT(DarkPixels(edit, middle), area / 2) << "the whole middle line inverted";
    EXPECT_GT(DarkPixels(edit, firstEnd), DarkPixels(edit, firstStart));
    EXPECT_EQ(DarkPixels(edit, firstStart), plainFirstStart) << "before the selection";
    EXPECT_GT(DarkPixels(edit, thirdStart), DarkPixels(edit, thirdEnd));
    EXPECT_EQ(DarkPixels(edit, thirdEnd), plainThirdEnd) << "after the selection";
}

TEST_F(MultiLineEditTest, TypingScrollsTheCaretLineIntoViewAndTheBarFollows)
{
    // A 200x60 box that shows only a few of the 10 lines.
    HWND edit = Make("", ES_MULTILINE | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL, RECT{10, 10, 210, 70});
    SetFocus(edit);
    // Each "\n" is typed as a new line, so the text ends with 10 lines and the caret on the last.
    sim::TypeText("1\n2\n3\n4\n5\n6\n7\n8\n9\n10");
    ASSERT_EQ(Lines(edit), 10);
    RECT client{};
    GetClientRect(edit, &client);
    const auto caretVisible = [&] {
        POINT caret{};
        GetCaretPos(&caret);
        return caret.y >= 0 && caret.y < client.bottom;
    };
    const int first = FirstVisible(edit);
    EXPECT_GT(first, 0);
    EXPECT_TRUE(caretVisible());
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(GetScrollInfo(edit, SB_VERT, &info));
    EXPECT_EQ(info.nMax, 9);
    EXPECT_EQ(info.nPos, first);
    const int page = static_cast<int>(info.nPage);
    ASSERT_GT(page, 0);
    // The last line sits at the bottom of the view: with a page of 3 the first shown line is 7.
    EXPECT_EQ(first, 10 - page) << "the last line at the bottom";

    sim::KeyPress(VK_HOME, sim::Control);
    EXPECT_EQ(FirstVisible(edit), 0);
    EXPECT_TRUE(caretVisible());

    // Scrolling by message, bar and wheel moves the view, not the caret.
    EXPECT_TRUE(SendMessageA(edit, EM_LINESCROLL, 0, 2));
    EXPECT_EQ(FirstVisible(edit), 2);
    SendMessageA(edit, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(FirstVisible(edit), 3);
    SendMessageA(edit, WM_VSCROLL, SB_LINEUP, 0);
    EXPECT_EQ(FirstVisible(edit), 2);
    SendMessageA(edit, WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 4), 0);
    // A thumb position past 10 - page is clamped to it.
    EXPECT_EQ(FirstVisible(edit), std::min(4, 10 - page));
    SendMessageA(edit, WM_VSCROLL, SB_TOP, 0);
    // SB_TOP resets to 0 so that one notch down scrolls from the top by 3 lines, clamped to 10 -
    // page.
    sim::Wheel(edit, POINT{20, 10}, -WHEEL_DELTA);
    EXPECT_EQ(FirstVisible(edit), std::min(3, 10 - page));
    SendMessageA(edit, WM_VSCROLL, SB_BOTTOM, 0);
    EXPECT_EQ(FirstVisible(edit), 10 - page) << "never past the last line";
    ASSERT_TRUE(GetScrollInfo(edit, SB_VERT, &info));
    EXPECT_EQ(info.nPos, 10 - page);
    EXPECT_EQ(Selection(edit), std::make_pair(0, 0));
    EXPECT_FALSE(caretVisible());
    SendMessageA(edit, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(FirstVisible(edit), 0);
    EXPECT_TRUE(caretVisible());

    // Down at the bottom line scrolls one line; PageDown a page.
    sim::KeyPress(VK_DOWN);
    for (int i = 1; i < page; ++i)
        sim::KeyPress(VK_DOWN);
    EXPECT_EQ(FirstVisible(edit), 1);
    sim::KeyPress(VK_NEXT);
    // A wParam of -1 asks for the line of the caret; PageDown from line page reaches 2 * page,
    // limited to the last line, 9.
    EXPECT_EQ(SendMessageA(edit, EM_LINEFROMCHAR, static_cast<WPARAM>(-1), 0), std::min(9, 2 * page));
    EXPECT_TRUE(caretVisible());

    CEdit wrapper;
    ASSERT_TRUE(wrapper.Attach(edit));
    // Scrolling 100 lines up stops at the first line.
    wrapper.LineScroll(-100);
    EXPECT_EQ(wrapper.GetFirstVisibleLine(), 0);
    wrapper.Detach();
}

TEST_F(MultiLineEditTest, LineBreaksAreStoredAsCrLfAndUndoTakesThemBack)
{
    HWND edit = Make("", ES_MULTILINE | ES_AUTOHSCROLL);
    SetFocus(edit);
    sim::TypeText("ab");
    sim::KeyPress(VK_RETURN);
    // Return stores "\r\n", so the caret after "ab" and the break is at 4.
    EXPECT_EQ(TextOf(edit), "ab\r\n");
    EXPECT_EQ(Lines(edit), 2);
    EXPECT_EQ(Selection(edit), std::make_pair(4, 4));
    sim::KeyPress(VK_END);   // ends the run of typing: undo takes back only what follows
    sim::KeyPress(VK_RETURN, sim::Control);
    EXPECT_EQ(TextOf(edit), "ab\r\n\r\n") << "Ctrl+Return is a new line too";
    // Undo removes only the break that Ctrl+Return added, leaving 2 lines.
    SendMessageA(edit, EM_UNDO, 0, 0);
    EXPECT_EQ(TextOf(edit), "ab\r\n");
    EXPECT_EQ(Lines(edit), 2);

    SendMessageA(edit, EM_SETSEL, 0, -1);
    // A lone "\n", a "\r\n" and a lone "\r": each becomes "\r\n" when pasted, giving 4 lines.
    vx::ui::SetClipboardText("x\ny\r\nz\rw");
    SendMessageA(edit, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(edit), "x\r\ny\r\nz\r\nw");
    EXPECT_EQ(Lines(edit), 4);

    // A limit never splits a line break.
    SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("abc"));
    // With a limit of 4 and "abc" in the edit, one character fits; the text stays "abc" without a
    // lone "\r".
    SendMessageA(edit, EM_LIMITTEXT, 4, 0);
    SendMessageA(edit, EM_SETSEL, 3, 3);
    SendMessageA(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("\r\nd"));
    EXPECT_EQ(TextOf(edit), "abc");

    // A single-line edit drops the breaks of pasted text.
    HWND single = Make("", ES_AUTOHSCROLL, RECT{10, 150, 200, 172}, 101);
    // The same clipboard pasted into a single-line edit keeps only the letters, "xyzw".
    SendMessageA(single, WM_PASTE, 0, 0);
    EXPECT_EQ(TextOf(single), "xyzw");
}

// Modal dialog made from template text: multi-line edit 100, single-line edit 101, OK as the
// default button and Cancel. Whichever way it closes, it copies both edits' texts into notes and
// other, so a test can read them after DoModal returns.
class NotesDialog : public CDialog
{
public:
    explicit NotesDialog(bool wantReturn)
    {
        const std::string text = std::string("DIALOG 0 0 200 120\n"
                                             "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
                                             "CONTROL \"\" 100 EDIT ES_MULTILINE | ES_AUTOVSCROLL | WS_BORDER | WS_TABSTOP") +
                                 (wantReturn ? " | ES_WANTRETURN" : "") +
                                 " 7 7 150 40\n"
                                 "CONTROL \"\" 101 EDIT ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP 7 50 150 12\n"
                                 "CONTROL \"OK\" IDOK BUTTON BS_DEFPUSHBUTTON | WS_TABSTOP 40 100 50 14\n"
                                 "CONTROL \"Abbrechen\" IDCANCEL BUTTON BS_PUSHBUTTON | WS_TABSTOP 100 100 50 14\n";
        vx::ui::DialogTemplate parsed;
        std::string error;
        // A parse error is printed with the failed expectation.
        EXPECT_TRUE(vx::ui::DialogTemplate::Parse(text, parsed, &error)) << error;
        SetTemplate(parsed);
    }
    std::string notes;
    std::string other;

protected:
    // Runs before CDialog::OnOK or OnCancel, which end the dialog, so the edits are read while
    // they still exist.
    void Keep()
    {
        CString text;
        GetDlgItemText(100, text);
        notes = text.GetString();
        GetDlgItemText(101, text);
        other = text.GetString();
    }
    void OnOK() override
    {
        Keep();
        CDialog::OnOK();
    }
    void OnCancel() override
    {
        Keep();
        CDialog::OnCancel();
    }
};

TEST_F(MultiLineEditTest, ReturnInADialogIsANewLineOnlyWhenTheEditWantsIt)
{
    {
        NotesDialog dialog(false);
        {
            // Keys queued in this scope are meant to reach the dialog once DoModal shows it,
            // starting in edit 100, the first tab stop.
            sim::DeferInput defer;
            sim::TypeText("a");
            // Without ES_WANTRETURN only Ctrl+Return makes a new line; Tab moves to edit 101, and
            // the plain Return goes to the default OK button.
            sim::KeyPress(VK_RETURN, sim::Control);
            sim::TypeText("b");
            sim::KeyPress(VK_TAB);
            sim::TypeText("c");
            sim::KeyPress(VK_RETURN);
        }
        EXPECT_EQ(dialog.DoModal(), IDOK) << "Return pressed the default button";
        EXPECT_EQ(dialog.notes, "a\r\nb");
        EXPECT_EQ(dialog.other, "c") << "Tab moved on";
    }
    {
        NotesDialog dialog(true);
        {
            sim::DeferInput defer;
            sim::TypeText("a");
            // With ES_WANTRETURN a plain Return makes the new line; Escape cancels, and OnCancel
            // still keeps both texts.
            sim::KeyPress(VK_RETURN);
            sim::TypeText("b");
            sim::KeyPress(VK_ESCAPE);
        }
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << "Escape still closes";
        EXPECT_EQ(dialog.notes, "a\r\nb");
        EXPECT_EQ(dialog.other, "");
    }
}
}
