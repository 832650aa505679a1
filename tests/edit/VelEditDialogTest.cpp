/*
 * Tests masked edit controls that the dialog manager creates from a parsed template. They also
 * cover the class registration, the context menu and the menu text format. The fixture first swaps
 * the date factory for RecordingDateEdit, then registers the control classes, and only then
 * creates the dialog, so the date controls in the template are built by Make. TearDown undoes
 * these steps in reverse. The tests read the recorder's static fields to see what the base class
 * passes to ParseAddInfo and Inc, and they find controls through Item.
 */
#include "tests/edit/EditTestSupport.h"

#include <cstring>

#include "platform/core/Resources.h"
#include "platform/sys/Sys.h"

// Controls made by their window classes from a dialog template, the
// behaviour inside a dialog, and the class registration.
namespace edittest
{
namespace sim = vx::ui::sim;

namespace
{
// A date-family companion that records what the base hands to the derived
// hooks.
class RecordingDateEdit : public CVelEdit
{
public:
    // Static so the tests can read them through the base pointer from Item without a downcast.
    // SetUp resets all three before each test.
    static inline CString s_addInfo;
    static inline int s_incSum = 0;
    static inline int s_incCalls = 0;
    void ParseAddInfo(CString& info) override { s_addInfo = info; }
    // Sums the steps and counts the calls. One up and two downs give three calls and a sum of -1,
    // so up passes +1 and down passes -1.
    void Inc(int step) override
    {
        s_incSum += step;
        ++s_incCalls;
    }
    // Factory function that SetUp installs for TypeDate.
    static CVelEdit* Make() { return new RecordingDateEdit; }
};

class DialogEditTest : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        RecordingDateEdit::s_addInfo.Empty();
        RecordingDateEdit::s_incSum = 0;
        RecordingDateEdit::s_incCalls = 0;
        // The replaced factory is kept so TearDown can put it back. It is set before
        // CreateIndirect so that controls 202 and 204 come from Make.
        m_previousFactory = vx::edit::SetEditFactory(CVelEdit::TypeDate, &RecordingDateEdit::Make);
        // Must succeed before CreateIndirect, or the VelPic and VelDatum class names in the
        // template would not resolve.
        ASSERT_EQ(CVelEdit::RegisterControlClasses(nullptr), 1);

        vx::ui::DialogTemplate layout;
        std::string error;
        // Control 201 is a picture with mask "99-99". Control 202 is a date whose caption holds
        // the mask, then a bar, then extra information. Control 203 is a plain EDIT used as a
        // focus target. Control 204 uses the 32 class with WS_VSCROLL, and the spin test clicks
        // its arrows.
        ASSERT_TRUE(vx::ui::DialogTemplate::Parse(
            "DIALOG 0 0 200 120\n"
            "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION\n"
            "CONTROL \"99-99\" 201 VelPic WS_BORDER | WS_TABSTOP 5 5 60 12\n"
            "CONTROL \"XXXXXXXXXX|01.01.2000-31.12.2030\" 202 VelDatum WS_BORDER | WS_TABSTOP 5 25 60 12\n"
            "CONTROL \"\" 203 EDIT WS_BORDER | WS_TABSTOP 5 45 60 12\n"
            "CONTROL \"XXXXXXXXXX\" 204 VelDatum32 WS_BORDER | WS_VSCROLL | WS_TABSTOP 5 65 80 14\n",
            layout, &error))
            << error;
        ASSERT_TRUE(m_dialog.CreateIndirect(layout, nullptr));
        // Lets the creation and focus messages settle before any test looks at the controls.
        sim::RunUntilIdle();
    }
    void TearDown() override
    {
        // The dialog is destroyed before the factory is restored, so no date control outlives the
        // recorder it was made from.
        m_dialog.DestroyWindow();
        vx::edit::SetEditFactory(CVelEdit::TypeDate, m_previousFactory);
        EditTest::TearDown();
    }
    // Returns null for any control without a permanent CVelEdit object, such as the plain EDIT
    // 203.
    CVelEdit* Item(int id) { return DYNAMIC_DOWNCAST(CVelEdit, CWnd::FromHandlePermanent(::GetDlgItem(m_dialog, id))); }

    RecordingDialog m_dialog;
    vx::edit::EditFactory m_previousFactory = nullptr;
};
}

TEST_F(DialogEditTest, TemplateCaptionSetsMaskAndHandsExtraInfoOn)
{
    CVelEdit* pic = Item(201);
    ASSERT_NE(pic, nullptr);
    EXPECT_TRUE(pic->IsKindOf(RUNTIME_CLASS(CVelPicEdit)));
    EXPECT_EQ(pic->GetType(), CVelEdit::TypePicture);
    CString text;
    pic->GetText(text);
    // An empty picture shows a blank at each input position and keeps the literal, so "99-99"
    // reads "  -  ".
    EXPECT_EQ(text, "  -  ");

    CVelEdit* date = Item(202);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->GetType(), CVelEdit::TypeDate);
    CString mask;
    date->GetMask(mask);
    EXPECT_EQ(mask, "XXXXXXXXXX");
    // The caption is split at the bar. The mask keeps the part before it and ParseAddInfo receives
    // the rest.
    EXPECT_EQ(RecordingDateEdit::s_addInfo, "01.01.2000-31.12.2030");

    // WM_SETTEXT with a bar only passes the extra information.
    date->SetWindowText("ignored|+N");
    EXPECT_EQ(RecordingDateEdit::s_addInfo, "+N");
    date->GetMask(mask);
    EXPECT_EQ(mask, "XXXXXXXXXX");
}

TEST_F(DialogEditTest, InsideADialogArrowsStepAndDialogCodesAreNarrow)
{
    CVelEdit* date = Item(202);
    ASSERT_NE(date, nullptr);
    // Inside a dialog the control asks only for arrows, characters and selection, so Tab and
    // Return stay with the dialog. Outside a dialog it also wants Tab and all keys.
    EXPECT_EQ(date->SendMessage(WM_GETDLGCODE),
              static_cast<LRESULT>(DLGC_WANTARROWS | DLGC_HASSETSEL | DLGC_WANTCHARS));
    date->SetFocus();
    sim::KeyPress(VK_UP);
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_DOWN);
    // Each arrow key becomes one Inc call: +1 - 1 - 1 = -1 over three calls. The focus does not
    // move.
    EXPECT_EQ(RecordingDateEdit::s_incCalls, 3);
    EXPECT_EQ(RecordingDateEdit::s_incSum, -1);
    EXPECT_EQ(::GetFocus(), date->m_hWnd);
}

TEST_F(DialogEditTest, SpinArrowsStepTheValue)
{
    CVelEdit* spin = Item(204);
    ASSERT_NE(spin, nullptr);
    CRect window;
    spin->GetWindowRect(&window);
    CRect client;
    spin->GetClientRect(&client);
    // The non-client strip to the right holds the spin arrows.
    EXPECT_LT(client.Width(), window.Width() - 10);   // room for the arrows
    // Points in client coordinates of the control, to the right of its client area.
    const int x = window.Width() - 4 - 2;
    // A click near the top hits the up arrow and two clicks near the bottom hit the down arrow.
    // This gives three calls summing to +1 - 1 - 1 = -1, the same as the keys.
    sim::Click(spin->m_hWnd, POINT{x - 2, 1});
    sim::Click(spin->m_hWnd, POINT{x - 2, window.Height() - 6});
    sim::Click(spin->m_hWnd, POINT{x - 2, window.Height() - 6});
    EXPECT_EQ(RecordingDateEdit::s_incCalls, 3);
    EXPECT_EQ(RecordingDateEdit::s_incSum, -1);
}

TEST_F(DialogEditTest, IncompletePictureWarnsOnLeavingAndKeepsTheText)
{
    CVelEdit* pic = Item(201);
    ASSERT_NE(pic, nullptr);
    pic->SetFocus();
    sim::TypeText("1");
    // Cleared after the typing, so the counts below cover only the act of leaving the field.
    m_dialog.m_notifications.clear();
    m_boxes.Clear();
    ::SetFocus(::GetDlgItem(m_dialog, 203));
    sim::RunUntilIdle();
    // "1" fills only one of the four input positions, so leaving the field shows exactly one box.
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Die Eingabe ist ung\xFCltig!");
    CString text;
    pic->GetText(text);
    EXPECT_EQ(text, "1 -  ");
    // Even after the clear, leaving sends one EN_CHANGE as well as the EN_KILLFOCUS.
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 1);
    EXPECT_EQ(m_dialog.Count(EN_KILLFOCUS), 1);

    // Complete, or with warnings off: no box.
    pic->SetFocus();
    // With warnings off, leaving the still incomplete field shows no box. The flag is reset before
    // the field is completed.
    pic->SetNoWarning(1);
    ::SetFocus(::GetDlgItem(m_dialog, 203));
    pic->SetNoWarning(0);
    pic->SetFocus();
    sim::TypeText("1234");   // replaces the selection made on focus
    pic->GetText(text);
    EXPECT_EQ(text, "12-34");
    ::SetFocus(::GetDlgItem(m_dialog, 203));
    sim::RunUntilIdle();
    // The count is still 1: the complete "12-34" left the field without a new box.
    EXPECT_EQ(m_boxes.Count(), 1u);
}

TEST_F(DialogEditTest, PictureDataExchange)
{
    CString value = "1234";
    CDataExchange load(&m_dialog, FALSE);
    // Data holds input positions only, so "1234" is laid into the mask as "12-34".
    DDX_VelPicData(&load, 201, value);
    CString text;
    Item(201)->GetText(text);
    EXPECT_EQ(text, "12-34");

    value = "98-7";
    // Text includes the literal. "98-7" fills three positions, so the data read back is "987 "
    // with a blank for the empty fourth position, and the text is "98-7 ".
    DDX_VelPicText(&load, 201, value);
    CDataExchange save(&m_dialog, TRUE);
    CString data;
    DDX_VelPicData(&save, 201, data);
    EXPECT_EQ(data, "987 ");
    DDX_VelPicText(&save, 201, data);
    EXPECT_EQ(data, "98-7 ");
    // A stored text that the mask would not take from the keyboard is shown
    // as it stands and flagged.
    value = "9a-77";
    DDX_VelPicText(&load, 201, value);
    DDX_VelPicText(&save, 201, data);
    EXPECT_EQ(data, "9a-77");
    // The shown text is kept, but IsValid reports it with 0.
    EXPECT_EQ(static_cast<CVelPicEdit*>(Item(201))->IsValid(), 0);
    // Not a picture edit: nothing happens.
    CString untouched = "x";
    // 203 is not a picture edit, so the value is left as it was.
    DDX_VelPicData(&save, 203, untouched);
    EXPECT_EQ(untouched, "x");
}

TEST(VelEditClasses, RegistrationGivesBothNamesAndReadsSeparators)
{
    // Written before the registration, which reads sDecimal and sThousand from the Intl section
    // into m_cDez and m_cSeparator. Passing null removes sDate and sTime.
    ASSERT_TRUE(::WriteProfileStringA("Intl", "sDecimal", "."));
    ASSERT_TRUE(::WriteProfileStringA("Intl", "sThousand", "'"));
    ::WriteProfileStringA("Intl", "sDate", nullptr);
    ::WriteProfileStringA("Intl", "sTime", nullptr);
    CVelEdit::m_cDateSep = '.';
    CVelEdit::m_cTimeSep = ':';
    EXPECT_EQ(CVelEdit::RegisterControlClasses(nullptr), 1);
    EXPECT_EQ(CVelEdit::m_cDez, '.');
    EXPECT_EQ(CVelEdit::m_cSeparator, '\'');
    // Missing keys keep the defaults.
    EXPECT_EQ(CVelEdit::m_cDateSep, '.');
    EXPECT_EQ(CVelEdit::m_cTimeSep, ':');
    // Set back to ',' and '.' so that later tests do not run with the separators read here.
    CVelEdit::m_cDez = ',';
    CVelEdit::m_cSeparator = '.';

    // Each of the five base names is registered twice: plainly and with the suffix "32". Only the
    // 32 class adds the redraw and double-click styles.
    for (const char* name : {"VelFloat", "VelInt", "VelDatum", "VelTime", "VelPic"}) {
        WNDCLASSA plain{};
        WNDCLASSA wide{};
        ASSERT_TRUE(::GetClassInfoA(AfxGetResourceHandle(), name, &plain)) << name;
        ASSERT_TRUE(::GetClassInfoA(AfxGetResourceHandle(), (CString(name) + "32"), &wide)) << name;
        EXPECT_EQ(plain.style, static_cast<UINT>(CS_PARENTDC)) << name;
        EXPECT_EQ(wide.style, static_cast<UINT>(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS | CS_PARENTDC)) << name;
        EXPECT_EQ(plain.hCursor, ::LoadCursorA(nullptr, IDC_IBEAM)) << name;
        EXPECT_EQ(plain.hbrBackground, reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(5))) << name;
    }
    // A second registration leaves the classes alone and still succeeds.
    vx::ScopedMessageBoxRecorder boxes;
    EXPECT_EQ(CVelEdit::RegisterControlClasses(nullptr), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}
}

namespace edittest
{
namespace
{
// Searches the items of the last tracked menu. It returns false both for a disabled item and for
// an absent one, so Present is needed to tell the two apart.
bool Enabled(UINT id)
{
    for (const auto& item : CTrackMenu::LastTracked())
        if (item.id == id)
            return item.enabled;
    return false;
}

bool Present(UINT id)
{
    for (const auto& item : CTrackMenu::LastTracked())
        if (item.id == id)
            return true;
    return false;
}
}

TEST_F(DialogEditTest, ContextMenuOffersTheEditCommandsWithTheirStates)
{
    CVelEdit* pic = Item(201);
    ASSERT_NE(pic, nullptr);
    pic->SetFocus();
    sim::TypeText("1234");   // replaces the selection made on focus
    pic->SetSel(0, 5);
    {
        // The right click and the key are queued inside this scope and handled by RunUntilIdle.
        // The 'K' accelerator then picks copy from the menu the click opened.
        sim::DeferInput defer;
        sim::Click(pic->m_hWnd, POINT{5, 5}, sim::Button::Right);
        sim::KeyPress('K');   // "Kopieren"
    }
    sim::RunUntilIdle();
    std::string clip;
    ASSERT_TRUE(vx::ui::ClipboardText(clip));
    // The copy leaves out the literal: "12-34" gives "1234".
    EXPECT_EQ(clip, "1234");
    EXPECT_TRUE(Enabled(CVelEdit::IdUndo));
    EXPECT_TRUE(Enabled(CVelEdit::IdCut));
    EXPECT_TRUE(Enabled(CVelEdit::IdDeleteAll));
    // The calculator command is not offered for a picture field.
    EXPECT_FALSE(Present(CVelEdit::IdCalculator));
    EXPECT_EQ(::GetFocus(), pic->m_hWnd);

    // A click on "Alles löschen" (the sixth row: undo, line, cut, copy,
    // paste, delete all) empties the field.
    {
        sim::DeferInput defer;
        sim::Click(pic->m_hWnd, POINT{5, 5}, sim::Button::Right);
        // y = 5 + 1 + 20 + 7 + 3 * 20 + 10 = 103. That is the click point, one pixel, the undo
        // row, the separator, the three rows for cut, copy and paste, and 10 pixels into the
        // delete-all row. x is 5 + 30 = 35.
        sim::Click(pic->m_hWnd, POINT{5 + 30, 5 + 1 + 20 + 7 + 3 * 20 + 10});
    }
    sim::RunUntilIdle();
    CString data;
    pic->GetData(data, 1);
    EXPECT_EQ(data, "");

    // Escape closes the menu without a command.
    pic->SetData("5678");
    {
        sim::DeferInput defer;
        sim::Click(pic->m_hWnd, POINT{5, 5}, sim::Button::Right);
        sim::KeyPress(VK_ESCAPE);
    }
    sim::RunUntilIdle();
    pic->GetData(data, 1);
    EXPECT_EQ(data, "5678");

    // Read-only: copy and select all only.
    pic->SetReadOnly(1);
    {
        sim::DeferInput defer;
        sim::Click(pic->m_hWnd, POINT{5, 5}, sim::Button::Right);
        sim::KeyPress(VK_ESCAPE);
    }
    sim::RunUntilIdle();
    EXPECT_TRUE(Present(CVelEdit::IdCopy));
    EXPECT_TRUE(Present(CVelEdit::IdSelectAll));
    EXPECT_FALSE(Present(CVelEdit::IdPaste));
    EXPECT_FALSE(Present(CVelEdit::IdUndo));
}

TEST(TrackMenu, MenuTextFormatIsCheckedStrictly)
{
    CTrackMenu menu;
    const std::string good = "VARIANT 0\nITEM 1 \"&Eins\\tF1\"\nSEPARATOR\nVARIANT 1\nITEM 2 \"Zwei\"\n";
    // Variant 0 is loaded. Its item keeps "\t" as a tab, and its separator shows as an item with
    // id 0.
    ASSERT_TRUE(menu.LoadFromText(good.data(), good.size(), 0));
    ASSERT_EQ(menu.Items().size(), 2u);
    EXPECT_EQ(menu.Items()[0].text, "&Eins\tF1");
    EXPECT_EQ(menu.Items()[1].id, 0u);
    EXPECT_FALSE(menu.LoadFromText(good.data(), good.size(), 7));   // no such variant
    // The bad texts are a non-numeric id, unquoted text, an unknown keyword and a quote whose
    // closing mark is escaped. Each one fails and leaves no items.
    for (const char* bad : {"VARIANT 0\nITEM x \"a\"\n", "VARIANT 0\nITEM 1 a\n", "VARIANT 0\nFOO\n",
                            "VARIANT 0\nITEM 1 \"a\\\"\n"}) {
        CTrackMenu broken;
        EXPECT_FALSE(broken.LoadFromText(bad, std::strlen(bad), 0)) << bad;
        EXPECT_TRUE(broken.Items().empty());
    }
    // The library's own edit menu has its four variants.
    for (int variant = 0; variant < 4; ++variant)
        EXPECT_TRUE(menu.LoadMenu(16120, variant)) << variant;
}
}
