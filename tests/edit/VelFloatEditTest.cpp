/*
 * Drives the amount edit through simulated keys, clicks and the clipboard inside the test dialog,
 * checking the shown text, caret, value, beeps, message boxes and notifications after each step.
 * Tests pick the plain field with Amount() or the one with arrows with SpinAmount(), fill it with
 * Enter and leave it with LeaveInDialog. Beep and box counts add up inside a test unless m_boxes
 * is cleared, so each expected count includes every earlier refusal in that test.
 */
#include "tests/edit/FormEditTestSupport.h"

#include <limits>
#include <string>

// The amount edit driven like a user inside a dialog.
namespace edittest
{
namespace sim = vx::ui::sim;

namespace
{
double ValueOf(CVelFloatEdit& edit)
{
    // Starting at -1 makes a GetValue that writes nothing show up as a wrong value.
    double value = -1;
    edit.GetValue(&value, 0);
    return value;
}
}

TEST_F(FormEditTest, AmountGroupsThousandsWhileTheUserTypes)
{
    CVelFloatEdit& edit = Amount();
    EXPECT_EQ(edit.GetType(), CVelEdit::TypeAmount);
    EXPECT_EQ(edit.GetVK(), 10);
    EXPECT_EQ(edit.GetNK(), 2);
    edit.SetFocus();
    // Each digit regroups the integer part with points, and the comma starts the decimals.
    const char* const steps[] = {"1", "12", "123", "1.234", "12.345", "123.456", "1.234.567", "1.234.567,",
                                 "1.234.567,8", "1.234.567,89"};
    const char* typed = "1234567,89";
    for (int i = 0; typed[i] != 0; ++i) {
        sim::TypeText(std::string(1, typed[i]));
        EXPECT_EQ(Shown(edit), steps[i]) << i;
    }
    // 12 is the length of "1.234.567,89", so the caret sits at the end.
    EXPECT_EQ(edit.GetCaret(), 12);
    EXPECT_EQ(ValueOf(edit), 1234567.89);

    // Deleting regroups, the caret stays at its digit.
    for (int i = 0; i < 3; ++i)
        sim::KeyPress(VK_LEFT);   // in front of the comma
    // The caret is in front of the comma, so backspace removes the 7; the regrouped text "123.456"
    // is 7 long, which puts the caret back in front of the comma.
    sim::KeyPress(VK_BACK);
    EXPECT_EQ(Shown(edit), "123.456,89");
    EXPECT_EQ(edit.GetCaret(), 7);
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_DELETE);
    EXPECT_EQ(Shown(edit), "23.456,89");
    sim::TypeText("9");
    EXPECT_EQ(Shown(edit), "923.456,89");
    EXPECT_EQ(edit.GetCaret(), 1);

    // Undo brings back the text before the typing.
    sim::KeyPress('Z', sim::Control);
    // A single undo also takes back the deletion at Home, as the text before typing the 9 had
    // already lost its 1.
    EXPECT_EQ(Shown(edit), "23.456,89");

    // Overwriting replaces digits and passes over the separator.
    sim::KeyPress(VK_INSERT);
    EXPECT_EQ(edit.GetInsertMode(), 0);
    sim::KeyPress(VK_HOME);
    // "23.456,89" has seven digits, so only seven of the eight ones find a digit to replace.
    sim::TypeText("11111111");
    EXPECT_EQ(Shown(edit), "11.111,11");
    // Switches back to insert mode.
    sim::KeyPress(VK_INSERT);
}

TEST_F(FormEditTest, AmountDecimalKeyOnceAndWithinTheDecimalPlaces)
{
    CVelFloatEdit& edit = Amount();
    Enter(edit, "12");
    sim::KeyPress(VK_DECIMAL);
    EXPECT_EQ(Shown(edit), "12,");
    sim::TypeText("5");
    // A second decimal key takes the caret behind the comma.
    sim::KeyPress(VK_HOME);
    sim::TypeText(",");
    EXPECT_EQ(Shown(edit), "12,5");
    // Caret 3 is directly behind the comma of "12,5", so the 7 becomes the first decimal.
    EXPECT_EQ(edit.GetCaret(), 3);
    sim::TypeText("7");
    EXPECT_EQ(Shown(edit), "12,75");
    EXPECT_EQ(m_boxes.Beeps().size(), 0u);

    // Two decimals already: a third digit behind the comma is refused.
    sim::KeyPress(VK_END);
    sim::TypeText("1");
    EXPECT_EQ(Shown(edit), "12,75");
    EXPECT_EQ(m_boxes.Beeps().size(), 1u);

    // A comma that would leave three decimals is refused.
    Enter(edit, "12345");
    sim::KeyPress(VK_HOME);
    sim::KeyPress(VK_RIGHT);
    // A comma after the first digit would give "1,2345", more decimals than the two places allow.
    sim::KeyPress(VK_DECIMAL);
    EXPECT_EQ(Shown(edit), "12.345");
    EXPECT_EQ(m_boxes.Beeps().size(), 2u);

    // An amount without decimal places has no decimal key; the point key is
    // no decimal key at all.
    edit.SetMask("99999");
    Enter(edit, "3");
    sim::TypeText(",.");
    sim::KeyPress(VK_DECIMAL);
    EXPECT_EQ(Shown(edit), "3");
    // The comma, the point and VK_DECIMAL are three refusals, taking the count from 2 to 5.
    EXPECT_EQ(m_boxes.Beeps().size(), 5u);
}

TEST_F(FormEditTest, AmountShowsItsDecimalsAndBehaviourModeDropsTrailingZeros)
{
    CVelFloatEdit& edit = Amount();
    struct Case
    {
        double value;
        DWORD mode;
        const char* shown;
    };
    // The text always has two decimals in mode 0 and drops trailing zeros in mode 1; 999.999
    // rounds up to "1.000,00", 0.125 shows as "0,12" and -0.004 loses its sign.
    const Case cases[] = {
        {1234.5, 0, "1.234,50"},  {1234.5, 1, "1.234,5"}, {2.0, 1, "2"},        {2.0, 0, "2,00"},
        {-0.004, 0, "0,00"},      {-1234567.125, 0, "-1.234.567,12"},         {0.125, 0, "0,12"},
        {999.999, 0, "1.000,00"}, {-12.5, 1, "-12,5"},
    };
    for (const Case& c : cases) {
        edit.SetBehaviorMode(c.mode);
        EXPECT_EQ(edit.SetValue(c.value), 1);
        EXPECT_EQ(Shown(edit), c.shown) << c.value << " mode " << c.mode;
    }
    // Not a number: the field stays as it was.
    EXPECT_EQ(edit.SetValue(std::numeric_limits<double>::quiet_NaN()), 0);
    // The text kept is the last case, -12.5 in mode 1.
    EXPECT_EQ(Shown(edit), "-12,5");
    edit.SetBehaviorMode(0);

    // Separator 0 switches the grouping points off.
    edit.SetSeparator(0);
    edit.SetValue(1234567.5);
    EXPECT_EQ(Shown(edit), "1234567,50");
}

TEST_F(FormEditTest, AmountValuesAreExactThroughTheirText)
{
    CVelFloatEdit& edit = SpinAmount();
    edit.SetRange(-99999.99, 99999.99, 0.2);
    Enter(edit, "0,1");
    sim::KeyPress(VK_UP);
    EXPECT_EQ(Shown(edit), "0,30");
    // 0.1 plus 0.2 as doubles is not 0.3; the value matches 0.3 exactly because it is read back
    // from the text "0,30".
    EXPECT_EQ(ValueOf(edit), 0.3);
    EXPECT_EQ(edit.GetCaret(), 0);

    // The ends of the range come back as the same doubles.
    for (double bound : {99999.99, -99999.99}) {
        edit.SetValue(bound);
        EXPECT_EQ(ValueOf(edit), bound);
        const CString shown = Shown(edit);
        edit.SetFocus();
        sim::KeyPress(VK_DELETE, sim::Control);
        // Typing the shown text back enters only its digits and comma; the grouping reappears as
        // the user types.
        sim::TypeText(static_cast<const char*>(shown));   // the grouping points are refused and come back
        LeaveInDialog();
        EXPECT_EQ(Shown(edit), shown);
        EXPECT_EQ(ValueOf(edit), bound);
        EXPECT_EQ(m_boxes.Count(), 0u);
    }

    // The widest amount of the default mask as well.
    CVelFloatEdit& wide = Amount();
    // The default mask has 10 places before and 2 after the comma.
    wide.SetValue(9999999999.99);
    EXPECT_EQ(Shown(wide), "9.999.999.999,99");
    EXPECT_EQ(ValueOf(wide), 9999999999.99);
}

TEST_F(FormEditTest, AmountSpinArrowsAndKeysStepOnlyWithArrows)
{
    CVelFloatEdit& spin = SpinAmount();
    spin.SetRange(0, 1, 0.25);
    spin.SetValue(0.9);
    spin.SetFocus();
    sim::KeyPress(VK_UP);
    // 0.9 plus 0.25 passes 1, so the value stops at the maximum.
    EXPECT_EQ(ValueOf(spin), 1.0);   // clamped to the maximum
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(ValueOf(spin), 0.75);

    // The arrows at the right edge, clicked.
    CRect window;
    spin.GetWindowRect(&window);
    // The arrows sit at the right edge: the lower half steps down, the upper half steps up, 0.75
    // to 0.5 and then twice to 1.0.
    const int x = window.Width() - 6;
    sim::Click(spin.m_hWnd, POINT{x - 2, window.Height() - 6});
    EXPECT_EQ(ValueOf(spin), 0.5);
    sim::Click(spin.m_hWnd, POINT{x - 2, 1});
    sim::Click(spin.m_hWnd, POINT{x - 2, 1});
    EXPECT_EQ(ValueOf(spin), 1.0);

    CVelFloatEdit& plain = Amount();
    plain.SetValue(5);
    plain.SetFocus();
    sim::KeyPress(VK_UP);
    // A field without arrows ignores VK_UP.
    EXPECT_EQ(ValueOf(plain), 5.0);
}

TEST_F(FormEditTest, AmountLeavingClampsToWhatTheFieldCanShow)
{
    CVelFloatEdit& edit = Amount();
    edit.SetRange(0.005, 99.999);
    Enter(edit, "120");
    LeaveInDialog();
    // 99.999 cannot be shown with two decimals, so the highest showable value is 99,99; likewise
    // the minimum 0.005 becomes 0,01.
    EXPECT_EQ(Shown(edit), "99,99");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Der eingegebene Wert ist zu gro\xDF!\n\nEr wird auf den H\xF6" "chstwert gesetzt.");

    Enter(edit, "0");
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "0,01");
    ASSERT_EQ(m_boxes.Count(), 2u);
    EXPECT_EQ(m_boxes.Last().text, "Der eingegebene Wert ist zu klein!\n\nEr wird auf den Mindestwert gesetzt.");

    // A lone minus sign is zero; inside the range it just gets its standard form.
    edit.SetRange(-5, 5);
    Enter(edit, "-");
    LeaveInDialog();
    // No new box appears, as zero lies inside -5..5.
    EXPECT_EQ(Shown(edit), "0,00");
    EXPECT_EQ(m_boxes.Count(), 2u);
}

TEST_F(FormEditTest, PasteIntoAnAmountKeepsWhatFits)
{
    CVelFloatEdit& edit = Amount();
    struct Case
    {
        const char* clipboard;
        const char* shown;   // null: refused
    };
    // "1234.56" and "1,234" put a point or comma where the grouping has none, and "12345678901"
    // has more digits than the 10 places.
    const Case cases[] = {
        {"1.234,56", "1.234,56"}, {"-1234,5", "-1.234,5"}, {"1,230", "1,23"},
        {",5", ",5"},             {"1234.56", nullptr},   {"1,234", nullptr},
        {"1,2,3", nullptr},       {"12345678901", nullptr}, {"x1", nullptr},
    };
    for (const Case& c : cases) {
        edit.SetValue(7);
        edit.SetFocus();
        m_boxes.Clear();
        vx::ui::SetClipboardText(c.clipboard);
        sim::KeyPress(VK_INSERT, sim::Shift);
        // A refused paste leaves "7,00" and beeps once.
        EXPECT_EQ(Shown(edit), c.shown != nullptr ? c.shown : "7,00") << c.clipboard;
        EXPECT_EQ(m_boxes.Beeps().size(), c.shown != nullptr ? 0u : 1u) << c.clipboard;
    }
}

TEST_F(FormEditTest, AmountMinusKeyFollowsTheMinimum)
{
    CVelFloatEdit& edit = Amount();
    edit.SetValue(12.5);
    edit.SetFocus();
    sim::KeyPress(VK_END);
    // The minus key toggles the sign wherever the caret is; the typed "-" toggles it back.
    sim::KeyPress(VK_SUBTRACT);
    EXPECT_EQ(Shown(edit), "-12,50");
    sim::TypeText("-");
    EXPECT_EQ(Shown(edit), "12,50");

    edit.SetRange(0, 100);
    sim::TypeText("-");
    // With a minimum of 0 the sign is refused with a beep.
    EXPECT_EQ(Shown(edit), "12,50");
    EXPECT_EQ(m_boxes.Beeps().size(), 1u);
}
}

namespace edittest
{
TEST_F(FormEditTest, CurrencyButtonTakesTheEndOfTheFieldAndReportsClicks)
{
    CVelFloatEdit& edit = Amount();
    EXPECT_EQ(edit.GetCurBtn(), nullptr);
    CRect before;
    edit.GetWindowRect(&before);
    ASSERT_EQ(edit.ActivateCurrencyBtn(1, 250), 1);
    CCurrencyButton* button = edit.GetCurBtn();
    ASSERT_NE(button, nullptr);
    // A second activation returns 1 but keeps the first button and its id.
    EXPECT_EQ(edit.ActivateCurrencyBtn(1, 251), 1);   // one button only
    EXPECT_EQ(edit.GetCurBtn(), button);
    CString caption;
    button->GetWindowText(caption);
    EXPECT_EQ(caption, "EUR");

    CRect field;
    CRect place;
    edit.GetWindowRect(&field);
    button->GetWindowRect(&place);
    EXPECT_EQ(field.left, before.left);
    EXPECT_EQ(field.right, place.left);
    // The button takes the right end of the former field, and the field shrinks to meet it.
    EXPECT_EQ(place.right, before.right);

    m_dialog.m_notifications.clear();
    vx::ui::sim::Click(button->m_hWnd, POINT{5, 5});
    int clicks = 0;
    for (const auto& n : m_dialog.m_notifications)
        clicks += n.id == 250 && n.code == static_cast<UINT>(BN_CLICKED) ? 1 : 0;
    EXPECT_EQ(clicks, 1);
    button->SetCurrency("CHF");
    button->GetWindowText(caption);
    EXPECT_EQ(caption, "CHF");

    EXPECT_EQ(edit.ActivateCurrencyBtn(0), 1);
    EXPECT_EQ(edit.GetCurBtn(), nullptr);
    edit.GetWindowRect(&field);
    // Deactivating gives the field its former size back and removes the child with id 250.
    EXPECT_EQ(field, before);
    EXPECT_EQ(::GetDlgItem(m_dialog, 250), nullptr);

    // Going with the dialog, the button goes too.
    ASSERT_EQ(edit.ActivateCurrencyBtn(1, 252), 1);
}
}
