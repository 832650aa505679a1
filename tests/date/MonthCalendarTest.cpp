/*
 * Drives CMonthCalendar inside a test owner window through simulated keys, clicks, timers and
 * control messages, then checks selection, range, hit testing, week numbers, colours, layout and
 * painted pixels. The fixture freezes the host clock, sets today to 15 January 2025 through CDate,
 * creates the owner, and then creates a focused calendar sized from MCM_GETMINREQRECT. TearDown
 * undoes these steps, so each test starts from the same state. NotifyOwner records the
 * MCN_SELCHANGE and MCN_SELECT notifications, and tests clear that record before acting, so counts
 * cover only the step under test. Layout() supplies the cell and part rectangles that clicks, hit
 * tests and pixel probes aim at.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "date/CMonthCalendar.h"
#include "platform/sys/HostClock.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

// The month calendar driven like a user drives it (keys, clicks, the context
// menu), its messages as an owner sends them, and probes of what it draws.
namespace
{
namespace sim = vx::ui::sim;

// A top-level owner that keeps the calendar's notifications.
class NotifyOwner : public CWnd
{
public:
    // One recorded notification: its code and the start date of the selection it carried.
    struct Notice
    {
        UINT code;
        CDate date;
    };
    std::vector<Notice> notices;

    // Counts the recorded notices of one code, for steps where other notices may come first.
    int Count(UINT code) const
    {
        int count = 0;
        for (const Notice& notice : notices)
            count += notice.code == code ? 1 : 0;
        return count;
    }

protected:
    // Only the two selection notifications are kept, with their date taken from stSelStart; a year
    // of 0 is expected in stSelEnd, so no range end is sent. Every notification still goes on to
    // CWnd.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header != nullptr && (header->code == MCN_SELCHANGE || header->code == MCN_SELECT)) {
            const auto* change = reinterpret_cast<const NMSELCHANGE*>(lParam);
            notices.push_back({header->code, CMonthCalendar::DateOf(change->stSelStart)});
            EXPECT_EQ(change->stSelEnd.wYear, 0);
        }
        return CWnd::OnNotify(wParam, lParam, pResult);
    }
};

// Only day, month and year are set; wDayOfWeek stays 0, and the calendar fills it in when it
// answers MCM_GETCURSEL, as the first test checks.
SYSTEMTIME Time(CDate date)
{
    SYSTEMTIME time{};
    time.wDay = date.m_bTag;
    time.wMonth = date.m_bMonat;
    time.wYear = date.m_uiJahr;
    return time;
}

class MonthCalendarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With the clock frozen, timer-driven behaviour moves only when a test calls AdvanceClock,
        // and today comes from the date set through CDate.
        vx::HostClock::Freeze(1700000000000);
        vx::ui::ResetMessageQueue();
        CDate::SetAktDatum(CDate(15, 1, 2025));
        LPCSTR cls = AfxRegisterWndClass(CS_DBLCLKS);
        ASSERT_TRUE(m_owner.CreateEx(0, cls, "Kalender", WS_OVERLAPPED | WS_VISIBLE, 50, 50, 600, 400, nullptr,
                                     nullptr));
        // Week numbers are the default style; tests that need another style or width call Make
        // again.
        Make(MCS_WEEKNUMBERS);
    }
    void TearDown() override
    {
        // The calendar is destroyed first, while its owner window still exists.
        m_calendar.reset();
        m_owner.DestroyWindow();
        // Resetting the current date keeps this fixture's today out of other tests.
        CDate::SetAktDatum(CDate());
        vx::ui::ResetMessageQueue();
        // Frees the temporary CWnd wrappers MFC created for handles such as those returned by
        // GetDlgItem.
        CWnd::DeleteTempMap();
        vx::HostClock::Release();
    }
    // A calendar of one month's size (`months` side by side) with the focus.
    void Make(DWORD style, int months = 1)
    {
        m_calendar = std::make_unique<CMonthCalendar>();
        ASSERT_TRUE(m_calendar->Create(WS_VISIBLE | WS_TABSTOP | style, CRect(10, 10, 200, 200), &m_owner, 300));
        RECT needed{};
        // The minimum rectangle fits one month, so its width times `months` asks for that many
        // months side by side.
        ASSERT_TRUE(m_calendar->SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&needed)));
        m_calendar->SetWindowPos(nullptr, 10, 10, needed.right * months, needed.bottom, SWP_NOZORDER);
        m_calendar->SetFocus();
        sim::RunUntilIdle();
        // Notices caused by creation, focus and sizing are dropped, so each test counts only its
        // own.
        m_owner.notices.clear();
    }
    void Select(CDate date)
    {
        SYSTEMTIME time = Time(date);
        EXPECT_TRUE(m_calendar->SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&time)));
    }
    // Finds the cell that shows the date in the current layout and returns its centre; the test
    // fails if the date is not on screen.
    CPoint CellCentre(CDate date)
    {
        int month = 0;
        int row = 0;
        int column = 0;
        EXPECT_TRUE(m_calendar->Layout().CellOf(date, month, row, column));
        return m_calendar->Layout().CellRect(month, row, column).CenterPoint();
    }
    HWND Calendar() { return m_calendar->m_hWnd; }

    NotifyOwner m_owner;
    std::unique_ptr<CMonthCalendar> m_calendar;
    vx::ScopedMessageBoxRecorder m_boxes;
};

TEST_F(MonthCalendarTest, SelectionByMessageSendsNothing)
{
    EXPECT_EQ(m_calendar->GetSelection(), CDate(15, 1, 2025));   // today at first
    Select(CDate(31, 1, 2024));
    SYSTEMTIME got{};
    ASSERT_TRUE(m_calendar->SendMessage(MCM_GETCURSEL, 0, reinterpret_cast<LPARAM>(&got)));
    EXPECT_EQ(CMonthCalendar::DateOf(got), CDate(31, 1, 2024));
    // SYSTEMTIME counts weekdays from Sunday as 0, so 3 is Wednesday.
    EXPECT_EQ(got.wDayOfWeek, 3);   // a Wednesday
    EXPECT_EQ(m_calendar->Layout().FirstMonth(), CDate(1, 1, 2024));   // scrolled into view
    // A selection set by message sends no notification to the owner.
    EXPECT_TRUE(m_owner.notices.empty());
    // Not a date: refused, nothing changes.
    SYSTEMTIME bad = Time(CDate(31, 2, 2024));
    EXPECT_FALSE(m_calendar->SendMessage(MCM_SETCURSEL, 0, reinterpret_cast<LPARAM>(&bad)));
    EXPECT_EQ(m_calendar->GetSelection(), CDate(31, 1, 2024));
}

TEST_F(MonthCalendarTest, KeysMoveTheSelection)
{
    struct Case
    {
        CDate from;
        UINT key;
        UINT modifiers;
        CDate to;
    } cases[] = {
        {CDate(31, 1, 2024), VK_NEXT, sim::NoModifier, CDate(29, 2, 2024)},
        {CDate(29, 2, 2024), VK_NEXT, sim::Control, CDate(28, 2, 2025)},
        {CDate(31, 3, 2024), VK_PRIOR, sim::NoModifier, CDate(29, 2, 2024)},
        {CDate(29, 2, 2024), VK_PRIOR, sim::Control, CDate(28, 2, 2023)},
        {CDate(1, 3, 2024), VK_LEFT, sim::NoModifier, CDate(29, 2, 2024)},
        {CDate(31, 12, 2024), VK_RIGHT, sim::NoModifier, CDate(1, 1, 2025)},
        {CDate(7, 1, 2025), VK_UP, sim::NoModifier, CDate(31, 12, 2024)},
        {CDate(28, 2, 2024), VK_DOWN, sim::NoModifier, CDate(6, 3, 2024)},
        {CDate(15, 2, 2024), VK_HOME, sim::NoModifier, CDate(1, 2, 2024)},
        {CDate(15, 2, 2024), VK_END, sim::NoModifier, CDate(29, 2, 2024)},
    };
    // Page keys move a month, with Control a year, and clamp the day to the target month's length,
    // so 31 January 2024 becomes 29 February. Arrows move by a day or a week across month and year
    // ends, and Home and End go to the month's first and last day. Each key sends exactly one
    // MCN_SELCHANGE.
    for (const Case& c : cases) {
        Select(c.from);
        m_owner.notices.clear();
        sim::KeyPress(c.key, c.modifiers);
        EXPECT_EQ(m_calendar->GetSelection(), c.to) << c.to.m_bTag << "." << int(c.to.m_bMonat);
        ASSERT_EQ(m_owner.notices.size(), 1u);
        EXPECT_EQ(m_owner.notices[0].code, MCN_SELCHANGE);
        EXPECT_EQ(m_owner.notices[0].date, c.to);
        // The new day is in view.
        EXPECT_EQ(m_calendar->Layout().BlockOf(c.to), 0);
    }
}

TEST_F(MonthCalendarTest, RangeIsOrderedAndHoldsTheSelection)
{
    SYSTEMTIME limits[2] = {Time(CDate(31, 12, 2024)), Time(CDate(1, 3, 2024))};
    // The limits arrive in reverse order, and MCM_GETRANGE shows them swapped into order.
    EXPECT_EQ(m_calendar->SendMessage(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(limits)), 1);
    SYSTEMTIME got[2] = {};
    EXPECT_EQ(m_calendar->SendMessage(MCM_GETRANGE, 0, reinterpret_cast<LPARAM>(got)), GDTR_MIN | GDTR_MAX);
    EXPECT_EQ(CMonthCalendar::DateOf(got[0]), CDate(1, 3, 2024));
    EXPECT_EQ(CMonthCalendar::DateOf(got[1]), CDate(31, 12, 2024));
    // Today (15 January 2025) was outside: the selection went to the nearest limit.
    EXPECT_EQ(m_calendar->GetSelection(), CDate(31, 12, 2024));
    Select(CDate(1, 1, 2020));
    // A date below the minimum is clamped to it, and Left at the minimum neither moves nor
    // notifies.
    EXPECT_EQ(m_calendar->GetSelection(), CDate(1, 3, 2024));
    sim::KeyPress(VK_LEFT);
    EXPECT_EQ(m_calendar->GetSelection(), CDate(1, 3, 2024));
    EXPECT_TRUE(m_owner.notices.empty());

    // A bad limit: 0, and that limit stays as it was; the good one is taken.
    limits[0] = Time(CDate(30, 2, 2024));
    limits[1] = Time(CDate(1, 1, 2026));
    // Only GDTR_MAX is flagged, so the invalid minimum is not looked at: the result is 1, the
    // maximum becomes 1 January 2026, and the minimum returns to the default.
    EXPECT_EQ(m_calendar->SendMessage(MCM_SETRANGE, GDTR_MAX, reinterpret_cast<LPARAM>(limits)), 1);
    EXPECT_EQ(m_calendar->GetMinDate(), CMonthCalendar::m_dateMin);   // no flag: the default
    // With both flags, the invalid minimum makes the result 0; the maximum is still 1 January 2026
    // afterwards.
    EXPECT_EQ(m_calendar->SendMessage(MCM_SETRANGE, GDTR_MIN | GDTR_MAX, reinterpret_cast<LPARAM>(limits)), 0);
    EXPECT_EQ(m_calendar->GetMaxDate(), CDate(1, 1, 2026));
}

TEST_F(MonthCalendarTest, DefaultBoundsWithoutOwnerLimits)
{
    EXPECT_EQ(CMonthCalendar::m_dateMin, CDate(1, 1, 1900));
    EXPECT_EQ(CMonthCalendar::m_dateMax, CDate(31, 12, 2999));
    // Without owner limits, the defaults of 1900 and 2999 clamp selections from either side.
    Select(CDate(1, 1, 1850));
    EXPECT_EQ(m_calendar->GetSelection(), CDate(1, 1, 1900));
    sim::KeyPress(VK_PRIOR, sim::Control);
    EXPECT_EQ(m_calendar->GetSelection(), CDate(1, 1, 1900));
    Select(CDate(31, 12, 3000));
    EXPECT_EQ(m_calendar->GetSelection(), CDate(31, 12, 2999));
    // At 31 December 2999, Control with PageDown, PageDown and Right each leave the selection on
    // the bound.
    sim::KeyPress(VK_NEXT, sim::Control);
    sim::KeyPress(VK_NEXT);
    sim::KeyPress(VK_RIGHT);
    EXPECT_EQ(m_calendar->GetSelection(), CDate(31, 12, 2999));
    EXPECT_EQ(m_boxes.Count(), 0u);   // no date arithmetic ran past its years
}

TEST_F(MonthCalendarTest, WeekNumbersAreIsoWeeks)
{
    struct Case
    {
        CDate shown;
        CDate inRow;
        int week;
    } cases[] = {
        {CDate(1, 1, 2025), CDate(1, 1, 2025), 1},
        {CDate(31, 12, 2026), CDate(31, 12, 2026), 53},
        {CDate(1, 1, 2021), CDate(1, 1, 2021), 53},
        {CDate(31, 12, 2024), CDate(31, 12, 2024), 1},
    };
    // ISO weeks start on Monday, and week 1 holds the year's first Thursday, so 1 January 2021
    // lies in week 53 of 2020 and 31 December 2024 in week 1 of 2025.
    for (const Case& c : cases) {
        Select(c.shown);
        int month = 0;
        int row = 0;
        int column = 0;
        ASSERT_TRUE(m_calendar->Layout().CellOf(c.inRow, month, row, column));
        EXPECT_EQ(m_calendar->WeekNumberAt(month, row), c.week);
    }
    // The column is there with the style, and a click in it selects nothing.
    MCHITTESTINFO hit{};
    hit.cbSize = sizeof hit;
    // WeekNumberRect(0, 2) is the week number cell of the first month's third row.
    hit.pt = m_calendar->Layout().WeekNumberRect(0, 2).CenterPoint();
    EXPECT_EQ(m_calendar->SendMessage(MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)), MCHT_CALENDARWEEKNUM);
}

TEST_F(MonthCalendarTest, HitTestNamesTheParts)
{
    Select(CDate(10, 3, 2024));
    const CMonthCalendarLayout& layout = m_calendar->Layout();
    struct Case
    {
        CPoint point;
        UINT part;
    } cases[] = {
        {CellCentre(CDate(21, 3, 2024)), MCHT_CALENDARDATE},
        {CellCentre(CDate(29, 2, 2024)), MCHT_CALENDARDATEPREV},
        {layout.PrevButtonRect().CenterPoint(), MCHT_TITLEBTNPREV},
        {layout.NextButtonRect().CenterPoint(), MCHT_TITLEBTNNEXT},
        {layout.TodayRect().CenterPoint(), MCHT_TODAYLINK},
        {layout.DayNamesRect(0).CenterPoint(), MCHT_CALENDARDAY},
        {CPoint(-5, -5), MCHT_NOWHERE},
    };
    // 29 February shows as a leading day before March and is reported as the previous-month part;
    // (-5, -5) lies outside the client area.
    for (const Case& c : cases) {
        MCHITTESTINFO hit{};
        hit.cbSize = sizeof hit;
        hit.pt = c.point;
        EXPECT_EQ(static_cast<UINT>(m_calendar->SendMessage(MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit))), c.part);
    }
    MCHITTESTINFO hit{};
    hit.cbSize = sizeof hit;
    hit.pt = CellCentre(CDate(21, 3, 2024));
    // Besides the part, the hit test returns the date under the point in hit.st.
    m_calendar->SendMessage(MCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit));
    EXPECT_EQ(CMonthCalendar::DateOf(hit.st), CDate(21, 3, 2024));
}

TEST_F(MonthCalendarTest, ClickSelectsAndReleaseChooses)
{
    Select(CDate(10, 3, 2024));
    const CPoint day = CellCentre(CDate(21, 3, 2024));
    // Pressing the button selects the day at once and sends MCN_SELCHANGE; only the release sends
    // MCN_SELECT with the chosen date.
    sim::MouseDown(Calendar(), day);
    ASSERT_EQ(m_owner.notices.size(), 1u);
    EXPECT_EQ(m_owner.notices[0].code, MCN_SELCHANGE);
    sim::MouseUp(Calendar(), day);
    ASSERT_EQ(m_owner.notices.size(), 2u);
    EXPECT_EQ(m_owner.notices[1].code, MCN_SELECT);
    EXPECT_EQ(m_owner.notices[1].date, CDate(21, 3, 2024));

    // A day of the next month scrolls there.
    m_owner.notices.clear();
    sim::Click(Calendar(), CellCentre(CDate(2, 4, 2024)));
    EXPECT_EQ(m_calendar->GetSelection(), CDate(2, 4, 2024));
    // A day of April makes April the first month shown.
    EXPECT_EQ(m_calendar->Layout().FirstMonth(), CDate(1, 4, 2024));
    EXPECT_EQ(m_owner.Count(MCN_SELECT), 1);
}

TEST_F(MonthCalendarTest, HeldMonthButtonRepeatsOnTheClock)
{
    Select(CDate(31, 1, 2024));
    const CPoint next = m_calendar->Layout().NextButtonRect().CenterPoint();
    // The press itself moves one month: 31 January 2024 becomes 29 February.
    sim::MouseDown(Calendar(), next);
    EXPECT_EQ(m_calendar->GetSelection(), CDate(29, 2, 2024));
    // The first repeat comes exactly FirstRepeatDelay after the press, and each later one 350
    // clock units after the one before. The day stays 29 in March and April, because the clamped
    // selection is carried on.
    sim::AdvanceClock(CMonthCalendar::FirstRepeatDelay - 1);
    EXPECT_EQ(m_owner.Count(MCN_SELCHANGE), 1);
    sim::AdvanceClock(1);
    EXPECT_EQ(m_calendar->GetSelection(), CDate(29, 3, 2024));
    sim::AdvanceClock(349);
    EXPECT_EQ(m_owner.Count(MCN_SELCHANGE), 2);
    sim::AdvanceClock(1);
    EXPECT_EQ(m_owner.Count(MCN_SELCHANGE), 3);
    EXPECT_EQ(m_calendar->GetSelection(), CDate(29, 4, 2024));
    // Release stops the repeats, and a held month button never sends MCN_SELECT.
    sim::MouseUp(Calendar(), next);
    sim::AdvanceClock(2000);
    EXPECT_EQ(m_owner.Count(MCN_SELCHANGE), 3);
    EXPECT_EQ(m_owner.Count(MCN_SELECT), 0);
}

TEST_F(MonthCalendarTest, ContextMenuGoesToToday)
{
    Select(CDate(10, 3, 2024));
    {
        // Input inside the DeferInput scope is queued instead of handled at once, so the keys are
        // waiting when the menu opens; Down and Return then choose the entry that selects today.
        sim::DeferInput defer;
        sim::Click(Calendar(), CellCentre(CDate(12, 3, 2024)), sim::Button::Right);
        sim::KeyPress(VK_DOWN);
        sim::KeyPress(VK_RETURN);
    }
    sim::RunUntilIdle();
    EXPECT_EQ(m_calendar->GetSelection(), CDate(15, 1, 2025));
    ASSERT_FALSE(m_owner.notices.empty());
    EXPECT_EQ(m_owner.notices.back().code, MCN_SELECT);
    EXPECT_EQ(m_owner.notices.back().date, CDate(15, 1, 2025));

    // Not while the calendar is disabled.
    Select(CDate(10, 3, 2024));
    m_calendar->EnableWindow(FALSE);
    {
        sim::DeferInput defer;
        // Coordinates of -1, -1 are the keyboard form of WM_CONTEXTMENU; while the calendar is
        // disabled, the queued keys change nothing.
        m_calendar->PostMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Calendar()), MAKELPARAM(-1, -1));
        sim::KeyPress(VK_DOWN);
        sim::KeyPress(VK_RETURN);
    }
    sim::RunUntilIdle();
    EXPECT_EQ(m_calendar->GetSelection(), CDate(10, 3, 2024));
}

TEST_F(MonthCalendarTest, YearSpinInTheTitle)
{
    Select(CDate(29, 2, 2024));
    const CMonthCalendarLayout& layout = m_calendar->Layout();
    // The year is the right part of the centred title.
    CPoint year = layout.TitleRect(0).CenterPoint();
    // Scans leftwards from the title's right edge to the first point over the year, then steps two
    // pixels further in, so the click lands inside the year text.
    for (int x = layout.TitleRect(0).right; x > year.x; --x) {
        if (m_calendar->HitTest(CPoint(x, year.y)) == static_cast<UINT>(MCHT_TITLEYEAR)) {
            year.x = x - 2;
            break;
        }
    }
    ASSERT_EQ(m_calendar->HitTest(year), static_cast<UINT>(MCHT_TITLEYEAR));
    // Clicking the year opens an edit control with a spin beside it, holding the year as text.
    sim::Click(Calendar(), year);
    ASSERT_TRUE(m_calendar->IsYearEditOpen());
    CWnd* spin = m_calendar->GetDlgItem(CMonthCalendar::YearSpinId);
    ASSERT_NE(spin, nullptr);
    CString text;
    m_calendar->GetDlgItem(CMonthCalendar::YearEditId)->GetWindowText(text);
    EXPECT_EQ(text, "2024");

    // The spin's upper arrow: one year on.
    CRect arrows;
    spin->GetClientRect(&arrows);
    // A point 2 pixels from the top is on the spin's up arrow; one year on from 29 February 2024
    // clamps to 28 February 2025.
    sim::Click(spin->m_hWnd, CPoint(arrows.CenterPoint().x, 2));
    EXPECT_EQ(m_calendar->GetSelection(), CDate(28, 2, 2025));
    m_calendar->GetDlgItem(CMonthCalendar::YearEditId)->GetWindowText(text);
    EXPECT_EQ(text, "2025");

    // A year typed and Return.
    m_calendar->GetDlgItem(CMonthCalendar::YearEditId)->SetFocus();
    // Control+A selects the old year so typing replaces it. Return closes the edit, keeps day and
    // month, and gives the focus back to the calendar.
    sim::KeyPress('A', sim::Control);
    sim::TypeText("2030\r");
    EXPECT_FALSE(m_calendar->IsYearEditOpen());
    EXPECT_EQ(m_calendar->GetSelection(), CDate(28, 2, 2030));
    EXPECT_EQ(::GetFocus(), Calendar());
}

TEST_F(MonthCalendarTest, ColoursTodayAndFirstDayOfWeek)
{
    // MCM_SETCOLOR returns the colour it replaced; an unknown colour index such as 17 returns -1
    // as a COLORREF.
    EXPECT_EQ(static_cast<COLORREF>(m_calendar->SendMessage(MCM_GETCOLOR, MCSC_TITLEBK)),
              ::GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(static_cast<COLORREF>(m_calendar->SendMessage(MCM_SETCOLOR, MCSC_TITLEBK, RGB(0, 128, 0))),
              ::GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(static_cast<COLORREF>(m_calendar->SendMessage(MCM_GETCOLOR, MCSC_TITLEBK)), RGB(0, 128, 0));
    EXPECT_EQ(m_calendar->SendMessage(MCM_SETCOLOR, 17, 0), static_cast<LRESULT>(static_cast<COLORREF>(-1)));

    SYSTEMTIME today = Time(CDate(3, 3, 2024));
    m_calendar->SendMessage(MCM_SETTODAY, 0, reinterpret_cast<LPARAM>(&today));
    SYSTEMTIME got{};
    m_calendar->SendMessage(MCM_GETTODAY, 0, reinterpret_cast<LPARAM>(&got));
    EXPECT_EQ(CMonthCalendar::DateOf(got), CDate(3, 3, 2024));
    // Set by the owner, today no longer follows the clock.
    CDate::SetAktDatum(CDate(16, 1, 2025));
    sim::AdvanceClock(CMonthCalendar::TodayRefreshInterval);
    EXPECT_EQ(m_calendar->GetToday(), CDate(3, 3, 2024));
    // A null pointer drops the owner's today, and the calendar follows CDate's current date again.
    m_calendar->SendMessage(MCM_SETTODAY, 0, 0);
    EXPECT_EQ(m_calendar->GetToday(), CDate(16, 1, 2025));

    // The answer carries the old first day in the low word, counted from Monday as 0, so 6 is
    // Sunday. Its high word is 0 before the change and 1 after it. WeekdayOfColumn numbers Sunday
    // as 7.
    EXPECT_EQ(m_calendar->SendMessage(MCM_SETFIRSTDAYOFWEEK, 0, 6), MAKELONG(0, 0));
    EXPECT_EQ(m_calendar->SendMessage(MCM_GETFIRSTDAYOFWEEK), MAKELONG(6, 1));
    EXPECT_EQ(m_calendar->Layout().WeekdayOfColumn(0), 7);
    Select(CDate(1, 9, 2024));   // a Sunday: the first cell of its month
    int month = 0;
    int row = 0;
    int column = 0;
    ASSERT_TRUE(m_calendar->Layout().CellOf(CDate(1, 9, 2024), month, row, column));
    EXPECT_EQ(row, 0);
    EXPECT_EQ(column, 0);
}

TEST_F(MonthCalendarTest, TodayRefreshesFromTheClock)
{
    EXPECT_EQ(m_calendar->GetToday(), CDate(15, 1, 2025));
    CDate::SetAktDatum(CDate(16, 1, 2025));
    // After one TodayRefreshInterval of clock time, the calendar reads the changed current date.
    sim::AdvanceClock(CMonthCalendar::TodayRefreshInterval);
    EXPECT_EQ(m_calendar->GetToday(), CDate(16, 1, 2025));
}

TEST_F(MonthCalendarTest, SizeDecidesHowManyMonthsShow)
{
    EXPECT_EQ(m_calendar->Layout().Months(), 1);
    Make(MCS_WEEKNUMBERS, 3);
    EXPECT_EQ(m_calendar->Layout().Months(), 3);
    Select(CDate(10, 5, 2024));
    // Selecting 10 March after 10 May scrolls so that March is the first of the three months.
    Select(CDate(10, 3, 2024));
    // Months already in view do not scroll.
    EXPECT_EQ(m_calendar->Layout().FirstMonth(), CDate(1, 3, 2024));
    Select(CDate(10, 4, 2024));
    EXPECT_EQ(m_calendar->Layout().FirstMonth(), CDate(1, 3, 2024));
    // Neighbouring days show only before the first and after the last month.
    int month = 0;
    int row = 0;
    int column = 0;
    // 30 April is found in block 1, the middle month, and not as a trailing day of March.
    ASSERT_TRUE(m_calendar->Layout().CellOf(CDate(30, 4, 2024), month, row, column));
    EXPECT_EQ(month, 1);
    RECT needed{};
    m_calendar->SendMessage(MCM_GETMINREQRECT, 0, reinterpret_cast<LPARAM>(&needed));
    EXPECT_GT(needed.right, 100);
    EXPECT_GT(m_calendar->SendMessage(MCM_GETMAXTODAYWIDTH), 50);
}

TEST_F(MonthCalendarTest, DrawsTheSelectionTheTodayLineAndToday)
{
    Select(CDate(10, 1, 2025));
    vx::ui::PaintAll();
    const CMonthCalendarLayout& layout = m_calendar->Layout();
    int month = 0;
    int row = 0;
    int column = 0;
    // The selected day is filled with the title colour, corner to corner.
    ASSERT_TRUE(layout.CellOf(CDate(10, 1, 2025), month, row, column));
    CRect selected = layout.CellRect(month, row, column);
    // The probes sit two pixels in from opposite corners, inside any border, and both must show
    // the title colour.
    EXPECT_EQ(vx::ui::ClientPixel(Calendar(), selected.left + 2, selected.top + 2), ::GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_EQ(vx::ui::ClientPixel(Calendar(), selected.right - 3, selected.bottom - 3),
              ::GetSysColor(COLOR_ACTIVECAPTION));
    // Another day is not.
    ASSERT_TRUE(layout.CellOf(CDate(11, 1, 2025), month, row, column));
    CRect other = layout.CellRect(month, row, column);
    EXPECT_EQ(vx::ui::ClientPixel(Calendar(), other.left + 2, other.top + 2), ::GetSysColor(COLOR_WINDOW));
    // Today (15 January) has its frame.
    ASSERT_TRUE(layout.CellOf(CDate(15, 1, 2025), month, row, column));
    CRect today = layout.CellRect(month, row, column);
    // Today's frame is drawn on the cell's left edge in dark red, RGB(192, 0, 0).
    EXPECT_EQ(vx::ui::ClientPixel(Calendar(), today.left, today.CenterPoint().y), RGB(192, 0, 0));
    // The today line: text in the window's text colour.
    const CRect line = layout.TodayRect();
    int dark = 0;
    // A cell's width plus 4 pixels is skipped at the left of the today line, and the remaining
    // pixels in the text colour are counted; more than 40 means text was drawn.
    for (int y = line.top; y < line.bottom; ++y)
        for (int x = line.left + layout.CellRect(0, 0, 0).Width() + 4; x < line.right; ++x)
            dark += vx::ui::ClientPixel(Calendar(), x, y) == ::GetSysColor(COLOR_WINDOWTEXT) ? 1 : 0;
    EXPECT_GT(dark, 40);

    // Without the today line nothing is drawn there.
    Make(MCS_NOTODAY);
    vx::ui::PaintAll();
    EXPECT_TRUE(m_calendar->Layout().TodayRect().IsRectEmpty());
}
}
