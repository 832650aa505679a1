#include "tests/edit/FormEditTestSupport.h"

#include <climits>

// The integer edit driven like a user inside a dialog.
namespace edittest
{
namespace sim = vx::ui::sim;

namespace
{
long ValueOf(CVelIntEdit& edit)
{
    long value = -1;
    edit.GetValue(&value, 0);
    return value;
}
}

TEST_F(FormEditTest, IntegerRangeGivesThePlacesAndLimitsTyping)
{
    CVelIntEdit& edit = Integer();
    EXPECT_EQ(edit.GetType(), CVelEdit::TypeInteger);
    EXPECT_TRUE(edit.IsKindOf(RUNTIME_CLASS(CVelIntEdit)));
    EXPECT_EQ(edit.SetRange(-500, 99999), 1);
    EXPECT_EQ(edit.GetVK(), 6);
    edit.SetValue(0);

    Enter(edit, "1234567");
    EXPECT_EQ(Shown(edit), "123456");
    EXPECT_EQ(m_boxes.Beeps().size(), 1u);   // the seventh digit
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 6);

    // Letters, a second sign place and separators are refused as typed.
    m_boxes.Clear();
    sim::TypeText("a.,");
    EXPECT_EQ(Shown(edit), "123456");
    EXPECT_EQ(m_boxes.Beeps().size(), 3u);

    // A maximum length limits typing further.
    edit.SetMaxLen(3);
    Enter(edit, "9876");
    EXPECT_EQ(Shown(edit), "987");
    EXPECT_EQ(m_boxes.Beeps().size(), 4u);
}

TEST_F(FormEditTest, IntegerMinimumLengthShowsLeadingZeros)
{
    CVelIntEdit& edit = Integer();
    edit.SetMinLen(5);
    EXPECT_EQ(edit.GetMinLen(), 5);
    edit.SetValue(42);
    EXPECT_EQ(Shown(edit), "00042");
    edit.SetValue(-7);
    EXPECT_EQ(Shown(edit), "-00007");
    edit.SetValue(1234567);
    EXPECT_EQ(Shown(edit), "1234567");

    // Typed shorter, the standard form on leaving has the zeros again.
    Enter(edit, "9");
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "00009");
    EXPECT_EQ(ValueOf(edit), 9);
}

TEST_F(FormEditTest, IntegerMinusKeyTogglesOnlyBelowZeroMinimum)
{
    CVelIntEdit& edit = Integer();
    edit.SetRange(0, 1000);
    edit.SetValue(42);
    edit.SetFocus();
    sim::KeyPress(VK_END);
    m_dialog.m_notifications.clear();
    sim::TypeText("-");
    sim::KeyPress(VK_SUBTRACT);
    EXPECT_EQ(Shown(edit), "42");
    EXPECT_EQ(m_boxes.Beeps().size(), 2u);
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 0);

    edit.SetRange(-100, 1000);
    sim::TypeText("-");
    EXPECT_EQ(Shown(edit), "-42");
    EXPECT_EQ(edit.GetCaret(), 3);   // still behind the 2
    sim::KeyPress(VK_SUBTRACT);
    EXPECT_EQ(Shown(edit), "42");
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 2);

    // With everything selected the selection goes first; a digit typed in
    // front of the sign lands behind it.
    edit.SetSel(0, -1);
    sim::TypeText("-");
    EXPECT_EQ(Shown(edit), "-");
    sim::KeyPress(VK_HOME);
    sim::TypeText("5");
    EXPECT_EQ(Shown(edit), "-5");
    EXPECT_EQ(ValueOf(edit), -5);
}

TEST_F(FormEditTest, LeavingOutOfRangeClampsWithMessageOnlyInsideTheDialog)
{
    CVelIntEdit& edit = Integer();
    edit.SetRange(0, 100);
    Enter(edit, "120");
    m_dialog.m_notifications.clear();
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "100");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Der eingegebene Wert ist zu gro\xDF!\n\nEr wird auf den H\xF6" "chstwert gesetzt.");
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 1);
    EXPECT_EQ(m_dialog.Count(EN_KILLFOCUS), 1);

    // Leaving for another application's window: corrected without a word.
    m_boxes.Clear();
    Enter(edit, "120");
    LeaveDialog();
    EXPECT_EQ(Shown(edit), "100");
    EXPECT_EQ(m_boxes.Count(), 0u);

    // Below the minimum, and with warnings off.
    edit.SetRange(10, 100);
    Enter(edit, "5");
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "10");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Last().text, "Der eingegebene Wert ist zu klein!\n\nEr wird auf den Mindestwert gesetzt.");
    edit.SetNoWarning(1);
    Enter(edit, "5");
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "10");
    EXPECT_EQ(m_boxes.Count(), 1u);

    // An emptied field stays empty.
    edit.SetFocus();
    m_dialog.m_notifications.clear();
    sim::KeyPress(VK_DELETE, sim::Control);
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "");
    EXPECT_EQ(m_dialog.Count(EN_KILLFOCUS), 1);
}

TEST_F(FormEditTest, PasteIntoAnIntegerKeepsSignAndDigits)
{
    CVelIntEdit& edit = Integer();
    edit.SetValue(7);
    struct Case
    {
        const char* clipboard;
        const char* shown;   // null: refused, the field unchanged
    };
    const Case cases[] = {
        {"1.234,56", "1234"},
        {" -5 \r\n", "-5"},
        {"1 234", "1234"},
        {"0042", "42"},
        {"12.34", nullptr},        // a point where no grouping puts one
        {"1,2,3", nullptr},
        {"abc", nullptr},
        {"-", nullptr},
        {"5-", nullptr},
        {"12345678901", nullptr},  // more digits than the field has places
    };
    for (const Case& c : cases) {
        edit.SetValue(7);
        edit.SetFocus();
        m_boxes.Clear();
        vx::ui::SetClipboardText(c.clipboard);
        sim::KeyPress('V', sim::Control);
        EXPECT_EQ(Shown(edit), c.shown != nullptr ? c.shown : "7") << c.clipboard;
        EXPECT_EQ(m_boxes.Beeps().size(), c.shown != nullptr ? 0u : 1u) << c.clipboard;
    }
    // A window text is no value: only extra information after a bar is taken.
    edit.SetWindowText("999");
    edit.SetWindowText("1.234|x");
    EXPECT_EQ(Shown(edit), "7");
}

TEST_F(FormEditTest, IntegerArrowsStepWithinTheRange)
{
    CVelIntEdit& edit = Integer();
    edit.SetRange(-2, 2);
    edit.SetValue(1);
    edit.SetFocus();
    m_dialog.m_notifications.clear();
    sim::KeyPress(VK_UP);
    sim::KeyPress(VK_UP);
    EXPECT_EQ(ValueOf(edit), 2);
    for (int i = 0; i < 6; ++i)
        sim::KeyPress(VK_DOWN);
    EXPECT_EQ(ValueOf(edit), -2);
    EXPECT_EQ(Shown(edit), "-2");
    EXPECT_EQ(edit.GetCaret(), 2);
    EXPECT_EQ(m_dialog.Count(EN_CHANGE), 8);

    // Stepping never wraps around the ends of a long.
    edit.SetRange(LONG_MIN, LONG_MAX);
    edit.SetValue(LONG_MAX);
    edit.IncValue(1);
    EXPECT_EQ(ValueOf(edit), LONG_MAX);
}

TEST_F(FormEditTest, IntegerBeyondALongSaturatesAndIsClamped)
{
    CVelIntEdit& edit = Integer();
    edit.SetRange(LONG_MIN, LONG_MAX);
    EXPECT_EQ(edit.GetVK(), 20);
    Enter(edit, "99999999999999999999");
    EXPECT_EQ(ValueOf(edit), LONG_MAX);
    LeaveInDialog();
    EXPECT_EQ(Shown(edit), "9223372036854775807");
    EXPECT_EQ(m_boxes.Count(), 0u);

    edit.SetRange(-2147483647L, 2147483647L);
    Enter(edit, "-9999999999");
    LeaveInDialog();
    EXPECT_EQ(ValueOf(edit), -2147483647L);
    EXPECT_EQ(m_boxes.Count(), 1u);
}
}
