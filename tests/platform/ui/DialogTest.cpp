/*
 * Tests for dialogs built from a text template: parsing, keyboard navigation, default-button
 * handling, modal runs, data exchange and lookup in resources. TestTemplate parses one fixed
 * layout that CTestDialog uses for both CreateIndirect and DoModal. CTestDialog's members appear
 * in the controls once the dialog is initialised and are read back by UpdateData(TRUE) through
 * DoDataExchange. Modal tests queue simulated keys inside a DeferInput scope before calling
 * DoModal, so the input arrives once the modal loop runs; a modal run with no input left returns
 * -1.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/UiTestSupport.h"

#include "platform/sys/MessageBox.h"

using uitest::Messages;
namespace sim = vx::ui::sim;

namespace
{
// Control ids in the template below; the three radio ids are consecutive and form one group that
// starts at kRadioA.
enum
{
    kName = 100,
    kCount = 101,
    kLabel = 102,
    kAgree = 103,
    kRadioA = 110,
    kRadioB = 111,
    kRadioC = 112,
};

vx::ui::DialogTemplate TestTemplate()
{
    // One line per element: DIALOG gives position and size in dialog units, and each CONTROL gives
    // text, id, class, styles and rectangle, nine controls in all.
    const char* text =
        "DIALOG 0 0 200 120\n"
        "CAPTION \"Einstellungen\"\n"
        "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU\n"
        "FONT 8 \"MS Sans Serif\"\n"
        "CONTROL \"&Name:\" 102 STATIC SS_LEFT 7 7 40 8\n"
        "CONTROL \"\" 100 EDIT ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP 50 7 100 12\n"
        "CONTROL \"\" 101 EDIT WS_BORDER | WS_TABSTOP 50 22 100 12\n"
        "CONTROL \"Einverstanden\" 103 BUTTON BS_AUTOCHECKBOX | WS_TABSTOP 50 37 100 10\n"
        "CONTROL \"A\" 110 BUTTON BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP 50 50 30 10\n"
        "CONTROL \"B\" 111 BUTTON BS_AUTORADIOBUTTON 80 50 30 10\n"
        "CONTROL \"C\" 112 BUTTON BS_AUTORADIOBUTTON 110 50 30 10\n"
        "CONTROL \"OK\" IDOK BUTTON BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP 40 100 50 14\n"
        "CONTROL \"Abbrechen\" IDCANCEL BUTTON BS_PUSHBUTTON | WS_TABSTOP 100 100 50 14\n";
    vx::ui::DialogTemplate result;
    std::string error;
    // A parse failure fails the calling test and shows the parser's message.
    EXPECT_TRUE(vx::ui::DialogTemplate::Parse(text, result, &error)) << error;
    return result;
}

class CTestDialog : public CDialog
{
public:
    // Initial values shown in the controls; m_choice 1 selects the second radio button, kRadioB.
    CString m_name = "Meier";
    int m_count = 3;
    int m_agree = 1;
    int m_choice = 1;
    std::vector<UINT> focusAtInit;
    // Makes the dialog start a timer that ends it with the result 42.
    bool endFromTimer = false;

    CTestDialog() { SetTemplate(TestTemplate()); }

protected:
    // The same calls both load and save, with the direction taken from pDX; DDX_Radio maps the
    // checked button to its zero-based position counted from kRadioA.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, kName, m_name);
        DDX_Text(pDX, kCount, m_count);
        DDX_Check(pDX, kAgree, m_agree);
        DDX_Radio(pDX, kRadioA, m_choice);
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (endFromTimer)
            SetTimer(1, 500, nullptr);
        return TRUE;
    }
    void OnTimer(UINT_PTR id) override
    {
        // Killing the timer keeps it from firing again while the dialog is ending.
        KillTimer(id);
        EndDialog(42);
    }
};

class DialogTest : public uitest::UiTest
{
};

TEST_F(DialogTest, TemplatesParseAndRejectNonsense)
{
    const vx::ui::DialogTemplate parsed = TestTemplate();
    EXPECT_EQ(parsed.caption, "Einstellungen");
    ASSERT_EQ(parsed.items.size(), 9u);
    EXPECT_EQ(parsed.items[1].className, "EDIT");
    // The parser adds WS_VISIBLE to a control's styles by default, and the template can take it
    // away with NOT WS_VISIBLE.
    EXPECT_EQ(parsed.items[1].style, static_cast<DWORD>(WS_VISIBLE | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP));
    vx::ui::DialogTemplate hidden;
    ASSERT_TRUE(vx::ui::DialogTemplate::Parse("DIALOG 0 0 10 10\nCONTROL \"\" 5 EDIT WS_TABSTOP | NOT WS_VISIBLE 0 0 1 1\n",
                                              hidden));
    EXPECT_EQ(hidden.items[0].style, static_cast<DWORD>(WS_TABSTOP));
    // Symbolic ids such as IDOK are accepted in the id column.
    EXPECT_EQ(parsed.items[7].id, IDOK);
    vx::ui::DialogTemplate unused;
    std::string error;
    EXPECT_FALSE(vx::ui::DialogTemplate::Parse("CAPTION \"x\"\n", unused, &error));
    EXPECT_FALSE(vx::ui::DialogTemplate::Parse("DIALOG 0 0 10 10\nCONTROL \"a\" 1 EDIT WS_NOSUCHSTYLE 0 0 1 1\n", unused, &error));
    EXPECT_NE(error.find("line 2"), std::string::npos);
    EXPECT_FALSE(vx::ui::DialogTemplate::Parse("DIALOG 0 0 10 10\nCONTROL \"open 1 EDIT 0 0 0 1 1\n", unused, &error));
}

TEST_F(DialogTest, TabAndShiftTabFollowTheTabStopsAndSkipDisabledControls)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(TestTemplate(), nullptr));
    dialog.ShowWindow(SW_SHOW);
    HWND name = ::GetDlgItem(dialog.m_hWnd, kName);
    ::SetFocus(name);
    ::EnableWindow(::GetDlgItem(dialog.m_hWnd, kAgree), FALSE);
    std::vector<int> visited;
    // Five Tab presses from the name field go once round the whole order.
    for (int i = 0; i < 5; ++i) {
        sim::KeyPress(VK_TAB);
        visited.push_back(::GetDlgCtrlID(::GetFocus()));
    }
    // The radio group is one stop (its checked button), disabled controls none.
    EXPECT_EQ(visited, (std::vector<int>{kCount, kRadioB, IDOK, IDCANCEL, kName}));
    // Shift+Tab from kName steps backwards to the last tab stop, Cancel.
    sim::KeyPress(VK_TAB, sim::Shift);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDCANCEL);
}

TEST_F(DialogTest, ArrowsMoveAndCheckInsideARadioGroup)
{
    CTestDialog dialog;
    dialog.CreateIndirect(TestTemplate(), nullptr);
    dialog.ShowWindow(SW_SHOW);
    ::SetFocus(::GetDlgItem(dialog.m_hWnd, kRadioB));
    // Auto radio buttons check themselves when an arrow key moves the focus to them and uncheck
    // the others.
    sim::KeyPress(VK_RIGHT);
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kRadioC);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kRadioC), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kRadioB), static_cast<UINT>(BST_UNCHECKED));
    sim::KeyPress(VK_RIGHT);   // wraps inside the group
    EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), kRadioA);
}

TEST_F(DialogTest, TheDefaultButtonFollowsFocusedPushButtonsAndDmSetDefId)
{
    CTestDialog dialog;
    dialog.CreateIndirect(TestTemplate(), nullptr);
    dialog.ShowWindow(SW_SHOW);
    // The template's BS_DEFPUSHBUTTON makes IDOK the default id, reported with DC_HASDEFID in the
    // high word.
    EXPECT_EQ(dialog.GetDefID(), static_cast<DWORD>(MAKELONG(IDOK, DC_HASDEFID)));
    HWND ok = ::GetDlgItem(dialog.m_hWnd, IDOK);
    HWND cancel = ::GetDlgItem(dialog.m_hWnd, IDCANCEL);
    ::SendMessageA(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(cancel), TRUE);
    // A focused push button looks like (and is) the default one meanwhile.
    EXPECT_EQ(::GetWindowLongA(cancel, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(::GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    ::SendMessageA(dialog.m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(::GetDlgItem(dialog.m_hWnd, kName)), TRUE);
    // When the focus leaves the push buttons, the default look goes back to the default-id button,
    // IDOK.
    EXPECT_EQ(::GetWindowLongA(ok, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    EXPECT_EQ(::GetWindowLongA(cancel, GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    // SetDefID moves the default id and its button style together.
    dialog.SetDefID(IDCANCEL);
    EXPECT_EQ(dialog.GetDefID(), static_cast<DWORD>(MAKELONG(IDCANCEL, DC_HASDEFID)));
    EXPECT_EQ(::GetWindowLongA(cancel, GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
}

TEST_F(DialogTest, DoModalReturnsWhatReturnPressesAndSavesTheData)
{
    CTestDialog dialog;
    {
        sim::DeferInput defer;
        sim::TypeText("Schulze");   // the name field has the focus, its text selected
        sim::KeyPress(VK_TAB);
        sim::TypeText("17");
        sim::KeyPress(VK_RETURN);
    }
    // The queued keys replace the name, move to the count field, type 17 and press Return, which
    // saves the data and ends the dialog with IDOK.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // DoModal destroys the window before it returns, but the members keep the saved values.
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_EQ(dialog.m_name, CString("Schulze"));
    EXPECT_EQ(dialog.m_count, 17);
}

TEST_F(DialogTest, DoModalReturnsTheEndDialogValueFromATimer)
{
    CTestDialog dialog;
    dialog.endFromTimer = true;
    // The timer set in OnInitDialog fires inside the modal loop, and EndDialog's 42 becomes the
    // result of DoModal.
    EXPECT_EQ(dialog.DoModal(), 42);
}

TEST_F(DialogTest, EscapeCancelsAndDoModalGivesUpWhenNoInputCanCome)
{
    CTestDialog dialog;
    {
        sim::DeferInput defer;
        sim::KeyPress(VK_ESCAPE);
    }
    // Escape ends the dialog with IDCANCEL.
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    CTestDialog starved;
    // A dialog with no queued input returns -1, and the text it writes to stderr is captured and
    // discarded.
    testing::internal::CaptureStderr();
    EXPECT_EQ(starved.DoModal(), -1);
    testing::internal::GetCapturedStderr();
}

TEST_F(DialogTest, DoModalDisablesTheOwnerAndGivesActivationBack)
{
    HWND owner = MakeTopLevel();
    CWnd ownerWnd;
    ownerWnd.Attach(owner);
    // Records during OnInitDialog whether the owner is enabled, then posts Cancel so the modal
    // loop ends by itself.
    struct Probe : CTestDialog
    {
        HWND owner = nullptr;
        BOOL ownerEnabledInside = TRUE;
        BOOL OnInitDialog() override
        {
            ownerEnabledInside = ::IsWindowEnabled(owner);
            PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
            return CTestDialog::OnInitDialog();
        }
    } dialog;
    dialog.owner = owner;
    // The parent given here is the owner that DoModal disables during the run and activates again
    // afterwards.
    dialog.m_pParentWnd = &ownerWnd;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_FALSE(dialog.ownerEnabledInside);
    EXPECT_TRUE(::IsWindowEnabled(owner));
    EXPECT_EQ(::GetActiveWindow(), owner);
    ownerWnd.Detach();
}

TEST_F(DialogTest, DataExchangeLoadsSavesAndRefusesBadInput)
{
    CTestDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(TestTemplate(), nullptr));
    // Loaded at WM_INITDIALOG.
    CString text;
    dialog.GetDlgItemText(kName, text);
    EXPECT_EQ(text, CString("Meier"));
    dialog.GetDlgItemText(kCount, text);
    EXPECT_EQ(text, CString("3"));
    EXPECT_EQ(dialog.IsDlgButtonChecked(kAgree), 1u);
    EXPECT_EQ(dialog.IsDlgButtonChecked(kRadioB), 1u);

    dialog.SetDlgItemText(kName, "Schmidt");
    // Spaces around a number are accepted when an int is read, so " -12 " saves -12.
    dialog.SetDlgItemText(kCount, " -12 ");
    dialog.CheckDlgButton(kAgree, 0);
    // Checking C saves m_choice as 2, its position counted from kRadioA.
    dialog.CheckRadioButton(kRadioA, kRadioC, kRadioC);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_name, CString("Schmidt"));
    EXPECT_EQ(dialog.m_count, -12);
    EXPECT_EQ(dialog.m_agree, 0);
    EXPECT_EQ(dialog.m_choice, 2);

    // A bad number: a message, the field gets the focus, the member keeps its value.
    dialog.SetDlgItemText(kCount, "12x");
    dialog.ShowWindow(SW_SHOW);
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    EXPECT_FALSE(dialog.UpdateData(TRUE));
    // The failed save shows exactly one box, and the recorder keeps its style.
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().style & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION));
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, kCount));
    EXPECT_EQ(dialog.m_count, -12);
    EXPECT_EQ(dialog.m_name, CString("Schmidt"));
}

// An amount in an edit: shown with a point and read with a point or a comma,
// whatever the process locale (the suite also runs under a German one).
TEST_F(DialogTest, DataExchangeOfDoublesIgnoresTheProcessLocale)
{
    struct CAmountDialog : CDialog
    {
        double m_amount = 1234.5;
        CAmountDialog() { SetTemplate(TestTemplate()); }
        void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, kCount, m_amount); }
    } dialog;
    ASSERT_TRUE(dialog.CreateIndirect(TestTemplate(), nullptr));
    CString text;
    dialog.GetDlgItemText(kCount, text);
    EXPECT_EQ(text, CString("1234.5"));

    // Each case gives the typed text, whether the save succeeds and the value saved. A comma
    // counts as the decimal point; trailing junk, a second point, empty text and an out-of-range
    // exponent are refused.
    const struct
    {
        const char* typed;
        bool accepted;
        double value;
    } cases[] = {
        {"19,75", true, 19.75}, {" 2.5 ", true, 2.5}, {"-0.125", true, -0.125}, {"1e3", true, 1000},
        {"1.2.3", false, 0}, {"12,5x", false, 0}, {"", false, 0}, {"1e999", false, 0},
    };
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    for (const auto& c : cases) {
        // Resetting the member to 7 before each case shows that a refused save leaves it alone.
        dialog.m_amount = 7;
        dialog.SetDlgItemText(kCount, c.typed);
        EXPECT_EQ(dialog.UpdateData(TRUE) != FALSE, c.accepted) << c.typed;
        EXPECT_EQ(dialog.m_amount, c.accepted ? c.value : 7) << c.typed;
    }
    dialog.m_amount = 0.1;
    // Loading writes 0.1 as "0.1", with a point.
    dialog.UpdateData(FALSE);
    dialog.GetDlgItemText(kCount, text);
    EXPECT_EQ(text, CString("0.1"));
}

TEST_F(DialogTest, OkWithBadInputKeepsTheDialogOpen)
{
    CTestDialog dialog;
    vx::ScopedMessageBoxRecorder boxes(IDOK);
    {
        sim::DeferInput defer;
        // Tab moves from the name field to the count field before the word is typed.
        sim::KeyPress(VK_TAB);
        sim::TypeText("viele");
        sim::KeyPress(VK_RETURN);   // refused: not a number
        sim::KeyPress(VK_ESCAPE);
    }
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Only the refused Return showed a box; Escape cancels without checking the data.
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(dialog.m_count, 3);
}

TEST_F(DialogTest, DdxControlSubclassesTheItemOnce)
{
    struct CControlDialog : CTestDialog
    {
        CComboBox combo;
        CWnd name;
        void DoDataExchange(CDataExchange* pDX) override
        {
            CTestDialog::DoDataExchange(pDX);
            // DDX_Control attaches the name edit to this member during the exchange that runs
            // while the dialog is initialised.
            DDX_Control(pDX, kName, name);
        }
    } dialog;
    ASSERT_TRUE(dialog.CreateIndirect(TestTemplate(), nullptr));
    EXPECT_EQ(dialog.name.m_hWnd, ::GetDlgItem(dialog.m_hWnd, kName));
    EXPECT_EQ(CWnd::FromHandlePermanent(dialog.name.m_hWnd), &dialog.name);
    // A second exchange still succeeds with the control already attached.
    EXPECT_TRUE(dialog.UpdateData(TRUE));
}

TEST_F(DialogTest, AMissingControlClassFailsTheDialog)
{
    vx::ui::DialogTemplate broken = TestTemplate();
    // Gives item 1, the name edit, a class that does not exist.
    broken.items[1].className = "NoSuchControl";
    CDialog dialog;
    dialog.SetTemplate(broken);
    testing::internal::CaptureStderr();
    EXPECT_EQ(dialog.DoModal(), -1);
    // The failure message names the missing class.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("NoSuchControl"), std::string::npos);
}

TEST_F(DialogTest, DialogUnitsUseTheFixedBaseOfTheDialogFont)
{
    CTestDialog dialog;
    dialog.CreateIndirect(TestTemplate(), nullptr);
    RECT rect{4, 8, 40, 16};
    // Dialog units scale by base units 6 across and 13 down, divided by 4 and 8: x 4 gives 6 and
    // 40 gives 60, y 8 gives 13 and 16 gives 26.
    dialog.MapDialogRect(&rect);
    EXPECT_EQ(rect.left, 6);
    EXPECT_EQ(rect.top, 13);
    EXPECT_EQ(rect.right, 60);
    EXPECT_EQ(rect.bottom, 26);
    RECT client{};
    dialog.GetClientRect(&client);
    // By the same rule, the template's 200 by 120 units give a client area of 300 by 195 pixels.
    EXPECT_EQ(client.right, 300);
    EXPECT_EQ(client.bottom, 195);
}
}

#include "platform/core/ModuleRegistry.h"
#include "platform/core/ResourceTable.h"

namespace
{
// Dialog resource text in the same template syntax, stored without its terminating zero.
const char kResourceDialog[] =
    "DIALOG 10 10 120 60\n"
    "CAPTION \"Aus der Ressource\"\n"
    "STYLE DS_MODALFRAME | WS_POPUP | WS_CAPTION\n"
    "CONTROL \"\" 100 EDIT WS_BORDER | WS_TABSTOP 5 5 100 12\n"
    "CONTROL \"OK\" IDOK BUTTON BS_DEFPUSHBUTTON | WS_TABSTOP 5 40 50 14\n";
// Two entries for the same text, one found by the number 500 and one by the name NAMED_DIALOG;
// sizeof - 1 drops the string's zero.
const VxBinaryResource kDialogs[] = {
    {"DIALOG", 500, nullptr, reinterpret_cast<const unsigned char*>(kResourceDialog), sizeof kResourceDialog - 1},
    {"DIALOG", 0, "NAMED_DIALOG", reinterpret_cast<const unsigned char*>(kResourceDialog), sizeof kResourceDialog - 1},
};
// The count 2 must match the number of entries in kDialogs.
const VxResourceTable kDialogTable{nullptr, 0, kDialogs, 2};

TEST_F(DialogTest, TemplatesComeFromTheResourceChainByIdOrName)
{
    // The module's table must be in the resource chain before the dialog constructors below can
    // find their templates.
    HINSTANCE module = vx::ModuleRegistry::Register("UiTestDialogs", &kDialogTable, &kDialogTable);
    vx::ModuleRegistry::AppendToChain(module);
    struct CCaptionDialog : CDialog
    {
        using CDialog::CDialog;
        CString caption;
        BOOL OnInitDialog() override
        {
            GetWindowText(caption);
            PostMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return CDialog::OnInitDialog();
        }
    };
    CCaptionDialog byId(500u);
    EXPECT_EQ(byId.DoModal(), IDOK);
    EXPECT_EQ(byId.caption, CString("Aus der Ressource"));
    // The lower-case name still finds NAMED_DIALOG, so names match regardless of case.
    CCaptionDialog byName("named_dialog");
    EXPECT_EQ(byName.DoModal(), IDOK);
    // No resource 501 exists, so DoModal fails with -1.
    CCaptionDialog missing(501u);
    testing::internal::CaptureStderr();
    EXPECT_EQ(missing.DoModal(), -1);
    testing::internal::GetCapturedStderr();
    // Removes the module again, so its dialogs stay out of the chain for later tests.
    vx::ModuleRegistry::Unregister(module);
}
}
