#include <gtest/gtest.h>

#include <chrono>
#include <climits>

#include "date/Date.h"

namespace
{
using namespace std::chrono;

constexpr sys_days kDayZero = sys_days{year{1800} / January / 1};

VX_DATE Make(int day, int month, int year)
{
    return VX_DATE{static_cast<unsigned char>(day), static_cast<unsigned char>(month),
                   static_cast<unsigned short>(year)};
}

::testing::AssertionResult SameDate(VX_DATE actual, VX_DATE expected)
{
    if (actual.m_bTag == expected.m_bTag && actual.m_bMonat == expected.m_bMonat &&
        actual.m_uiJahr == expected.m_uiJahr)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << int(actual.m_bTag) << "." << int(actual.m_bMonat) << "." << actual.m_uiJahr << " instead of "
           << int(expected.m_bTag) << "." << int(expected.m_bMonat) << "." << expected.m_uiJahr;
}

// The ISO 8601 week by its definition: the week belongs to the year of its
// Thursday and counts from the week holding that year's first Thursday.
int IsoWeekReference(sys_days day)
{
    const weekday wd{day};
    const sys_days thursday = day - days{wd.iso_encoding() - 1} + days{3};
    const year_month_day thursdayDate{thursday};
    const sys_days newYear{thursdayDate.year() / January / 1};
    return static_cast<int>((thursday - newYear).count() / 7 + 1);
}
}

// Every day of the valid range converts both ways, and agrees with the
// standard library's calendar on the date, the weekday and the ISO week.
TEST(DateArithmetic, AgreesWithTheStandardCalendarOnEveryValidDay)
{
    const long lastDay = (sys_days{year{3000} / December / 31} - kDayZero).count();
    ASSERT_EQ(lastDay, 438655);
    for (long n = 0; n <= lastDay; ++n) {
        const sys_days day = kDayZero + days{n};
        const year_month_day ymd{day};
        const VX_DATE expected = Make(static_cast<int>(unsigned(ymd.day())), static_cast<int>(unsigned(ymd.month())),
                                      static_cast<int>(ymd.year()));
        const VX_DATE date = TageZuDatum(n);
        ASSERT_TRUE(SameDate(date, expected)) << "day number " << n;
        ASSERT_EQ(DatumZuTagen(date), n);

        const CDate cdate(date);
        ASSERT_TRUE(cdate.IstGueltig()) << "day number " << n;
        ASSERT_EQ(cdate.Wochentag(), static_cast<short>(weekday{day}.iso_encoding())) << "day number " << n;
        ASSERT_EQ(cdate.Kalenderwoche(), IsoWeekReference(day)) << "day number " << n;
        ASSERT_EQ(cdate.Jahrestag(), (day - sys_days{ymd.year() / January / 1}).count() + 1);
    }
}

TEST(DateArithmetic, DayNumbersOfKnownDates)
{
    struct Case { VX_DATE date; long dayNumber; };
    const Case cases[] = {
        {Make(1, 1, 1800), 0},
        {Make(2, 1, 1800), 1},
        {Make(31, 12, 3000), 438655},
        {Make(4, 12, 2026), 82882},
        {Make(1, 3, 1900), 36583},      // 1900 has no 29 February
        // Absent or too early dates all count as 0.
        {Make(0, 0, 0), 0},
        {Make(15, 6, 0), 0},
        {Make(15, 0, 2000), 0},
        {Make(31, 12, 1799), 0},
        {Make(1, 1, 1), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatumZuTagen(c.date), c.dayNumber)
            << int(c.date.m_bTag) << "." << int(c.date.m_bMonat) << "." << c.date.m_uiJahr;
}

// The day is counted, not checked: it runs over into the neighbouring months,
// and months past December run on with 31 days each.
TEST(DateArithmetic, UncheckedDaysAndMonthsRunOn)
{
    EXPECT_EQ(DatumZuTagen(Make(0, 3, 2024)), DatumZuTagen(Make(29, 2, 2024)));
    EXPECT_EQ(DatumZuTagen(Make(0, 1, 1800)), -1);
    EXPECT_EQ(DatumZuTagen(Make(32, 1, 2025)), DatumZuTagen(Make(1, 2, 2025)));
    EXPECT_EQ(DatumZuTagen(Make(255, 1, 2025)), DatumZuTagen(Make(1, 1, 2025)) + 254);
    EXPECT_EQ(DatumZuTagen(Make(1, 13, 2024)), DatumZuTagen(Make(1, 1, 2025)));
    EXPECT_EQ(DatumZuTagen(Make(1, 14, 2024)), DatumZuTagen(Make(1, 1, 2025)) + 31);
    EXPECT_EQ(DatumZuTagen(Make(1, 255, 65535)), DatumZuTagen(Make(1, 13, 65535)) + 31L * 242);
}

TEST(DateArithmetic, DayNumbersOutsideTheValidRangeGiveInvalidDates)
{
    EXPECT_TRUE(SameDate(TageZuDatum(438656), Make(1, 1, 3001)));
    EXPECT_FALSE(CDate(TageZuDatum(438656)).IstGueltig());
    // Far beyond the 16-bit year the date saturates instead of wrapping round.
    EXPECT_TRUE(SameDate(TageZuDatum(LONG_MAX), Make(31, 12, 65535)));
    EXPECT_TRUE(SameDate(TageZuDatum(INT_MAX), Make(31, 12, 65535)));
    const long lastDay = DatumZuTagen(Make(31, 12, 65535));
    EXPECT_TRUE(SameDate(TageZuDatum(lastDay), Make(31, 12, 65535)));
    EXPECT_TRUE(SameDate(TageZuDatum(lastDay - 1), Make(30, 12, 65535)));

    // Every negative number lands on day 0 of January 1800; none wraps round
    // into a valid day of that month.
    for (long n : {-1L, -2L, -255L, -256L, -257L, long(INT_MIN), LONG_MIN}) {
        EXPECT_TRUE(SameDate(TageZuDatum(n), Make(0, 1, 1800))) << n;
        EXPECT_FALSE(CDate(TageZuDatum(n)).IstGueltig()) << n;
    }
}

TEST(DateArithmetic, DiffDatumCountsFromTheSecondToTheFirst)
{
    EXPECT_EQ(DiffDatum(Make(1, 3, 2024), Make(1, 2, 2024)), 29);
    EXPECT_EQ(DiffDatum(Make(1, 2, 2024), Make(1, 3, 2024)), -29);
    EXPECT_EQ(DiffDatum(Make(31, 12, 3000), Make(1, 1, 1800)), 438655);
}

TEST(DateArithmetic, LeapYearsAndMonthLengths)
{
    struct Case { unsigned short year; int leap; };
    for (const Case c : {Case{1800, 0}, Case{1900, 0}, Case{2000, 1}, Case{2023, 0}, Case{2024, 1},
                         Case{2100, 0}, Case{2400, 1}, Case{3000, 0}})
        EXPECT_EQ(IstSchaltjahr(c.year), c.leap) << c.year;

    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(TageProMonat(2023, static_cast<unsigned char>(month)), lengths[month - 1]) << month;
    EXPECT_EQ(TageProMonat(2024, 2), 29);
    EXPECT_EQ(TageProMonat(1900, 2), 28);
    EXPECT_EQ(TageProMonat(2000, 2), 29);
    EXPECT_EQ(TageProMonat(2024, 0), 31);
    EXPECT_EQ(TageProMonat(2024, 13), 31);
    EXPECT_EQ(TageProMonat(2024, 255), 31);
}
