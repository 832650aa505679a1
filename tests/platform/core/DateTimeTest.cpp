/*
 * Tests the date and time classes against a fixed German time zone. It covers conversion between
 * calendar fields and the day-count value, field getters and invalid input, spans and arithmetic,
 * German formatting, parsing, and reading the current time through a controllable host clock. The
 * fixture sets a POSIX TZ rule and calls tzset before each test, so local-time results do not
 * depend on the machine. TearDown releases the host clock, which one test freezes and advances.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "platform/core/CInvalidArgException.h"
#include "platform/core/COleDateTime.h"
#include "platform/core/CTime.h"
#include "platform/core/SystemTime.h"
#include "platform/sys/HostClock.h"

namespace
{
// German local time without depending on the zone database.
class DateTimeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The rule is one hour ahead of UTC, with summer time from the last Sunday in March until
        // 03:00 on the last Sunday in October. tzset must follow setenv so the C library reads the
        // new TZ.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    // Release runs after every test, whether or not that test touched the clock.
    void TearDown() override { vx::HostClock::Release(); }
};

TEST_F(DateTimeTest, DayCountsMatchTheAutomationCalendar)
{
    struct Case { int year, month, day, hour, minute, second; double value; };
    // Day 0 is 1899-12-30, and the fraction is the time of day. Counting to 1900-03-01 gives two
    // December days, 31 for January and 28 for February, which is 61. For 1899-12-29 06:00, day -1
    // plus a quarter day moves away from zero and gives -1.25.
    const Case cases[] = {
        {1899, 12, 30, 0, 0, 0, 0.0},
        {1899, 12, 31, 0, 0, 0, 1.0},
        {1900, 1, 1, 0, 0, 0, 2.0},
        {1900, 3, 1, 0, 0, 0, 61.0},            // 1900 was no leap year
        {2000, 1, 1, 12, 0, 0, 36526.5},
        {1899, 12, 29, 6, 0, 0, -1.25},          // before day 0 the time still counts forward
        {100, 1, 1, 0, 0, 0, -657434.0},
        {9999, 12, 31, 0, 0, 0, 2958465.0},
    };
    for (const auto& c : cases) {
        COleDateTime value(c.year, c.month, c.day, c.hour, c.minute, c.second);
        ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << c.year;
        EXPECT_DOUBLE_EQ(value.m_dt, c.value) << c.year << "-" << c.month << "-" << c.day;
        // Building from the stored double and reading the fields back checks the reverse
        // conversion for the same cases.
        const COleDateTime back(c.value);
        EXPECT_EQ(back.GetYear(), c.year);
        EXPECT_EQ(back.GetMonth(), c.month);
        EXPECT_EQ(back.GetDay(), c.day);
        EXPECT_EQ(back.GetHour(), c.hour);
    }
}

TEST_F(DateTimeTest, FieldsWeekdaysAndInvalidValues)
{
    const COleDateTime value(2024, 2, 29, 23, 59, 58);
    EXPECT_EQ(value.GetDayOfWeek(), 5);    // Thursday; 1 is Sunday
    // 2024 is a leap year, so February 29 is day 31 + 29 = 60.
    EXPECT_EQ(value.GetDayOfYear(), 60);
    EXPECT_EQ(value.GetMinute(), 59);
    EXPECT_EQ(value.GetSecond(), 58);
    EXPECT_EQ(COleDateTime(2024, 3, 3, 0, 0, 0).GetDayOfWeek(), 1);

    COleDateTime broken;
    // SetDate returns nonzero for an impossible date and marks the object invalid; the getters
    // then return -1.
    EXPECT_EQ(broken.SetDate(2023, 2, 29), 1);
    EXPECT_EQ(broken.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(broken.GetYear(), -1);
    EXPECT_EQ(broken.GetDayOfWeek(), -1);
    // The valid cases above reach from year 100 to 9999. Years 99 and 10000 fall outside, as do
    // 3e6 beyond the 9999-12-31 value and NaN.
    EXPECT_EQ(COleDateTime(99, 12, 31, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(10000, 1, 1, 0, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 1, 1, 24, 0, 0).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(3e6).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(std::nan("")).GetStatus(), COleDateTime::invalid);
    // SetTime returns 0 on success and leaves only a time fraction, so 13:30 is 13.5/24 on day 0
    // even though the object was invalid before.
    EXPECT_EQ(broken.SetTime(13, 30, 0), 0);
    EXPECT_DOUBLE_EQ(broken.m_dt, 13.5 / 24.0);
}

TEST_F(DateTimeTest, SpansAndComparisonsWorkAcrossDayZero)
{
    const COleDateTime before(1899, 12, 29, 6, 0, 0);    // -1.25
    const COleDateTime later(1899, 12, 29, 12, 0, 0);    // -1.5, yet six hours later
    EXPECT_LT(before, later);
    // The stored values are -1.25 and -1.5, yet subtraction measures six real hours forward.
    EXPECT_NEAR((later - before).GetTotalHours(), 6.0, 1e-9);
    // One day and 18 hours after 1899-12-29 06:00 is 1899-12-31 00:00, which crosses day 0 and
    // lands on value 1.0.
    const COleDateTime next = before + COleDateTimeSpan(1, 18, 0, 0);
    EXPECT_EQ(next.GetDay(), 31);
    EXPECT_EQ(next.GetHour(), 0);
    EXPECT_DOUBLE_EQ(next.m_dt, 1.0);

    const COleDateTimeSpan span(2, 3, 4, 5);
    EXPECT_EQ(span.GetDays(), 2);
    EXPECT_EQ(span.GetHours(), 3);
    EXPECT_EQ(span.GetMinutes(), 4);
    EXPECT_EQ(span.GetSeconds(), 5);
    EXPECT_EQ(span.Format("%D Tage %H:%M:%S"), "2 Tage 03:04:05");

    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ((invalid + span).GetStatus(), COleDateTime::invalid);
    // Adding one day to 9999-12-31 leaves the valid range, so the result is invalid rather than
    // wrapping.
    EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(COleDateTime(2024, 1, 1, 0, 0, 0), COleDateTime(2024, 1, 1, 0, 0, 0));
}

TEST_F(DateTimeTest, FormatUsesGermanNames)
{
    const COleDateTime value(2024, 3, 5, 7, 8, 9);
    EXPECT_EQ(value.Format("%d.%m.%Y %H:%M:%S"), "05.03.2024 07:08:09");
    // %#d drops the leading zero. %j gives day 65 (31 + 29 + 5), and an unknown code such as %q is
    // copied through unchanged.
    EXPECT_EQ(value.Format("%A, %#d. %B %y"), "Dienstag, 5. M\xE4rz 24");
    EXPECT_EQ(value.Format("%j|%a|%b|%%|%q"), "065|Di|M\xE4r|%|%q");
    // Without a format string, the time part is dropped at midnight and the date part is dropped
    // when the day is 0, as the next two checks show. A null status gives an empty string.
    EXPECT_EQ(value.Format(), "05.03.2024 07:08:09");
    EXPECT_EQ(COleDateTime(2024, 3, 5, 0, 0, 0).Format(), "05.03.2024");
    COleDateTime time;
    time.SetTime(7, 8, 9);
    EXPECT_EQ(time.Format(), "07:08:09");
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ(null.Format(), "");
}

TEST_F(DateTimeTest, ParseDateTimeAcceptsGermanAndIsoForms)
{
    struct Case { const char* text; bool ok; int year, month, day, hour, minute, second; };
    // Two-digit years 24 and 95 resolve to 2024 and 1995. Text with only a time falls on day 0,
    // 1899-12-30.
    const Case cases[] = {
        {"05.03.2024", true, 2024, 3, 5, 0, 0, 0},
        {" 5.3.2024 7:08 ", true, 2024, 3, 5, 7, 8, 0},
        {"05.03.2024 07:08:09", true, 2024, 3, 5, 7, 8, 9},
        {"2024-03-05", true, 2024, 3, 5, 0, 0, 0},
        {"2024-03-05T07:08:09", true, 2024, 3, 5, 7, 8, 9},
        {"05.03.24", true, 2024, 3, 5, 0, 0, 0},
        {"05.03.95", true, 1995, 3, 5, 0, 0, 0},
        {"13:45", true, 1899, 12, 30, 13, 45, 0},
        {"31.02.2024", false, 0, 0, 0, 0, 0, 0},
        {"05.03.2024 25:00", false, 0, 0, 0, 0, 0, 0},
        {"05.03.2024x", false, 0, 0, 0, 0, 0, 0},
        {"gestern", false, 0, 0, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        // Each case starts from a valid date, so the invalid status after a failed parse comes
        // from ParseDateTime itself.
        COleDateTime value(2000, 1, 1, 0, 0, 0);
        EXPECT_EQ(value.ParseDateTime(c.text), c.ok) << c.text;
        if (!c.ok) {
            EXPECT_EQ(value.GetStatus(), COleDateTime::invalid) << c.text;
            continue;
        }
        EXPECT_EQ(value.GetYear(), c.year) << c.text;
        EXPECT_EQ(value.GetMonth(), c.month) << c.text;
        EXPECT_EQ(value.GetDay(), c.day) << c.text;
        EXPECT_EQ(value.GetHour(), c.hour) << c.text;
        EXPECT_EQ(value.GetMinute(), c.minute) << c.text;
        EXPECT_EQ(value.GetSecond(), c.second) << c.text;
    }
    COleDateTime dateOnly;
    // VarDateValueOnly discards the parsed time, leaving the hour at 0.
    EXPECT_TRUE(dateOnly.ParseDateTime("05.03.2024 07:08", COleDateTime::VarDateValueOnly));
    EXPECT_EQ(dateOnly.GetHour(), 0);
    EXPECT_FALSE(dateOnly.ParseDateTime(nullptr));
}

TEST_F(DateTimeTest, NowComesFromTheHostClockInLocalTime)
{
    // 2024-07-01 10:30:15.250 UTC is 12:30:15 in German summer time.
    vx::HostClock::Freeze(1719829815250LL);
    // Freeze takes milliseconds since the epoch. CTime keeps whole seconds, 1719829815, so the 250
    // ms show up only in the SYSTEMTIME fields.
    const COleDateTime now = COleDateTime::GetCurrentTime();
    EXPECT_EQ(now.Format("%Y-%m-%d %H:%M:%S"), "2024-07-01 12:30:15");
    const CTime time = CTime::GetCurrentTime();
    EXPECT_EQ(time.GetTime(), 1719829815LL);
    EXPECT_EQ(time.GetHour(), 12);
    // CTime counts Sunday as 1, while SYSTEMTIME counts Sunday as 0, so the same Monday reads 2
    // here and 1 below.
    EXPECT_EQ(time.GetDayOfWeek(), 2);   // Monday
    SYSTEMTIME local{};
    GetLocalTime(&local);
    EXPECT_EQ(local.wHour, 12);
    EXPECT_EQ(local.wMilliseconds, 250);
    EXPECT_EQ(local.wDayOfWeek, 1);
    SYSTEMTIME utc{};
    GetSystemTime(&utc);
    EXPECT_EQ(utc.wHour, 10);
    GetLocalTime(nullptr);

    // Advances the frozen clock by 3,600,000 ms, one hour, taking local time from 12 to 13.
    vx::HostClock::Advance(3600 * 1000);
    EXPECT_EQ(COleDateTime::GetCurrentTime().GetHour(), 13);
}

TEST_F(DateTimeTest, CTimeBuildsFromLocalFieldsAndRejectsBadOnes)
{
    const CTime winter(2024, 1, 15, 12, 0, 0);
    // In January the zone is UTC+1, so 12:00 local is 11:00 UTC.
    EXPECT_EQ(winter.GetTime(), 1705316400LL);      // 11:00 UTC
    EXPECT_EQ(winter.FormatGmt("%H:%M"), "11:00");
    EXPECT_EQ(winter.Format("%d.%m.%Y %H:%M"), "15.01.2024 12:00");
    const CTime later = winter + CTimeSpan(1, 2, 3, 4);
    // A span of 1 day, 2 h, 3 min and 4 s is 86400 + 7200 + 180 + 4 = 93784 seconds. GetHours
    // reports only the hour component, 2.
    EXPECT_EQ((later - winter).GetTotalSeconds(), 93784);
    EXPECT_EQ((later - winter).GetHours(), 2);
    EXPECT_LT(winter, later);
    SYSTEMTIME fields{};
    EXPECT_TRUE(later.GetAsSystemTime(fields));
    EXPECT_EQ(fields.wDay, 16);
    EXPECT_EQ(fields.wHour, 14);

    for (const int month : {0, 13}) {
        try {
            // Months 0 and 13 must throw from the constructor; ADD_FAILURE is reached only if
            // construction succeeds.
            CTime bad(2024, month, 1, 0, 0, 0);
            ADD_FAILURE() << "month " << month << " accepted";
        } catch (CInvalidArgException* e) {
            e->Delete();
        }
    }
}
}
