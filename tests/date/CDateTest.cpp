#include <gtest/gtest.h>

#include <chrono>
#include <cstring>

#include "date/Date.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "tests/date/DateTestSupport.h"


TEST(CDate, PackedValueHoldsDayMonthAndYear)
{
    const CDate date(4, 7, 2025);
    EXPECT_EQ(date.GetPacked(), 0x07E90704u);
    EXPECT_TRUE(date == CDate(0x07E90704L));
    EXPECT_TRUE(IsDate(CDate(0x07E90704L), 4, 7, 2025));

    // The four bytes in memory are the packed value on this host.
    std::uint32_t raw = 0;
    std::memcpy(&raw, &date, sizeof raw);
    EXPECT_EQ(raw, 0x07E90704u);

    // The record pointer addresses the date's own bytes.
    CDate target;
    VX_DATE* bytes = target;
    *bytes = VX_DATE{29, 2, 2024};
    EXPECT_TRUE(IsDate(target, 29, 2, 2024));
    bytes->m_uiJahr = 2028;
    EXPECT_EQ(target.m_uiJahr, 2028);

    const VX_DATE copy = CDate(31, 12, 3000);
    EXPECT_EQ(copy.m_bTag, 31);
    EXPECT_EQ(copy.m_uiJahr, 3000);
    EXPECT_TRUE(CDate() == 0L);
    // Only the low bits of day and month are kept, unchecked.
    EXPECT_TRUE(IsDate(CDate(257, 258, 2025), 1, 2, 2025));
}

TEST(CDate, ComparisonsFollowTheCalendar)
{
    const CDate ordered[] = {CDate(), CDate(1, 1, 1800), CDate(31, 12, 1800), CDate(1, 1, 1801),
                             CDate(30, 1, 2025), CDate(1, 2, 2025), CDate(2, 2, 2025), CDate(31, 12, 3000)};
    const std::size_t count = sizeof ordered / sizeof ordered[0];
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            const CDate& a = ordered[i];
            const CDate& b = ordered[j];
            EXPECT_EQ(a < b, i < j ? 1 : 0) << i << " " << j;
            EXPECT_EQ(a <= b, i <= j ? 1 : 0) << i << " " << j;
            EXPECT_EQ(a > b, i > j ? 1 : 0) << i << " " << j;
            EXPECT_EQ(a >= b, i >= j ? 1 : 0) << i << " " << j;
            EXPECT_EQ(a == b, i == j ? 1 : 0) << i << " " << j;
            EXPECT_EQ(a != b, i != j ? 1 : 0) << i << " " << j;
            // The same through the packed value and through the record.
            EXPECT_EQ(a < static_cast<long>(b.GetPacked()), i < j ? 1 : 0);
            EXPECT_EQ(a == static_cast<VX_DATE>(b), i == j ? 1 : 0);
            EXPECT_EQ(a >= static_cast<VX_DATE>(b), i >= j ? 1 : 0);
        }
    }
    // A long is a packed value, never a day number.
    EXPECT_FALSE(CDate(2, 1, 1800) == 1L);
    EXPECT_TRUE(CDate(2, 1, 1800) == 0x07080102L);
}

TEST(CDate, Validity)
{
    struct Case { int day, month, year, valid; };
    const Case cases[] = {
        {29, 2, 1900, 0}, {29, 2, 2000, 1}, {29, 2, 2024, 1}, {29, 2, 2023, 0},
        {31, 12, 3000, 1}, {1, 1, 3001, 0}, {31, 12, 1799, 0}, {1, 1, 1800, 1},
        {31, 4, 2025, 0}, {30, 4, 2025, 1}, {0, 5, 2025, 0}, {1, 0, 2025, 0}, {1, 13, 2025, 0},
        {0, 0, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDate(c.day, c.month, c.year).IstGueltig(), c.valid) << c.day << "." << c.month << "." << c.year;
}

TEST(CDate, StepsByDays)
{
    CDate empty;
    ++empty; // the empty date counts as day 0
    EXPECT_TRUE(IsDate(empty, 2, 1, 1800));

    CDate date(31, 12, 2024);
    CDate& same = date++;
    EXPECT_EQ(&same, &date);
    EXPECT_TRUE(IsDate(date, 1, 1, 2025));
    --date;
    EXPECT_TRUE(IsDate(date, 31, 12, 2024));
    date--;
    EXPECT_TRUE(IsDate(date, 30, 12, 2024));

    date = CDate(1, 3, 2024);
    date -= 1;
    EXPECT_TRUE(IsDate(date, 29, 2, 2024));
    date += 366;
    EXPECT_TRUE(IsDate(date, 1, 3, 2025));
    date -= -32768; // a step the 16-bit negation could not express
    EXPECT_EQ(date.DatumZuTagen(), CDate(1, 3, 2025).DatumZuTagen() + 32768);
    date += 0;
    EXPECT_EQ(date.DatumZuTagen(), CDate(1, 3, 2025).DatumZuTagen() + 32768);

    // Adding nothing leaves even an invalid date alone.
    CDate invalid(31, 2, 2025);
    invalid += 0;
    EXPECT_TRUE(IsDate(invalid, 31, 2, 2025));

    EXPECT_EQ(CDate(1, 3, 2024) - CDate(1, 2, 2024), 29);
    EXPECT_EQ(CDate(1, 2, 2024) - CDate(1, 3, 2024), -29);

    CDate first(1, 1, 1800);
    --first;
    EXPECT_FALSE(first.IstGueltig());
}

TEST(CDate, AddsMonthsAndYearsSteppingTheDayBack)
{
    struct Case { int day, month, year; short months, years; int toDay, toMonth, toYear; };
    const Case cases[] = {
        {31, 1, 2024, 1, 0, 29, 2, 2024},
        {31, 3, 2023, -1, 0, 28, 2, 2023},
        {15, 1, 2025, -12, 0, 15, 1, 2024},
        {15, 12, 2024, 12, 0, 15, 12, 2025},
        {15, 5, 2025, 0, 0, 15, 5, 2025},
        {15, 1, 2025, -1, 0, 15, 12, 2024},   // month 0 is December before
        {15, 1, 2025, -13, 0, 15, 12, 2023},
        {15, 6, 2025, 7, 0, 15, 1, 2026},
        {15, 6, 2025, 30, 0, 15, 12, 2027},   // a remainder of 0 is December
        {31, 10, 2025, 1, 0, 30, 11, 2025},
        {29, 2, 2024, 0, 1, 28, 2, 2025},
        {29, 2, 2024, 0, 4, 29, 2, 2028},
        {29, 2, 2024, 0, -124, 28, 2, 1900},
        {15, 6, 2025, 0, -225, 15, 6, 1800},
    };
    vx::ScopedMessageBoxRecorder boxes;
    for (const Case& c : cases) {
        CDate date(c.day, c.month, c.year);
        date.AddMonat(c.months);
        date.AddJahr(c.years);
        EXPECT_TRUE(IsDate(date, c.toDay, c.toMonth, c.toYear)) << c.day << "." << c.month << "." << c.year;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(CDate, MonthStepsFarOutKeepTheirDirection)
{
    vx::ScopedMessageBoxRecorder boxes;
    CDate date(15, 12, 2000);
    date.AddMonat(32767);
    EXPECT_EQ(date.m_uiJahr, 2000 + 2731);
    EXPECT_EQ(date.m_bMonat, 7);

    date = CDate(15, 1, 2000);
    date.AddMonat(-32768);
    EXPECT_EQ(date.m_uiJahr, 0); // below the year field: held at 0, never wrapped
    EXPECT_FALSE(date.IstGueltig());

    date = CDate(1, 1, 65000);
    date.AddJahr(30000);
    EXPECT_EQ(date.m_uiJahr, 65535);
}

// Where stepping the day back cannot reach a valid date, the assertion box
// reports it and the date stays invalid with the day stepped back eleven times.
TEST(CDate, UnreachableDatesAreReported)
{
    vx::ScopedMessageBoxRecorder boxes;
    CDate date(15, 6, 3000);
    date.AddJahr(1);
    EXPECT_TRUE(IsDate(date, 4, 6, 3001));
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().caption, "Assertion-Error");
    EXPECT_EQ(boxes.Last().style, MB_ICONHAND);
    EXPECT_EQ(boxes.Last().text.Find("Expression:\t0\n"), 0) << boxes.Last().text.GetString();

    boxes.Clear();
    CDate empty;
    empty.AddMonat(1); // day 0 wraps to 255 and steps back from there
    EXPECT_TRUE(IsDate(empty, 245, 1, 0));
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST(CDate, CalendarQuestions)
{
    EXPECT_EQ(CDate(15, 3, 2025).DiffMonate(CDate(20, 12, 2024)), 3);
    EXPECT_EQ(CDate(20, 12, 2024).DiffMonate(CDate(15, 3, 2025)), -3);
    EXPECT_EQ(CDate(1, 1, 1800).Wochentag(), 3);
    EXPECT_EQ(CDate(4, 7, 2025).Wochentag(), 5);
    EXPECT_EQ(CDate(1, 1, 2025).Jahrestag(), 1);
    EXPECT_EQ(CDate(31, 12, 2024).Jahrestag(), 366);
    EXPECT_EQ(CDate(31, 2, 2024).Jahrestag(), 0);
    EXPECT_EQ(CDate(10, 2, 2024).IstSchaltjahr(), 1);
    EXPECT_EQ(CDate(10, 2, 2024).TageProMonat(), 29);

    CDate date;
    date.TageZuDatum(82882);
    EXPECT_TRUE(IsDate(date, 4, 12, 2026));
    EXPECT_EQ(date.DatumZuTagen(), 82882);
}

TEST(CDate, CalendarWeeks)
{
    struct Case { int day, month, year; short week; };
    const Case cases[] = {
        {1, 1, 2021, 53},  // a Friday: still the last week of 2020
        {31, 12, 2024, 1}, // a Tuesday: already week 1 of 2025
        {28, 12, 2026, 53},
        {1, 1, 1800, 1},
        {31, 12, 3000, 1},
        {4, 7, 2025, 27},
        // Invalid dates have no week.
        {29, 2, 2023, 0},
        {0, 0, 0, 0},
        {1, 1, 3001, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDate(c.day, c.month, c.year).Kalenderwoche(), c.week) << c.day << "." << c.month << "." << c.year;
}

TEST(CDate, FromOleDates)
{
    EXPECT_TRUE(IsDate(CDate(COleDateTime(2025, 7, 4, 13, 30, 0)), 4, 7, 2025));
    // Outside the valid years the fields are still taken as they are.
    EXPECT_TRUE(IsDate(CDate(COleDateTime(1700, 3, 1, 0, 0, 0)), 1, 3, 1700));

    // An invalid value and the zero value give the empty date.
    COleDateTime invalid(2025, 7, 4, 0, 0, 0);
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_TRUE(IsDate(CDate(invalid), 0, 0, 0));
    EXPECT_TRUE(IsDate(CDate(COleDateTime(0.0)), 0, 0, 0));
    COleDateTime null(2025, 7, 4, 0, 0, 0);
    null.SetStatus(COleDateTime::null);
    EXPECT_TRUE(IsDate(CDate(null), 0, 0, 0));
}

TEST(CDate, AssignedOleDatesFallBackTo1800)
{
    CDate date;
    date = COleDateTime(2024, 2, 29, 23, 59, 59);
    EXPECT_TRUE(IsDate(date, 29, 2, 2024));

    // Assignment ignores the status, so only what the value holds counts.
    COleDateTime flagged(2025, 7, 4, 0, 0, 0);
    flagged.SetStatus(COleDateTime::invalid);
    date = flagged;
    EXPECT_TRUE(date.IstGueltig());

    date = COleDateTime(1700, 3, 1, 0, 0, 0);
    EXPECT_EQ(date.GetPacked(), 0x07080101u);
    date = CDate(4, 7, 2025);
    date = COleDateTime(9999, 12, 31, 0, 0, 0);
    EXPECT_EQ(date.GetPacked(), 0x07080101u);
    date = CDate(4, 7, 2025);
    date = COleDateTime(1e12); // far outside what the type can hold
    EXPECT_EQ(date.GetPacked(), 0x07080101u);
}

TEST(CDate, ToOleDates)
{
    using namespace std::chrono;
    const COleDateTime empty = CDate();
    EXPECT_EQ(empty.m_dt, 0.0);
    EXPECT_EQ(empty.GetStatus(), COleDateTime::valid);

    const COleDateTime day = CDate(4, 7, 2025);
    EXPECT_EQ(day.GetStatus(), COleDateTime::valid);
    EXPECT_EQ(day.m_dt, double((sys_days{year{2025} / July / 4} - sys_days{year{1899} / December / 30}).count()));

    const COleDateTime first = CDate(1, 1, 1800);
    EXPECT_EQ(first.m_dt, double((sys_days{year{1800} / January / 1} - sys_days{year{1899} / December / 30}).count()));

    const COleDateTime impossible = CDate(31, 2, 2025);
    EXPECT_EQ(impossible.GetStatus(), COleDateTime::invalid);

    // Valid dates survive the way there and back.
    for (const CDate& date : {CDate(1, 1, 1800), CDate(29, 2, 2000), CDate(31, 12, 3000)})
        EXPECT_EQ(CDate(static_cast<COleDateTime>(date)), date);
}

TEST(VxTime, PackedTimesCompareChronologically)
{
    VX_TIME early;
    early.bStunde = 8;
    early.bMinute = 59;
    VX_TIME late;
    late.bStunde = 9;
    late.bMinute = 0;
    EXPECT_EQ(early.ulZeit, 0x083B0000u);
    EXPECT_LT(early.ulZeit, late.ulZeit);
    EXPECT_EQ(VX_TIME{}.ulZeit, 0u);
}
