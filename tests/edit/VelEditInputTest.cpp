/*
 * Drives one masked edit, made by the EditTest fixture, as a user would: simulated keys,
 * characters, clicks, drags and edit messages. Each test builds a control with MakeEdit and checks
 * its shown text, its data and the caret and selection. Data holds the input positions only; the
 * shown text includes the literals. The tests also check undo, the clipboard, painting, and the
 * EN_ notifications and message boxes recorded by the fixture's parent window and box recorder.
 */
#include "tests/edit/EditTestSupport.h"

#include "platform/gfx/Gfx.h"

// The control driven like a user: keys, characters and clicks.
namespace edittest
{
namespace sim = vx::ui::sim;

TEST_F(EditTest, TypingFillsInputPositionsAndSkipsLiterals)
{
    // The mask shows as five characters with '.' at index 2. The four digits fill positions 0, 1,
    // 3 and 4, the caret ends at 5, and each digit sends one EN_CHANGE.
    CVelEdit& edit = MakeEdit("99/.99");
    sim::KeyPress(VK_HOME);
    sim::TypeText("1234");
    CString text;
    edit.GetText(text);
    EXPECT_EQ(text, "12.34");
    EXPECT_EQ(edit.GetCaret(), 5);
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 4);
}

TEST_F(EditTest, CaseRulesAndUmlauts)
{
    // U makes the letter upper case, L makes it lower case and X takes it unchanged: "aA\xE4"
    // becomes "Aa\xE4".
    CVelEdit& edit = MakeEdit("ULX");
    sim::TypeText("aA\xE4");
    CString text;
    edit.GetString(text);
    EXPECT_EQ(text, "Aa\xE4");

    // An "A" position rejects "\xE4". The data stays a blank, one beep sounds and no EN_CHANGE is
    // sent.
    MakeEdit("A");
    sim::TypeText("\xE4");
    EXPECT_EQ(Data(), " ");
    EXPECT_EQ(m_boxes.Beeps().size(), 1u);
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 0);
}

TEST_F(EditTest, FullMaskBeepsInInsertModeAndReplacesInOverwriteMode)
{
    // When every position of "999" is filled, typing at Home in insert mode beeps and changes
    // nothing. In overwrite mode the '1' is replaced, giving "923" with the caret at 1.
    CVelEdit& edit = MakeEdit("999");
    sim::TypeText("123");
    sim::KeyPress(VK_HOME);
    m_boxes.Clear();
    sim::TypeText("9");
    EXPECT_EQ(Data(), "123");
    EXPECT_EQ(m_boxes.Beeps().size(), 1u);

    sim::KeyPress(VK_INSERT);   // overwrite
    EXPECT_EQ(edit.GetInsertMode(), 0);
    sim::TypeText("9");
    EXPECT_EQ(Data(), "923");
    EXPECT_EQ(edit.GetCaret(), 1);
    // The block caret covers the character to be replaced.
    EXPECT_GT(vx::ui::GetCaretInfo().rect.right - vx::ui::GetCaretInfo().rect.left, 1);
    sim::KeyPress(VK_INSERT);
    EXPECT_EQ(edit.GetInsertMode(), 1);
}

TEST_F(EditTest, BackspaceRunIsUndoneInOneStepAndRedoneByASecondUndo)
{
    CVelEdit& edit = MakeEdit("XXXXX");
    sim::TypeText("abcd");
    // The two backspaces form one run, so one undo brings back "abcd" with all five positions
    // selected. A second undo reverses that undo.
    sim::KeyPress(VK_BACK);
    sim::KeyPress(VK_BACK);
    EXPECT_EQ(Data(1), "ab");
    sim::KeyPress('Z', sim::Control);
    EXPECT_EQ(Data(1), "abcd");
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 5);
    sim::KeyPress('Z', sim::Control);
    EXPECT_EQ(Data(1), "ab");
}

TEST_F(EditTest, BackspaceAndDeleteAroundLiterals)
{
    CVelEdit& edit = MakeEdit("99/.99");
    sim::TypeText("1234");
    sim::KeyPress(VK_LEFT);
    sim::KeyPress(VK_LEFT);   // caret before "3"
    EXPECT_EQ(edit.GetCaret(), 3);
    // Backspace at index 3 steps over the literal and removes "2". The "3" and "4" move left
    // across the '.', giving data "134 " with the caret at 1.
    sim::KeyPress(VK_BACK);   // removes "2"
    EXPECT_EQ(Data(), "134 ");
    EXPECT_EQ(edit.GetCaret(), 1);
    sim::KeyPress(VK_DELETE); // removes "3"
    EXPECT_EQ(Data(), "14  ");
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_BACK);   // nothing before the first position
    EXPECT_EQ(Data(), "14  ");
    // Ctrl+Delete at the start clears all four positions.
    sim::KeyPress(VK_DELETE, sim::Control);
    EXPECT_EQ(Data(), "    ");
}

TEST_F(EditTest, ShiftArrowsSelectAndTypingReplacesTheSelection)
{
    CVelEdit& edit = MakeEdit("XXXX");
    sim::TypeText("abcd");
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_RIGHT, sim::Shift);
    sim::KeyPress(VK_RIGHT, sim::Shift);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);
    sim::TypeText("z");
    EXPECT_EQ(Data(1), "zcd");
}

// Setting the focus selects all four positions, and one typed digit replaces them, leaving "5".
TEST_F(EditTest, FocusSelectsAllAndTypingReplacesIt)
{
    CVelEdit& edit = MakeEdit("9999");
    edit.SetData("1234");
    m_parent->SetFocus();
    edit.SetFocus();
    vx::ui::sim::RunUntilIdle();
    EXPECT_EQ(m_parent->Count(EN_SETFOCUS), 1);
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(end - start, 4);
    sim::TypeText("5");
    EXPECT_EQ(Data(1), "5");
}

TEST_F(EditTest, CopyLeavesLiteralsOutAndPasteReplacesAll)
{
    CVelEdit& edit = MakeEdit("99/.99");
    sim::TypeText("1234");
    edit.SetSel(0, 5);
    sim::KeyPress('C', sim::Control);
    std::string clip;
    ASSERT_TRUE(vx::ui::ClipboardText(clip));
    EXPECT_EQ(clip, "1234");

    // Pasting replaces the whole field wherever the caret is. It leaves the caret at the end (5),
    // sends one EN_CHANGE and can be undone back to "1234".
    vx::ui::SetClipboardText("98.76");
    edit.SetSel(1, 1);   // caret in the middle
    m_parent->m_notifications.clear();
    sim::KeyPress('V', sim::Control);
    EXPECT_EQ(Data(), "9876");
    EXPECT_EQ(edit.GetCaret(), 5);
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 1);
    sim::KeyPress('Z', sim::Control);
    EXPECT_EQ(Data(), "1234");
}

TEST_F(EditTest, ReadOnlyIgnoresEditingButCopies)
{
    CVelEdit& edit = MakeEdit("XXX");
    edit.SetData("abc");
    // Typing, Backspace, Ctrl+Delete and paste are all ignored, with no EN_CHANGE, while copy
    // still works.
    edit.SetReadOnly(1);
    edit.SetSel(0, 3);
    sim::TypeText("z");
    sim::KeyPress(VK_BACK);
    sim::KeyPress(VK_DELETE, sim::Control);
    vx::ui::SetClipboardText("xyz");
    sim::KeyPress('V', sim::Control);
    EXPECT_EQ(Data(1), "abc");
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 0);
    sim::KeyPress('C', sim::Control);
    std::string clip;
    ASSERT_TRUE(vx::ui::ClipboardText(clip));
    EXPECT_EQ(clip, "abc");
}

TEST_F(EditTest, DoubleClickSelectsAll)
{
    CVelEdit& edit = MakeEdit("XXXX");
    sim::TypeText("ab");
    // A double click selects the whole mask of four positions, even though only two are filled.
    sim::DoubleClick(edit.m_hWnd, POINT{5, 5});
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
}

TEST_F(EditTest, EditMessagesAndCaptionWithBar)
{
    CVelEdit& edit = MakeEdit("99-99");
    edit.SetData("1234");
    char buffer[16] = {};
    // The text includes the literal, so "12-34" gives a length of 5.
    EXPECT_EQ(edit.SendMessage(WM_GETTEXT, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 5);
    EXPECT_STREQ(buffer, "12-34");
    EXPECT_EQ(edit.SendMessage(WM_GETTEXTLENGTH), 5);
    // A text without a bar is ignored.
    edit.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("XX"));
    EXPECT_EQ(Data(), "1234");
    edit.SendMessage(EM_SETSEL, 1, 3);
    DWORD start = 0, end = 0;
    edit.SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 1u);
    EXPECT_EQ(end, 3u);
    // EM_SETREADONLY sets both the control's read-only flag and the ES_READONLY style.
    edit.SendMessage(EM_SETREADONLY, 1);
    EXPECT_EQ(edit.GetReadOnly(), 1);
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
}

TEST_F(EditTest, DialogCodesDependOnTheParent)
{
    CVelEdit& edit = MakeEdit("99");
    // Outside a dialog the control asks for Tab and all keys, and it handles Return itself.
    EXPECT_EQ(edit.SendMessage(WM_GETDLGCODE),
              static_cast<LRESULT>(DLGC_WANTTAB | DLGC_WANTALLKEYS | DLGC_HASSETSEL | DLGC_WANTMESSAGE));
    // Outside a dialog Return hands the focus to the parent.
    sim::KeyPress(VK_RETURN);
    EXPECT_EQ(::GetFocus(), m_parent->m_hWnd);
    EXPECT_EQ(edit.GetReturnPressed(), 1);
}

TEST_F(EditTest, SelectionIsHighlightedAndCaretDrawn)
{
    CVelEdit& edit = MakeEdit("XXXXXXXX");
    edit.SetData("WWWW");
    CRect client;
    edit.GetClientRect(&client);
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    auto countHighlight = [&] {
        int count = 0;
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                count += vx::ui::ClientPixel(edit.m_hWnd, x, y) == highlight ? 1 : 0;
        return count;
    };
    edit.SetSel(0, 4);
    vx::ui::PaintAll();
    // Four wide characters selected out of eight positions give well over 40 highlight pixels,
    // while the right end stays the window colour.
    EXPECT_GT(countHighlight(), 40);
    // Only the selected part: the right half stays the window colour.
    EXPECT_EQ(vx::ui::ClientPixel(edit.m_hWnd, client.right - 3, client.Height() / 2), ::GetSysColor(COLOR_WINDOW));

    edit.SetSel(8, 8);
    vx::ui::PaintAll();
    // An empty selection at the end paints no highlight, and the caret then belongs to the
    // control.
    EXPECT_EQ(countHighlight(), 0);
    const auto caret = vx::ui::GetCaretInfo();
    EXPECT_EQ(caret.owner, edit.m_hWnd);
    EXPECT_EQ(caret.hideCount, 0);
    ASSERT_GT(caret.rect.bottom, caret.rect.top);
    // The caret is visible on the surface in its "on" phase: the pixel under
    // it differs from the background.
    const int x = caret.rect.left;
    const int y = (caret.rect.top + caret.rect.bottom) / 2;
    // If the caret is in its off phase, advancing by one blink time brings the on phase.
    if (!caret.blinkOn)
        vx::ui::sim::AdvanceClock(::GetCaretBlinkTime());
    EXPECT_TRUE(vx::ui::GetCaretInfo().blinkOn);
    EXPECT_NE(vx::ui::ClientPixel(edit.m_hWnd, x, y), ::GetSysColor(COLOR_WINDOW));
}
}

namespace edittest
{
TEST_F(EditTest, ReturnKeyUpWithoutItsKeyDownRunsTheReturnHandlingOnce)
{
    CVelEdit& edit = MakeEdit("99");
    // The key-up of a Return that went down elsewhere (the one that opened
    // the editor) arrives here first.
    edit.SendMessage(WM_KEYUP, VK_RETURN, 0);
    EXPECT_EQ(::GetFocus(), m_parent->m_hWnd);
    EXPECT_EQ(edit.GetReturnPressed(), 1);

    // A full press seen here is handled by the key-down alone.
    edit.SetFocus();
    sim::RunUntilIdle();
    // Taking the focus resets the Return flag.
    EXPECT_EQ(edit.GetReturnPressed(), 0);
    sim::KeyPress(VK_RETURN);
    EXPECT_EQ(::GetFocus(), m_parent->m_hWnd);
}

TEST_F(EditTest, UndoAfterTypingRestoresTheTextBeforeTheRun)
{
    CVelEdit& edit = MakeEdit("XXXXX");
    sim::TypeText("ab");
    sim::KeyPress(VK_BACK);
    sim::TypeText("cd");
    // Typing "ab", one Backspace and "cd" give "acd". The undo restores "a", the text before the
    // last typing run. EN_CHANGE counts 2 + 1 + 2 + 1 = 6, including the undo.
    sim::KeyPress('Z', sim::Control);
    EXPECT_EQ(Data(1), "a");
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 6);
    EXPECT_EQ(edit.SendMessage(EM_CANUNDO), 1);
    // After the buffer is emptied, Ctrl+Z has nothing to undo.
    edit.SendMessage(EM_EMPTYUNDOBUFFER);
    EXPECT_EQ(edit.SendMessage(EM_CANUNDO), 0);
    sim::KeyPress('Z', sim::Control);
    EXPECT_EQ(Data(1), "a");
}

TEST_F(EditTest, PromptCharacterShowsInEmptyPlacesOnly)
{
    CVelEdit& edit = MakeEdit("99-99");
    sim::TypeText("12");
    // The prompt fills only the empty positions of the shown text. The data keeps blanks, and a
    // zero prompt is ignored.
    edit.SetPromptChar('_');
    CString text;
    edit.GetText(text);
    EXPECT_EQ(text, "12-__");
    edit.SetPromptChar(0);   // ignored
    edit.GetText(text);
    EXPECT_EQ(text, "12-__");
    EXPECT_EQ(Data(), "12  ");
}

TEST_F(EditTest, CutCopiesAndDeletesTheSelection)
{
    CVelEdit& edit = MakeEdit("XXXX");
    sim::TypeText("abcd");
    edit.SetSel(1, 3);
    m_parent->m_notifications.clear();
    // Cut copies "bc" and closes the gap, leaving "ad" and sending one EN_CHANGE.
    sim::KeyPress('X', sim::Control);
    std::string clip;
    ASSERT_TRUE(vx::ui::ClipboardText(clip));
    EXPECT_EQ(clip, "bc");
    EXPECT_EQ(Data(1), "ad");
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 1);
    // Without a selection nothing is cut.
    sim::KeyPress('X', sim::Control);
    EXPECT_EQ(Data(1), "ad");
    EXPECT_EQ(m_parent->Count(EN_CHANGE), 1);
}

TEST_F(EditTest, LosingTheFocusResetsCaretAndSelection)
{
    CVelEdit& edit = MakeEdit("XXXX");
    sim::TypeText("ab");
    // Losing the focus resets the selection and caret to 0 and gives up the system caret.
    m_parent->SetFocus();
    sim::RunUntilIdle();
    int start = -1, end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(edit.GetCaret(), 0);
    EXPECT_NE(vx::ui::GetCaretInfo().owner, edit.m_hWnd);
}

TEST_F(EditTest, ClickPlacesTheCaretAndDragSelects)
{
    CVelEdit& edit = MakeEdit("XXXXXXXX");
    // With auto-select off, the click places the caret instead of selecting everything.
    edit.SetAutoSelect(0);
    sim::TypeText("WWWWWWWW");
    sim::Click(edit.m_hWnd, POINT{2, 5});
    EXPECT_EQ(edit.GetCaret(), 0);
    // Dragging past the last character selects up to the end of the mask, at 8.
    sim::Drag(edit.m_hWnd, POINT{2, 5}, POINT{190, 5});
    int start = 0, end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 8);
}
}

namespace edittest
{
TEST_F(EditTest, CalculatorCommandActivatesAnOpenCalculatorWindow)
{
    CVelEdit& edit = MakeEdit("99");
    CWnd calculator;
    LPCSTR cls = AfxRegisterWndClass(0);
    // The command activates this existing window captioned "Rechner" in place of the parent.
    ASSERT_TRUE(calculator.CreateEx(0, cls, "Rechner", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr));
    m_parent->SetActiveWindow();
    ASSERT_NE(::GetActiveWindow(), calculator.m_hWnd);
    edit.SendMessage(WM_COMMAND, CVelEdit::IdCalculator, 0);
    EXPECT_EQ(::GetActiveWindow(), calculator.m_hWnd);
    calculator.DestroyWindow();
}
}

namespace edittest
{
TEST_F(EditTest, TypingOverASelectionKeepsWhatMovedInWhateverTheMode)
{
    for (const int insert : {1, 0}) {
        CVelEdit& edit = MakeEdit("99-99");
        edit.SetInsertMode(insert);
        edit.SetData("1234");
        // The selection covers "2", the literal and "3". Typing "9" replaces the "2", drops the
        // "3" and moves the "4" left, giving "19-4 " with the caret at 3 in both modes.
        edit.SetSel(1, 4);   // "2-3"
        sim::TypeText("9");
        CString text;
        edit.GetText(text);
        EXPECT_EQ(text, "19-4 ") << "insert mode " << insert;
        EXPECT_EQ(edit.GetCaret(), 3) << "insert mode " << insert;
    }
    // Set back through the static call so later tests start in insert mode.
    CVelEdit::InsertMode(1);
}

TEST_F(EditTest, UndoFromTheMenuOrByMessageEndsTheTypingRun)
{
    const struct
    {
        const char* how;
        UINT message;
        WPARAM wParam;
    } ways[] = {
        {"EM_UNDO", EM_UNDO, 0},
        {"WM_UNDO", WM_UNDO, 0},
        {"menu command", WM_COMMAND, CVelEdit::IdUndo},
    };
    for (const auto& way : ways) {
        CVelEdit& edit = MakeEdit("XXXXX");
        sim::TypeText("ab");
        // Each way undoes "ab" and also ends the typing run. The later "c" therefore starts a new
        // run, and Ctrl+Z removes only that "c".
        edit.SendMessage(way.message, way.wParam, 0);
        EXPECT_EQ(Data(1), "") << way.how;
        edit.SetSel(0, 0);
        sim::TypeText("c");
        sim::KeyPress('Z', sim::Control);
        EXPECT_EQ(Data(1), "") << way.how;
    }
}

TEST_F(EditTest, ASelectionOfLiteralsOnlyIsLeftAloneSilently)
{
    const struct
    {
        const char* action;
        UINT key;       // a key press, or 0 for the character below
        char character;
    } actions[] = {
        {"Backspace", VK_BACK, 0},
        {"Delete", VK_DELETE, 0},
        {"typing into a full mask", 0, '5'},
    };
    for (const auto& action : actions) {
        CVelEdit& edit = MakeEdit("99-99");
        edit.SetData("1234");
        // Cleared after SetData so the check sees only the action.
        edit.SetModify(0);
        // Backspace, Delete and typing into a full mask, applied to a selection that holds only
        // the literal, change nothing. They send no EN_CHANGE and leave the modify flag at 0.
        edit.SetSel(2, 3);   // the "-" alone
        m_parent->m_notifications.clear();
        if (action.key != 0)
            sim::KeyPress(action.key);
        else
            sim::TypeText(std::string(1, action.character));
        CString text;
        edit.GetText(text);
        EXPECT_EQ(text, "12-34") << action.action;
        EXPECT_EQ(m_parent->Count(EN_CHANGE), 0) << action.action;
        EXPECT_EQ(edit.GetModify(), 0) << action.action;
        EXPECT_EQ(edit.SendMessage(EM_GETMODIFY), 0) << action.action;
    }
}
}
