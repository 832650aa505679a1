/*
 * Checks data exchange between a dialog's members and its integer, amount, time and selection
 * fields. ValuesTemplate builds the dialog text from a table, so each id is paired with its class
 * name and mask caption. ValuesDialog binds every member with a different mix of limit and
 * validation arguments. The fixture registers the classes with German separators, so amounts show
 * a decimal comma and a thousands full stop. Each test creates the dialog, whose initialisation
 * loads the members into the fields. It then types through the simulated keyboard and reads the
 * values back with UpdateData(TRUE), or by closing a modal run with Return.
 */
#include "tests/edit/FormEditTestSupport.h"

#include <string>

// Dialog data exchange of the integer, amount, time and selection controls
// inside a real dialog, both ways, through UpdateData.
namespace edittest
{
namespace sim = vx::ui::sim;

namespace
{
// The ids are grouped in tens by control kind, and each group counts up by one from its first
// value. For example, IntValidated is 302 and TimePackedUnvalidated is 324.
enum Item
{
    IntPlain = 301,
    IntValidated,
    IntRanged,
    IntRangedValidated,
    FloatPlain = 311,
    FloatValidated,
    FloatLimited,
    FloatLimitedValidated,
    TimeParts = 321,
    TimePartsValidated,
    TimePacked,
    TimePackedUnvalidated,
    Choice = 331,
};

vx::ui::DialogTemplate ValuesTemplate()
{
    std::string text =
        "DIALOG 0 0 260 200\n"
        "CAPTION \"Werte\"\n"
        "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION\n";
    const struct
    {
        int id;
        const char* className;
        const char* caption;
    } items[] = {
        {IntPlain, "VelInt", "XXXXXXXX"},     {IntValidated, "VelInt", "XXXXXXXX"},
        {IntRanged, "VelInt", ""},            {IntRangedValidated, "VelInt", ""},
        {FloatPlain, "VelFloat", "999999,99"}, {FloatValidated, "VelFloat", ""},
        {FloatLimited, "VelFloat", "9999,99"}, {FloatLimitedValidated, "VelFloat", "9999,99"},
        {TimeParts, "VelTime", ""},           {TimePartsValidated, "VelTime", ""},
        {TimePacked, "VelTime", ""},          {TimePackedUnvalidated, "VelTime", ""},
        {Choice, "BUTTON", ""},
    };
    // The fields are stacked 14 units apart, so the 12-unit-high fields never overlap; the third
    // item sits at y 33.
    int y = 5;
    for (const auto& item : items) {
        text += "CONTROL \"" + std::string(item.caption) + "\" " + std::to_string(item.id) + " " + item.className +
                " WS_BORDER | WS_TABSTOP 5 " + std::to_string(y) + " 90 12\n";
        y += 14;
    }
    // Id 1 is IDOK, and BS_DEFPUSHBUTTON makes Return in the modal test end the dialog with IDOK.
    text += "CONTROL \"OK\" 1 BUTTON BS_DEFPUSHBUTTON | WS_TABSTOP 200 5 50 14\n";
    vx::ui::DialogTemplate layout;
    std::string error;
    // EXPECT rather than ASSERT is used because fatal gtest assertions only work in functions
    // returning void.
    EXPECT_TRUE(vx::ui::DialogTemplate::Parse(text, layout, &error)) << error;
    return layout;
}

class ValuesDialog : public CDialog
{
public:
    long m_intPlain = 42;
    long m_intValidated = 7;
    long m_intRanged = 5;
    long m_intRangedValidated = 5;
    double m_floatPlain = 1234.5;
    double m_floatValidated = 3.75;
    double m_floatLimited = -12.25;
    double m_floatLimitedValidated = 20;
    short m_hours = 8;
    short m_minutes = 30;
    short m_hoursValidated = 17;
    short m_minutesValidated = 0;
    VX_TIME m_packed{};
    VX_TIME m_packedUnvalidated{};
    UINT m_choice = 2;
    CSelectButton m_choiceButton;

    ValuesDialog()
    {
        // The packed times start value-initialised, so fields that are not set here, such as the
        // minutes, stay 0.
        m_packed.bStunde = 12;
        m_packed.bMinute = 15;
        m_packedUnvalidated.bStunde = 6;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        // Subclasses the Choice button into m_choiceButton, so the tests' calls on the member act
        // on the dialog's own button.
        DDX_Control(pDX, Choice, m_choiceButton);
        DDX_VelInt(pDX, IntPlain, m_intPlain);
        DDX_VelInt(pDX, IntValidated, m_intValidated, 1);
        DDX_VelInt(pDX, IntRanged, m_intRanged, 0, 10);
        // As ValidationFlagClampsWhatTheFieldStillHolds shows, the trailing 1 makes saving clamp
        // to 0..10. Without it, a program-set 50 is read back unchanged.
        DDX_VelInt(pDX, IntRangedValidated, m_intRangedValidated, 0, 10, 1);
        DDX_VelFloat(pDX, FloatPlain, m_floatPlain);
        DDX_VelFloat(pDX, FloatValidated, m_floatValidated, 1);
        DDX_VelFloat(pDX, FloatLimited, m_floatLimited, -100, 100, 1);
        DDX_VelFloat(pDX, FloatLimitedValidated, m_floatLimitedValidated, -50, 50, 0, 1);
        DDX_VelTime(pDX, TimeParts, m_hours, m_minutes);
        DDX_VelTime(pDX, TimePartsValidated, m_hoursValidated, m_minutesValidated, 1);
        DDX_VelTime(pDX, TimePacked, m_packed);
        DDX_VelTime(pDX, TimePackedUnvalidated, m_packedUnvalidated, 0);
        DDX_VelSel(pDX, Choice, m_choice);
    }
};

class DataExchangeTest : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        RegisterWithGermanSeparators();
    }
    // A marker text replaces a failure, so a wrong class at an id shows up in the comparison
    // together with the id.
    static CString Shown(CDialog& dialog, int id)
    {
        auto* edit = DYNAMIC_DOWNCAST(CVelEdit, CWnd::FromHandlePermanent(::GetDlgItem(dialog, id)));
        if (edit == nullptr)
            return "(kein Feld)";
        CString text;
        edit->GetText(text);
        text.TrimRight(' ');
        return text;
    }
    // Running the messages after the focus change lets the field being left finish its corrections
    // before the next text is typed.
    static void Type(CDialog& dialog, int id, const char* text)
    {
        ::SetFocus(::GetDlgItem(dialog, id));
        sim::RunUntilIdle();
        sim::TypeText(text);
    }
};
}

TEST_F(DataExchangeTest, LoadingShowsTheMembers)
{
    ValuesDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(ValuesTemplate(), nullptr));   // OnInitDialog loads
    const struct
    {
        int id;
        const char* shown;
    } expected[] = {
        {IntPlain, "42"},       {IntValidated, "7"},       {IntRanged, "5"},        {IntRangedValidated, "5"},
        {FloatPlain, "1.234,50"}, {FloatValidated, "4"},  // no mask yet: "XXXXXX", no decimals
        {FloatLimited, "-12,25"}, {FloatLimitedValidated, "20,00"}, {TimeParts, "8:30"},
        {TimePartsValidated, "17:00"}, {TimePacked, "12:15"}, {TimePackedUnvalidated, "6:00"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(Shown(dialog, e.id), e.shown) << e.id;
    EXPECT_EQ(dialog.m_choiceButton.GetValue(), 2u);
    CString caption;
    dialog.m_choiceButton.GetWindowText(caption);
    EXPECT_EQ(caption, "2");
    dialog.DestroyWindow();
}

TEST_F(DataExchangeTest, SavingReadsWhatTheUserTypedAndValidatesWhereAsked)
{
    ValuesDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(ValuesTemplate(), nullptr));
    // The text for value 5 is set before the value is selected, so the caption checked at the end
    // becomes that text and not "5".
    dialog.m_choiceButton.SetValueText(5, "F\xFCnf");
    dialog.m_choiceButton.SetValue(5);
    Type(dialog, IntPlain, "-123");
    Type(dialog, IntValidated, "99");
    Type(dialog, IntRanged, "12");
    Type(dialog, IntRangedValidated, "12");
    Type(dialog, FloatPlain, "98765,4");
    Type(dialog, FloatLimited, "0,1");
    Type(dialog, FloatLimitedValidated, "-70");   // no negatives: the minus key is refused
    Type(dialog, TimeParts, "25:00");
    Type(dialog, TimePartsValidated, "25:00");
    Type(dialog, TimePacked, "2930");
    Type(dialog, TimePackedUnvalidated, "2930");
    // Still in the last field: nothing has been corrected on leaving yet.
    m_boxes.Clear();
    // UpdateData returns FALSE when a data exchange check fails, and the members would then not
    // all have been read.
    ASSERT_TRUE(dialog.UpdateData(TRUE));

    EXPECT_EQ(dialog.m_intPlain, -123);
    EXPECT_EQ(dialog.m_intValidated, 99);
    EXPECT_EQ(dialog.m_intRanged, 10);              // corrected when the user left it
    EXPECT_EQ(dialog.m_intRangedValidated, 10);
    EXPECT_EQ(dialog.m_floatPlain, 98765.4);
    EXPECT_EQ(dialog.m_floatLimited, 0.1);
    // With the minus refused only 70 is typed, which is above the limit 50, so the member ends as
    // 50.
    EXPECT_EQ(dialog.m_floatLimitedValidated, 50.0);
    EXPECT_EQ(dialog.m_hours, 23);                  // left for the next field: corrected to 23:59
    EXPECT_EQ(dialog.m_minutes, 59);
    EXPECT_EQ(dialog.m_hoursValidated, 23);
    EXPECT_EQ(dialog.m_minutesValidated, 59);
    EXPECT_EQ(dialog.m_packed.ulZeit, 0x173B0000u);  // 29:30 is no time of day
    EXPECT_EQ(dialog.m_packedUnvalidated.ulZeit, 0x173B0000u);  // a VX_TIME is always checked
    EXPECT_EQ(dialog.m_choice, 5u);
    CString caption;
    dialog.m_choiceButton.GetWindowText(caption);
    EXPECT_EQ(caption, "F\xFCnf");
    dialog.DestroyWindow();
}

TEST_F(DataExchangeTest, ValidationFlagClampsWhatTheFieldStillHolds)
{
    ValuesDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(ValuesTemplate(), nullptr));
    // Values set by the program are not corrected until read with validation.
    auto* ranged = DYNAMIC_DOWNCAST(CVelIntEdit, CWnd::FromHandlePermanent(::GetDlgItem(dialog, IntRanged)));
    auto* rangedValidated =
        DYNAMIC_DOWNCAST(CVelIntEdit, CWnd::FromHandlePermanent(::GetDlgItem(dialog, IntRangedValidated)));
    auto* time = DYNAMIC_DOWNCAST(CVelTimeEdit, CWnd::FromHandlePermanent(::GetDlgItem(dialog, TimeParts)));
    ASSERT_NE(ranged, nullptr);
    ASSERT_NE(rangedValidated, nullptr);
    ASSERT_NE(time, nullptr);
    ranged->SetValue(50);
    rangedValidated->SetValue(50);
    // 25 is no hour of a day, but with no validate flag it is read back as it stands.
    time->SetValue(25, 0);
    ASSERT_TRUE(dialog.UpdateData(TRUE));
    EXPECT_EQ(dialog.m_intRanged, 50);
    EXPECT_EQ(dialog.m_intRangedValidated, 10);
    EXPECT_EQ(dialog.m_hours, 25);
    dialog.DestroyWindow();
}

TEST_F(DataExchangeTest, ModalDialogTypedAndClosedWithReturn)
{
    ValuesDialog dialog;
    // DoModal returns only once the dialog has ended, so the input is set up before it. The final
    // newline presses the default OK button.
    dialog.SetTemplate(ValuesTemplate());
    {
        sim::DeferInput defer;
        sim::TypeText("1234");     // the first field has the focus: the integer
        // Template order is tab order, so four tabs from 301 pass 302, 303 and 304 and land on
        // 311.
        sim::TypeText("\t\t\t\t");  // on to the first amount
        sim::TypeText("5,5\n");
    }
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_intPlain, 1234);
    EXPECT_EQ(dialog.m_floatPlain, 5.5);
    EXPECT_EQ(dialog.m_hours, 8);   // untouched fields keep their values
}
}
