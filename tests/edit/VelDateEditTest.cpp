#include "tests/edit/EditTestSupport.h"

#include <string>

#include "platform/core/Resources.h"
#include "platform/gfx/Gfx.h"

// The date and birth-date edits in a dialog, driven by keys, characters and
// clicks: typing, leaving the field with its corrections and messages,
// stepping, the drop-down calendar and data exchange.
namespace edittest
{
namespace sim = vx::ui::sim;

namespace
{
constexpr int kDate = 201;
constexpr int kBirth = 202;
constexpr int kOther = 203;

class DateEditTest : public EditTest
{
protected:
    void SetUp() override
    {
        EditTest::SetUp();
        CDate::SetAktDatum(CDate(4, 7, 2025));
        CVelEdit::m_cDateSep = '.';
        CVelDateEdit::InsertMode(1);
        CVelGebDateEdit::InsertMode(1);
        ASSERT_EQ(CVelEdit::RegisterControlClasses(nullptr), 1);
        ASSERT_EQ(CVelGebDateEdit::RegisterGebDatumClass(), 1);

        vx::ui::DialogTemplate layout;
        std::string error;
        ASSERT_TRUE(vx::ui::DialogTemplate::Parse(
            "DIALOG 10 10 220 120\n"
            "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION\n"
            "CONTROL \"XXXXXXXXXX|+d\" 201 VelDatum WS_BORDER | WS_TABSTOP 5 5 80 12\n"
            "CONTROL \"XXXXXXXXXX\" 202 VelGebDatum32 WS_BORDER | WS_TABSTOP 5 25 80 12\n"
            "CONTROL \"\" 203 EDIT WS_BORDER | WS_TABSTOP 5 45 60 12\n"
            "CONTROL \"Abbrechen\" 2 BUTTON WS_TABSTOP 5 65 50 14\n",
            layout, &error))
            << error;
        ASSERT_TRUE(m_dialog.CreateIndirect(layout, nullptr));
        sim::RunUntilIdle();
        ASSERT_NE(Date(), nullptr);
        ASSERT_NE(Birth(), nullptr);
    }
    void TearDown() override
    {
        m_dialog.DestroyWindow();
        CDate::SetAktDatum(CDate());
        EditTest::TearDown();
    }

    CVelDateEdit* Date() { return DYNAMIC_DOWNCAST(CVelDateEdit, CWnd::FromHandlePermanent(Item(kDate))); }
    CVelGebDateEdit* Birth()
    {
        return DYNAMIC_DOWNCAST(CVelGebDateEdit, CWnd::FromHandlePermanent(Item(kBirth)));
    }
    HWND Item(int id) { return ::GetDlgItem(m_dialog, id); }
    static CString Text(CVelEdit* edit)
    {
        CString text;
        edit->GetText(text);
        text.TrimRight();
        return text;
    }
    // Focus on the field, its text selected (typing replaces it), records cleared.
    void Enter(CVelEdit* edit)
    {
        edit->SetFocus();
        edit->SetSel(0, -1);
        sim::RunUntilIdle();
        Clear();
    }
    void Clear()
    {
        m_dialog.m_notifications.clear();
        m_boxes.Clear();
    }
    void LeaveTo(int id)
    {
        ::SetFocus(Item(id));
        sim::RunUntilIdle();
    }
    int Count(int id, UINT code) const
    {
        int count = 0;
        for (const auto& n : m_dialog.m_notifications)
            count += n.id == id && n.code == code ? 1 : 0;
        return count;
    }

    RecordingDialog m_dialog;
};
}

TEST_F(DateEditTest, TemplateItemsAreTheCompanionObjects)
{
    EXPECT_TRUE(CWnd::FromHandlePermanent(Item(kDate))->IsKindOf(RUNTIME_CLASS(CVelDateEdit)));
    EXPECT_EQ(Date()->GetType(), CVelEdit::TypeDate);
    EXPECT_EQ(Birth()->GetType(), CVelEdit::TypeBirthDate);
    // The birth-date edit is a sibling, not a kind of date edit.
    EXPECT_FALSE(Birth()->IsKindOf(RUNTIME_CLASS(CVelDateEdit)));
    EXPECT_EQ(Date()->GetBehaviorMode() & CVelDateEditBase::CalendarButton, CVelDateEditBase::CalendarButton);
    for (const char* name : {"VelGebDatum", "VelGebDatum32"}) {
        WNDCLASSA info{};
        EXPECT_TRUE(::GetClassInfoA(AfxGetResourceHandle(), name, &info)) << name;
    }
    // Each class keeps its own insert mode.
    CVelDateEdit::InsertMode(0);
    EXPECT_EQ(Date()->GetInsertMode(), 0);
    EXPECT_EQ(Birth()->GetInsertMode(), 1);
}

TEST_F(DateEditTest, TypingDigitsAddsTheSeparators)
{
    Enter(Date());
    sim::TypeText("04072025");
    EXPECT_EQ(Text(Date()), "04.07.2025");
    CDate value;
    EXPECT_EQ(Date()->GetValue(&value), 1);
    EXPECT_EQ(value, CDate(4, 7, 2025));
    EXPECT_TRUE(m_boxes.Beeps().empty());
    EXPECT_GE(Count(kDate, EN_CHANGE), 8);
}

TEST_F(DateEditTest, DateSeparatorOfTheSettings)
{
    // A separator a date can be read with is used; any other would make every
    // shown date unreadable, so a full stop stands in for it.
    CVelEdit::m_cDateSep = '/';
    Date()->SetValue(CDate(4, 7, 2025));
    EXPECT_EQ(Text(Date()), "04/07/2025");
    Enter(Date());
    sim::TypeText("0102");
    EXPECT_EQ(Text(Date()), "01/02/");
    CVelEdit::m_cDateSep = '?';
    Date()->SetValue(CDate(4, 7, 2025));
    EXPECT_EQ(Text(Date()), "04.07.2025");
    EXPECT_TRUE(Date()->IsValid());
    CVelEdit::m_cDateSep = '.';
}

TEST_F(DateEditTest, SeparatorAndDigitRules)
{
    struct Case
    {
        const char* typed;
        const char* shown;
        size_t beeps;
    } cases[] = {
        {"12", "12.", 0},            // two digits: the separator follows
        {"12.", "12.", 0},           // typed behind it: taken as that one
        {"1-2-2025", "1-2-2025", 0}, // any separator, the same one later
        {"1-.", "1-", 0},            // right behind a separator: nothing
        {"1-2.", "1-2", 1},          // a second kind of separator is refused
        {"1.2.3.", "1.2.3", 1},      // a third separator too
        {"1.2.20251", "1.2.2025", 1},// the year takes four digits
        {"x", "", 1},                // letters never
        {".", "", 1},                // no separator at the start
    };
    for (const Case& c : cases) {
        Date()->SetValue(CDate());
        Enter(Date());
        sim::TypeText(c.typed);
        EXPECT_EQ(Text(Date()), c.shown) << c.typed;
        EXPECT_EQ(m_boxes.Beeps().size(), c.beeps) << c.typed;
    }
}

TEST_F(DateEditTest, LeavingCorrectsWithTheMessages)
{
    struct Case
    {
        const char* typed;
        int replace;
        const char* shown;
        const char* message;   // null: no box
        int changes;           // EN_CHANGE sent on leaving
    } cases[] = {
        {"31.02.2025", 1, "04.07.2025",
         "Das eingegebene Datum ist ung\xFCltig!\n\nEs wird auf ein g\xFCltiges Datum gesetzt.", 1},
        {"31.02.2025", 0, "31.02.2025", nullptr, 0},
        {"1.1.1990", 1, "01.01.2000", "Das eingegebene Datum ist zu klein!\n\nEs wird auf den Mindestwert gesetzt.",
         1},
        {"1.1.2040", 1, "31.12.2030", "Das eingegebene Datum ist zu gro\xDF!\n\nEs wird auf den H\xF6\x63hstwert gesetzt.",
         1},
        {"1.1.2040", 0, "01.01.2040", nullptr, 0},
        {"15", 1, "15.07.2025", nullptr, 0},
        {"29.2.2024", 1, "29.02.2024", nullptr, 0},
        {"29.2.2025", 1, "04.07.2025",
         "Das eingegebene Datum ist ung\xFCltig!\n\nEs wird auf ein g\xFCltiges Datum gesetzt.", 1},
        {"1.1.0000", 1, "04.07.2025",
         "Das eingegebene Datum ist ung\xFCltig!\n\nEs wird auf ein g\xFCltiges Datum gesetzt.", 1},
    };
    Date()->SetRange(CDate(1, 1, 2000), CDate(31, 12, 2030));
    for (const Case& c : cases) {
        Date()->SetFlagReplaceWrongDate(c.replace);
        Enter(Date());
        sim::TypeText(c.typed);
        Clear();
        LeaveTo(kOther);
        EXPECT_EQ(Text(Date()), c.shown) << c.typed;
        if (c.message == nullptr) {
            EXPECT_EQ(m_boxes.Count(), 0u) << c.typed;
        } else {
            ASSERT_EQ(m_boxes.Count(), 1u) << c.typed;
            EXPECT_EQ(m_boxes.Last().text, c.message);
            EXPECT_EQ(m_boxes.Last().style & MB_ICONEXCLAMATION, static_cast<UINT>(MB_ICONEXCLAMATION));
        }
        EXPECT_EQ(Count(kDate, EN_CHANGE), c.changes) << c.typed;
        EXPECT_EQ(Count(kDate, EN_KILLFOCUS), 1) << c.typed;
        // With correction on, whatever was typed, the field now holds a valid
        // date inside the limits.
        CDate value;
        if (c.replace) {
            EXPECT_EQ(Date()->GetValue(&value), 1) << c.typed;
            EXPECT_TRUE(value >= CDate(1, 1, 2000) && value <= CDate(31, 12, 2030)) << c.typed;
        }
    }
}

TEST_F(DateEditTest, NoMessageWhenLeavingWithCancelOrWithWarningsOff)
{
    Enter(Date());
    sim::TypeText("31.02.2025");
    LeaveTo(IDCANCEL);
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(Text(Date()), "04.07.2025");   // corrected all the same

    Date()->SetNoWarning(1);
    Enter(Date());
    sim::TypeText("31.02.2025");
    LeaveTo(kOther);
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_EQ(Text(Date()), "04.07.2025");
}

TEST_F(DateEditTest, ArrowsStepThePartUnderTheCaret)
{
    struct Case
    {
        CDate start;
        int caret;   // -1: everything selected
        UINT key;
        const char* shown;
        int caretAfter;
    } cases[] = {
        {CDate(31, 1, 2024), 4, VK_UP, "29.02.2024", 5},
        {CDate(31, 1, 2024), -1, VK_UP, "01.02.2024", 2},
        {CDate(1, 3, 2024), 1, VK_DOWN, "29.02.2024", 2},
        {CDate(29, 2, 2024), 8, VK_UP, "28.02.2025", 10},
        {CDate(15, 12, 2024), 4, VK_UP, "15.01.2025", 5},
    };
    for (const Case& c : cases) {
        Date()->SetValue(c.start);
        Enter(Date());
        if (c.caret >= 0)
            Date()->SetSel(c.caret, c.caret);
        sim::KeyPress(c.key);
        EXPECT_EQ(Text(Date()), c.shown) << c.shown;
        EXPECT_EQ(Date()->GetCaret(), c.caretAfter) << c.shown;
        EXPECT_EQ(Count(kDate, EN_CHANGE), 1) << c.shown;
    }
    // Past a limit: a beep and no change.
    Date()->SetRange(CDate(1, 1, 2000), CDate(31, 12, 2030));
    Date()->SetValue(CDate(1, 1, 2000));
    Enter(Date());
    sim::KeyPress(VK_DOWN);
    EXPECT_EQ(Text(Date()), "01.01.2000");
    EXPECT_EQ(m_boxes.Beeps().size(), 1u);
    EXPECT_EQ(Count(kDate, EN_CHANGE), 0);
}

TEST_F(DateEditTest, TodayPlusAndMinus)
{
    Enter(Date());
    sim::KeyPress(VK_F3);
    EXPECT_EQ(Text(Date()), "04.07.2025");
    EXPECT_EQ(Date()->GetCaret(), 0);
    EXPECT_EQ(Count(kDate, EN_CHANGE), 1);
    sim::TypeText("+");
    EXPECT_EQ(Text(Date()), "05.07.2025");
    sim::KeyPress(VK_SUBTRACT);   // no room for another separator: a step back
    sim::KeyPress(VK_SUBTRACT);
    EXPECT_EQ(Text(Date()), "03.07.2025");
}

TEST_F(DateEditTest, ContextMenuOffersTodayAndTheCalendar)
{
    Date()->SetValue(CDate(10, 3, 2024));
    Enter(Date());
    {
        sim::DeferInput defer;
        sim::Click(Date()->m_hWnd, POINT{5, 5}, sim::Button::Right);
        sim::KeyPress('H');   // "Heute"
    }
    sim::RunUntilIdle();
    EXPECT_EQ(Text(Date()), "04.07.2025");
    EXPECT_EQ(Count(kDate, EN_CHANGE), 1);
    {
        sim::DeferInput defer;
        sim::Click(Date()->m_hWnd, POINT{5, 5}, sim::Button::Right);
        sim::KeyPress('D');   // "Kalender..."
    }
    sim::RunUntilIdle();
    ASSERT_NE(Date()->GetDropDown(), nullptr);
    EXPECT_EQ(Date()->GetDropDown()->GetSelection(), CDate(4, 7, 2025));
    sim::KeyPress(VK_ESCAPE);
    EXPECT_EQ(Date()->GetDropDown(), nullptr);
}

TEST_F(DateEditTest, PasteTakesOnlyADateThatFits)
{
    struct Case
    {
        const char* clipboard;
        const char* shown;
    } cases[] = {
        {"  01.02.2024\r\n", "01.02.2024"},
        {"31.02.2024", "04.07.2025"},     // refused: the field stays
        {"01.02.2024xyz", "04.07.2025"},
        {"0001.02.2024", "04.07.2025"},   // longer than the field
        {"5.6.25", "5.6.25"},
    };
    for (const Case& c : cases) {
        Date()->SetValue(CDate(4, 7, 2025));
        Enter(Date());
        vx::ui::SetClipboardText(c.clipboard);
        sim::KeyPress('V', sim::Control);
        EXPECT_EQ(Text(Date()), c.shown) << c.clipboard;
    }
}

TEST_F(DateEditTest, HiddenYear)
{
    Date()->SetValue(CDate(29, 2, 2024));
    Date()->ShowYear(0, 2023);
    CString mask;
    Date()->GetMask(mask);
    EXPECT_EQ(mask, "XXXXXX");
    EXPECT_EQ(Text(Date()), "28.02");
    CDate value;
    Date()->GetValue(&value);
    EXPECT_EQ(value, CDate(28, 2, 2023));
    // No year digits and no second separator while it is hidden.
    Enter(Date());
    sim::TypeText("0107.1");
    EXPECT_EQ(Text(Date()), "01.07");
    Date()->ShowYear(1);
    EXPECT_EQ(Text(Date()), "01.07.2023");
}

TEST_F(DateEditTest, TemplateExtraInformation)
{
    CRect client;
    Date()->GetClientRect(&client);
    const int withButton = client.Width();
    Date()->SetWindowText("|-d 01.01.2000-31.12.2030");
    EXPECT_EQ(Date()->GetBehaviorMode() & CVelDateEditBase::CalendarButton, 0u);
    Date()->GetClientRect(&client);
    EXPECT_EQ(client.Width(), withButton + ::GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(Date()->GetMinDate(), CDate(1, 1, 2000));
    EXPECT_EQ(Date()->GetMaxDate(), CDate(31, 12, 2030));
    Date()->SetWindowText("|+d");
    EXPECT_NE(Date()->GetBehaviorMode() & CVelDateEditBase::CalendarButton, 0u);
    EXPECT_EQ(Date()->GetMinDate(), CDate(1, 1, 2000));
}

TEST_F(DateEditTest, BirthDateForms)
{
    struct Case
    {
        const char* typed;
        CDate date;
        long day;
        long month;
    } cases[] = {
        {"00.05.1960", CDate(15, 5, 1960), 0, 5},
        {"00.00.1960", CDate(1, 7, 1960), 0, 0},
        {"12.00.1960", CDate(12, 7, 1960), 12, 0},
        {"12.05.1960", CDate(12, 5, 1960), 12, 5},
    };
    for (const Case& c : cases) {
        Enter(Birth());
        sim::TypeText(c.typed);
        LeaveTo(kOther);
        EXPECT_EQ(m_boxes.Count(), 0u) << c.typed;
        EXPECT_EQ(Text(Birth()), c.typed);   // the standard form keeps the unknown parts
        CDate date;
        long day = -1;
        long month = -1;
        EXPECT_EQ(Birth()->GetValue(&date, day, month), 1);
        EXPECT_EQ(date, c.date) << c.typed;
        EXPECT_EQ(day, c.day) << c.typed;
        EXPECT_EQ(month, c.month) << c.typed;
        // And back: the stored date with the typed day and month shows the same.
        Birth()->SetValue(date, day, month);
        EXPECT_EQ(Text(Birth()), c.typed);
    }
    Birth()->SetValue(CDate(1, 7, 1960), 40, CVelGebDateEdit::FromDate);
    EXPECT_EQ(Text(Birth()), "00.07.1960");
}

TEST_F(DateEditTest, DropDownCalendarChoosesADay)
{
    Date()->SetValue(CDate(10, 3, 2024));
    Enter(Date());
    sim::KeyPress(VK_F4);
    CVelDateDropDown* calendar = Date()->GetDropDown();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(::GetFocus(), calendar->m_hWnd);
    EXPECT_TRUE(calendar->IsWindowVisible());
    EXPECT_EQ(calendar->GetSelection(), CDate(10, 3, 2024));
    CRect field;
    CRect popup;
    Date()->GetWindowRect(&field);
    calendar->GetWindowRect(&popup);
    EXPECT_EQ(popup.top, field.bottom);   // under the field
    EXPECT_EQ(popup.left, field.left);

    sim::KeyPress(VK_RIGHT);
    sim::KeyPress(VK_DOWN);
    sim::KeyPress(VK_RETURN);
    EXPECT_EQ(Date()->GetDropDown(), nullptr);
    EXPECT_EQ(Text(Date()), "18.03.2024");
    EXPECT_EQ(::GetFocus(), Date()->m_hWnd);
    // The owner saw neither the field left nor entered again.
    EXPECT_EQ(Count(kDate, EN_SETFOCUS), 0);
    EXPECT_EQ(Count(kDate, EN_KILLFOCUS), 0);
    EXPECT_EQ(Count(kDate, EN_CHANGE), 1);

    // Escape leaves the field as it was.
    sim::KeyPress(VK_F4);
    ASSERT_NE(Date()->GetDropDown(), nullptr);
    sim::KeyPress(VK_LEFT);
    sim::KeyPress(VK_ESCAPE);
    EXPECT_EQ(Date()->GetDropDown(), nullptr);
    EXPECT_EQ(Text(Date()), "18.03.2024");
    EXPECT_EQ(::GetFocus(), Date()->m_hWnd);
    EXPECT_EQ(Count(kDate, EN_SETFOCUS), 0);
}

TEST_F(DateEditTest, CalendarButtonOpensTheCalendarAndAClickChooses)
{
    Date()->SetValue(CDate(10, 3, 2024));
    LeaveTo(kOther);
    Clear();
    // The button sits at the right edge of the window, outside the client area.
    CRect window;
    Date()->GetWindowRect(&window);
    CRect client;
    Date()->GetClientRect(&client);
    POINT button{window.Width() - 4 - 2 - 2, window.Height() / 2 - 2};
    sim::Click(Date()->m_hWnd, button);
    CVelDateDropDown* calendar = Date()->GetDropDown();
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(Count(kDate, EN_SETFOCUS), 1);   // the field got the focus first

    // A click on 21 March 2024.
    int month = 0;
    int row = 0;
    int column = 0;
    ASSERT_TRUE(calendar->Layout().CellOf(CDate(21, 3, 2024), month, row, column));
    const CPoint centre = calendar->Layout().CellRect(month, row, column).CenterPoint();
    sim::Click(calendar->m_hWnd, centre);
    EXPECT_EQ(Date()->GetDropDown(), nullptr);
    EXPECT_EQ(Text(Date()), "21.03.2024");
    EXPECT_EQ(::GetFocus(), Date()->m_hWnd);
    EXPECT_EQ(Count(kDate, EN_SETFOCUS), 1);
    EXPECT_EQ(Count(kDate, EN_KILLFOCUS), 0);
}

TEST_F(DateEditTest, CalendarClosesWhenTheFocusGoesElsewhere)
{
    Date()->SetValue(CDate(10, 3, 2024));
    Enter(Date());
    sim::KeyPress(VK_F4);
    ASSERT_NE(Date()->GetDropDown(), nullptr);
    LeaveTo(kOther);
    EXPECT_EQ(Date()->GetDropDown(), nullptr);
    EXPECT_EQ(Text(Date()), "10.03.2024");
    // Leaving by way of the calendar is leaving the field.
    EXPECT_EQ(Count(kDate, EN_KILLFOCUS), 1);
    EXPECT_EQ(::GetFocus(), Item(kOther));
}

// A dialog that closes itself as soon as the date changes.
class ClosingDialog : public CDialog
{
protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        if (HIWORD(wParam) == EN_CHANGE) {
            DestroyWindow();
            return TRUE;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
};

TEST_F(DateEditTest, OwnerMayCloseEverythingWhenADayIsChosen)
{
    vx::ui::DialogTemplate layout;
    ASSERT_TRUE(vx::ui::DialogTemplate::Parse("DIALOG 10 10 120 40\n"
                                              "STYLE WS_POPUP | WS_VISIBLE | WS_CAPTION\n"
                                              "CONTROL \"XXXXXXXXXX\" 301 VelDatum WS_BORDER | WS_TABSTOP 5 5 80 12\n",
                                              layout, nullptr));
    ClosingDialog dialog;
    ASSERT_TRUE(dialog.CreateIndirect(layout, nullptr));
    auto* date = DYNAMIC_DOWNCAST(CVelDateEdit, CWnd::FromHandlePermanent(::GetDlgItem(dialog, 301)));
    ASSERT_NE(date, nullptr);
    date->SetFocus();
    sim::KeyPress(VK_F4);
    ASSERT_NE(date->GetDropDown(), nullptr);
    const HWND calendar = date->GetDropDown()->m_hWnd;
    // The edit, made by its window class, goes with its window, and the
    // calendar with it, while the calendar's own key message is still running.
    sim::KeyPress(VK_RETURN);
    EXPECT_EQ(dialog.m_hWnd, nullptr);
    EXPECT_FALSE(::IsWindow(calendar));
}

TEST_F(DateEditTest, DataExchangeBothWays)
{
    CDate date(4, 7, 2025);
    VX_DATE packed = CDate(1, 2, 2003);
    CDate birth(1, 7, 1960);
    long day = 0;
    long month = 0;
    {
        CDataExchange load(&m_dialog, FALSE);
        DDX_VelDatum(&load, kDate, date, CDate(1, 1, 2000), CDate(31, 12, 2030));
        DDX_VelGebDatum(&load, kBirth, birth, day, month);
    }
    EXPECT_EQ(Text(Date()), "04.07.2025");
    EXPECT_EQ(Date()->GetMinDate(), CDate(1, 1, 2000));
    EXPECT_EQ(Text(Birth()), "00.00.1960");

    // Limits out of order, or both 0, leave the range alone.
    {
        CDataExchange load(&m_dialog, FALSE);
        DDX_VelDatum(&load, kDate, packed, 0L, 0L);
        DDX_VelDatum(&load, kDate, packed, CDate(1, 1, 2040), CDate(1, 1, 2000));
    }
    EXPECT_EQ(Date()->GetMaxDate(), CDate(31, 12, 2030));
    EXPECT_EQ(Text(Date()), "01.02.2003");

    // Saving reads the text; with the validate flag the date is checked and,
    // with correction on, corrected.
    Enter(Birth());
    sim::TypeText("00.05.1960");
    Date()->SetFlagReplaceWrongDate(0);
    Enter(Date());
    sim::TypeText("1.1.1990");
    CDataExchange save(&m_dialog, TRUE);
    DDX_VelDatum(&save, kDate, date);
    EXPECT_EQ(date, CDate(1, 1, 1990));
    Date()->SetFlagReplaceWrongDate(1);
    DDX_VelDatum(&save, kDate, date, 1);
    EXPECT_EQ(date, CDate(1, 1, 2000));
    DDX_VelDatum(&save, kDate, packed, 1);
    EXPECT_EQ(CDate(packed), CDate(1, 1, 2000));
    DDX_VelGebDatum(&save, kBirth, birth, day, month);
    EXPECT_EQ(birth, CDate(15, 5, 1960));
    EXPECT_EQ(day, 0);
    EXPECT_EQ(month, 5);
}

TEST_F(DateEditTest, ValidatedReadingNeverGivesAnInvalidDate)
{
    // Texts a user can leave in the field with correction off; read with the
    // validate flag and correction on, each gives a valid date inside the limits.
    Date()->SetRange(CDate(1, 1, 2000), CDate(31, 12, 2030));
    for (const char* typed : {"31.02.2025", "0.5.2025", "1..2025", "45", "1.1.1990", "1.13.2025", "29.2.2023"}) {
        Date()->SetFlagReplaceWrongDate(0);
        Enter(Date());
        sim::TypeText(typed);
        Date()->SetFlagReplaceWrongDate(1);
        CDate value;
        EXPECT_EQ(Date()->GetValue(&value, 1), 0) << typed;
        EXPECT_TRUE(value.IstGueltig()) << typed;
        EXPECT_TRUE(value >= CDate(1, 1, 2000) && value <= CDate(31, 12, 2030)) << typed;
    }
}
}
