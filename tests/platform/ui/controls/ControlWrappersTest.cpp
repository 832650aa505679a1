// The control wrappers drive their controls: one case per wrapper, each
// checking what the control itself then answers or shows.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/gfx/Gfx.h"
#include "tests/platform/ui/controls/ControlTestSupport.h"

namespace sim = vx::ui::sim;

namespace
{
// Reads the text into a CString and copies it into a std::string, so EXPECT_EQ compares contents.
std::string TextOf(const CWnd& window)
{
    CString text;
    window.GetWindowText(text);
    return text.GetString();
}

// Records every owner-draw call (count, last item action, last window) and draws nothing itself.
class CountingButton : public CButton
{
public:
    int drawn = 0;
    UINT lastAction = 0;
    HWND lastItem = nullptr;
    void DrawItem(LPDRAWITEMSTRUCT item) override
    {
        ++drawn;
        lastAction = item->itemAction;
        lastItem = item->hwndItem;
    }
};

// Each test gets a fresh NotifyFrame as parent; the ASSERT in SetUp stops the test if it cannot be
// created.
class ControlWrappersTest : public uitest::UiTest
{
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_frame.CreateTop());
    }
    controltest::NotifyFrame m_frame;
};

// Like every case function here, it creates its controls under `parent` and destroys them at the
// end, so all cases can run in turn on one frame.
void EditCase(CWnd& parent)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, RECT{10, 10, 200, 32}, &parent, 10));
    edit.SetWindowText("Hallo Welt");
    // Undo buffer and modify flag are cleared so that the Cut below is the only change CanUndo and
    // GetModify can see.
    edit.EmptyUndoBuffer();
    edit.SetModify(FALSE);
    // Selection 0..6 covers "Hallo " with its space; the DWORD form packs start in the low word
    // and end in the high word.
    edit.SetSel(0, 6);
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 6);
    EXPECT_EQ(edit.GetSel(), static_cast<DWORD>(MAKELONG(0, 6)));

    // Cut leaves "Welt" and puts "Hallo " on the clipboard.
    edit.Cut();
    EXPECT_EQ(TextOf(edit), "Welt");
    EXPECT_TRUE(edit.CanUndo());
    EXPECT_TRUE(edit.GetModify());
    // With the caret at 4, the end of "Welt", the paste appends: "Welt" + "Hallo " = "WeltHallo ".
    edit.SetSel(4, 4);
    edit.Paste();
    EXPECT_EQ(TextOf(edit), "WeltHallo ");
    // Undo takes back only the paste, giving "Welt" again.
    edit.Undo();
    EXPECT_EQ(TextOf(edit), "Welt");
    // Select all, copy "Welt", then clear; the paste that follows brings "Welt" back, so Clear
    // left the clipboard alone.
    edit.SetSel(0, -1);
    edit.Copy();
    edit.Clear();
    EXPECT_EQ(TextOf(edit), "");
    edit.Paste();
    EXPECT_EQ(TextOf(edit), "Welt");
    // After the paste the caret stands at the end, so the empty selection there is replaced and
    // the text is appended.
    edit.ReplaceSel("Gr\xFC\xDF" "e ", TRUE);
    EXPECT_EQ(TextOf(edit), "WeltGr\xFC\xDF" "e ");

    // With a limit of 8, typing 9 characters keeps the first 8; the limit holds for typed input.
    edit.SetLimitText(8);
    EXPECT_EQ(edit.GetLimitText(), 8u);
    edit.SetWindowText("");
    edit.SetFocus();
    sim::TypeText("123456789");
    EXPECT_EQ(TextOf(edit), "12345678");

    // SetReadOnly is called with its default argument; the typed "x" is then dropped and the text
    // stays as it was.
    EXPECT_TRUE(edit.SetReadOnly());
    EXPECT_NE(edit.GetStyle() & ES_READONLY, 0u);
    sim::TypeText("x");
    EXPECT_EQ(TextOf(edit), "12345678");
    EXPECT_EQ(edit.GetLineCount(), 1);

    CEdit lines;
    // A hidden multi-line edit: three lines separated by CR LF count as 3.
    ASSERT_TRUE(lines.Create(WS_CHILD | ES_MULTILINE, RECT{10, 40, 200, 100}, &parent, 11));
    lines.SetWindowText("eins\r\nzwei\r\ndrei");
    EXPECT_EQ(lines.GetLineCount(), 3);
    lines.DestroyWindow();
    edit.DestroyWindow();
}

void ListBoxCase(CWnd& parent)
{
    CListBox list;
    // No LBS_SORT, so AddString appends in order and InsertString(0) shifts the others down:
    // Aachen 0, Berlin 1, the third string 2.
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LBS_NOTIFY, RECT{10, 10, 150, 110}, &parent, 12));
    EXPECT_EQ(list.AddString("Berlin"), 0);
    EXPECT_EQ(list.AddString("M\xFCnchen"), 1);
    EXPECT_EQ(list.InsertString(0, "Aachen"), 0);
    EXPECT_EQ(list.GetCount(), 3);
    // FindString matches a prefix case-insensitively ("be" finds Berlin); FindStringExact needs
    // the whole string but still ignores case.
    EXPECT_EQ(list.FindString(-1, "be"), 1);
    EXPECT_EQ(list.FindStringExact(-1, "Berl"), LB_ERR);
    EXPECT_EQ(list.FindStringExact(-1, "berlin"), 1);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    EXPECT_EQ(list.GetSelCount(), 0);

    // SelectString returns the found index and makes it the current selection.
    EXPECT_EQ(list.SelectString(-1, "M"), 2);
    EXPECT_EQ(list.GetCurSel(), 2);
    CString text;
    list.GetText(2, text);
    EXPECT_STREQ(text.GetString(), "M\xFCnchen");
    EXPECT_EQ(list.GetTextLen(2), 7);
    char buffer[16] = {};
    // Into a char buffer GetText returns the length copied, 6 for "Aachen".
    EXPECT_EQ(list.GetText(0, buffer), 6);
    EXPECT_STREQ(buffer, "Aachen");
    EXPECT_EQ(list.GetSel(2), 1);
    EXPECT_EQ(list.GetSel(1), 0);
    EXPECT_EQ(list.GetSelCount(), 1);
    int selected[4] = {-1, -1, -1, -1};
    EXPECT_EQ(list.GetSelItems(4, selected), 1);
    EXPECT_EQ(selected[0], 2);

    int payload = 42;
    list.SetItemDataPtr(1, &payload);
    list.SetItemData(0, 7);
    EXPECT_EQ(list.GetItemDataPtr(1), &payload);
    EXPECT_EQ(list.GetItemData(0), 7u);
    // After deleting item 0 the count is 2, and the item that was 1 is now 0 with its pointer
    // data.
    EXPECT_EQ(list.SetCurSel(0), 0);
    EXPECT_EQ(list.DeleteString(0), 2);
    EXPECT_EQ(list.GetItemDataPtr(0), &payload) << "the data moves with its item";
    // A 100-pixel-high list shows both remaining items, so SetTopIndex(1) succeeds without
    // scrolling, while index 5 does not exist and gives LB_ERR.
    EXPECT_EQ(list.SetTopIndex(1), 0);
    EXPECT_EQ(list.GetTopIndex(), 0) << "a list that shows every item does not scroll";
    EXPECT_EQ(list.SetTopIndex(5), LB_ERR);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    // On an empty list any index is out of range, so GetTextLen gives LB_ERR.
    EXPECT_EQ(list.GetTextLen(0), LB_ERR);
    list.DestroyWindow();
}

void ButtonCase(CWnd& parent)
{
    CButton box;
    ASSERT_TRUE(box.Create("Aktiv", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, RECT{10, 10, 150, 30}, &parent, 13));
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    box.SetCheck(BST_CHECKED);
    EXPECT_EQ(box.GetCheck(), BST_CHECKED);
    // The click toggles the checked box back to unchecked.
    sim::Click(box.m_hWnd, POINT{6, 10});
    EXPECT_EQ(box.GetCheck(), BST_UNCHECKED);
    // GetButtonStyle reports only the BS_ type, and SetButtonStyle replaces it.
    EXPECT_EQ(box.GetButtonStyle(), static_cast<UINT>(BS_AUTOCHECKBOX));
    box.SetButtonStyle(BS_AUTORADIOBUTTON);
    EXPECT_EQ(box.GetButtonStyle(), static_cast<UINT>(BS_AUTORADIOBUTTON));

    CButton push;
    ASSERT_TRUE(push.Create("OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, RECT{10, 40, 90, 64}, &parent, 14));
    // SetState sets or clears the pushed highlight, read back as the BST_PUSHED bit of GetState.
    push.SetState(TRUE);
    EXPECT_NE(push.GetState() & BST_PUSHED, 0u);
    push.SetState(FALSE);
    EXPECT_EQ(push.GetState() & BST_PUSHED, 0u);

    // An owner-drawn button draws itself through its object.
    CountingButton drawn;
    ASSERT_TRUE(drawn.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{10, 70, 90, 94}, &parent, 15));
    vx::ui::PaintAll();
    // After one paint at least one DrawItem call must have arrived for this very window, with
    // ODA_DRAWENTIRE in its action.
    EXPECT_GE(drawn.drawn, 1);
    EXPECT_EQ(drawn.lastItem, drawn.m_hWnd);
    EXPECT_NE(drawn.lastAction & ODA_DRAWENTIRE, 0u);
    drawn.DestroyWindow();
    push.DestroyWindow();
    box.DestroyWindow();
}

void StaticCase(CWnd& parent)
{
    CStatic label;
    // Created without an id; the label's id is then expected to be 0xFFFF.
    ASSERT_TRUE(label.Create("Ort:", WS_CHILD | WS_VISIBLE | SS_LEFT, RECT{10, 10, 100, 26}, &parent));
    EXPECT_EQ(TextOf(label), "Ort:");
    EXPECT_EQ(label.GetDlgCtrlID(), 0xFFFF);
    char name[16] = {};
    GetClassNameA(label.m_hWnd, name, sizeof name);
    EXPECT_STREQ(name, "STATIC");
    label.DestroyWindow();
}

void SpinCase(CWnd& parent)
{
    CEdit buddy;
    ASSERT_TRUE(buddy.Create(WS_CHILD | WS_VISIBLE, RECT{10, 10, 80, 30}, &parent, 16));
    CSpinButtonCtrl spin;
    // UDS_SETBUDDYINT makes the spin write its position as text into the buddy once one is set.
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT, RECT{80, 10, 96, 30}, &parent, 17));
    int lower = 0;
    int upper = 0;
    // A fresh control reports the range 100 to 0.
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, 100) << "the default range runs downwards";
    EXPECT_EQ(upper, 0);
    spin.SetRange(-5, 5);
    spin.GetRange(lower, upper);
    EXPECT_EQ(lower, -5);
    EXPECT_EQ(upper, 5);
    // The 32-bit range goes past what 16-bit values hold.
    spin.SetRange32(0, 70000);
    spin.GetRange32(lower, upper);
    EXPECT_EQ(upper, 70000);
    // SetPos32 returns the previous position, 0 on a fresh control.
    EXPECT_EQ(spin.SetPos32(69000), 0);
    BOOL error = TRUE;
    EXPECT_EQ(spin.GetPos32(&error), 69000);
    EXPECT_FALSE(error);
    spin.SetPos32(80000);
    EXPECT_EQ(spin.GetPos32(), 70000) << "kept in range";

    EXPECT_EQ(spin.GetBuddy(), nullptr);
    spin.SetBuddy(&buddy);
    EXPECT_EQ(spin.GetBuddy()->GetSafeHwnd(), buddy.m_hWnd);
    // Setting the buddy writes the current position at once: 70000 shown with a dot between the
    // thousands.
    EXPECT_EQ(TextOf(buddy), "70.000");
    // SetBase returns the old base, 10; an unsupported base gives 0.
    EXPECT_EQ(spin.SetBase(16), 10);
    EXPECT_EQ(spin.GetBase(), 16u);
    EXPECT_EQ(spin.SetBase(8), 0) << "only 10 and 16";
    spin.SetPos32(100);
    spin.SetRange(0, 300);
    // SetPos returns the old position 100; in base 16 the buddy then shows 255 as "0x00FF".
    EXPECT_EQ(spin.SetPos(255), 100);
    EXPECT_EQ(spin.GetPos(), 255);
    EXPECT_EQ(TextOf(buddy), "0x00FF");

    // Two steps: from 0 seconds the step is 2, from 1 second it is 10; GetAccel with room for 3
    // returns the 2 stored, and SetAccel with no entries fails.
    UDACCEL accels[2] = {{0, 2}, {1, 10}};
    EXPECT_TRUE(spin.SetAccel(2, accels));
    UDACCEL back[3] = {};
    EXPECT_EQ(spin.GetAccel(3, back), 2u);
    EXPECT_EQ(back[1].nInc, 10u);
    EXPECT_FALSE(spin.SetAccel(0, accels));
    spin.DestroyWindow();
    buddy.DestroyWindow();
}

void ToolTipCase(CWnd& parent)
{
    // A recorder-class child serves as the tool window, wrapped through FromHandle so AddTool can
    // take a CWnd.
    CWnd* area = CWnd::FromHandle(
        CreateWindowExA(0, uitest::RecorderClass(), "", WS_CHILD | WS_VISIBLE, 10, 10, 100, 40, parent.m_hWnd, nullptr, nullptr, nullptr));
    CToolTipCtrl tip;
    ASSERT_TRUE(tip.Create(&parent));
    EXPECT_EQ(tip.GetToolCount(), 0);
    const RECT left{0, 0, 50, 40};
    // Tool 1 covers the left half; tool 0 with no rectangle covers the whole window; a rectangle
    // tool with id 0 is refused.
    ASSERT_TRUE(tip.AddTool(area, "Links", &left, 1));
    ASSERT_TRUE(tip.AddTool(area, "Ganz", nullptr, 0));
    EXPECT_FALSE(tip.AddTool(area, "ohne Nummer", &left, 0));
    EXPECT_EQ(tip.GetToolCount(), 2);
    CString text;
    tip.GetText(text, area, 1);
    EXPECT_STREQ(text.GetString(), "Links");
    tip.UpdateTipText("Linke H\xE4lfte", area, 1);
    tip.GetText(text, area, 1);
    EXPECT_STREQ(text.GetString(), "Linke H\xE4lfte");
    // Without an id GetText reads tool 0, "Ganz".
    tip.GetText(text, area);
    EXPECT_STREQ(text.GetString(), "Ganz");

    // Texts longer than the classic buffer come back whole through the wrapper.
    const std::string longText(200, 'x');
    tip.UpdateTipText(longText.c_str(), area);
    tip.GetText(text, area);
    EXPECT_EQ(text.GetLength(), 200);

    // Setting 200 sets the initial delay; autopop then follows at ten times it (2000) and reshow
    // at a fifth (40).
    tip.SetDelayTime(200);
    EXPECT_EQ(tip.GetDelayTime(TTDT_INITIAL), 200);
    EXPECT_EQ(tip.GetDelayTime(TTDT_AUTOPOP), 2000);
    EXPECT_EQ(tip.GetDelayTime(TTDT_RESHOW), 40);
    // SetMaxTipWidth returns the previous width, -1 while none was set.
    EXPECT_EQ(tip.SetMaxTipWidth(180), -1);
    EXPECT_EQ(tip.GetMaxTipWidth(), 180);

    tip.DelTool(area, 1);
    EXPECT_EQ(tip.GetToolCount(), 1);
    // A deleted tool reads back as empty text.
    tip.GetText(text, area, 1);
    EXPECT_STREQ(text.GetString(), "");
    tip.DestroyWindow();
    area->DestroyWindow();
}

TEST_F(ControlWrappersTest, EachWrapperDrivesItsControl)
{
    // Each entry pairs a wrapper name with its case function; an ASSERT failing inside a case
    // returns only from that function, so the loop goes on with the next case.
    const struct
    {
        const char* name;
        void (*run)(CWnd&);
    } cases[] = {
        {"CEdit", EditCase},
        {"CListBox", ListBoxCase},
        {"CButton", ButtonCase},
        {"CStatic", StaticCase},
        {"CSpinButtonCtrl", SpinCase},
        {"CToolTipCtrl", ToolTipCase},
    };
    for (const auto& c : cases) {
        // Labels every failure in the case with the wrapper's name.
        SCOPED_TRACE(c.name);
        c.run(m_frame);
    }
}

TEST_F(ControlWrappersTest, WrappersKnowTheirRuntimeClass)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD, RECT{0, 0, 50, 20}, &m_frame, 1));
    // FromHandle on a handle `edit` already owns must give back the CEdit object, since IsKindOf
    // has to find CEdit and its base CWnd but not CListBox.
    CWnd* asWindow = CWnd::FromHandle(edit.m_hWnd);
    EXPECT_TRUE(asWindow->IsKindOf(RUNTIME_CLASS(CEdit)));
    EXPECT_FALSE(asWindow->IsKindOf(RUNTIME_CLASS(CListBox)));
    EXPECT_TRUE(asWindow->IsKindOf(RUNTIME_CLASS(CWnd)));
    edit.DestroyWindow();
}
}
