/*
 * Tests GetNameOfDay and GetNameOfMonth. Days 1 to 7 run from Monday to Sunday and months from 1
 * to 12, with umlauts in code page 1252. A recorder catches message boxes so that each case can
 * check whether an out-of-range number is reported or answered quietly.
 */
#include <gtest/gtest.h>

#include "date/Date.h"
#include "platform/sys/MessageBox.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"

TEST(DateNames, DayNames)
{
    const char* const longNames[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    const char* const shortNames[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    vx::ScopedMessageBoxRecorder boxes;
    for (short day = 1; day <= 7; ++day) {
        EXPECT_EQ(GetNameOfDay(day, 0), longNames[day - 1]);
        EXPECT_EQ(GetNameOfDay(day, 1), shortNames[day - 1]);
        // Any non-zero flag picks the short name, so 42 acts the same as 1.
        EXPECT_EQ(GetNameOfDay(day, 42), shortNames[day - 1]);
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST(DateNames, DaysOutsideTheWeekAreReported)
{
    vx::ScopedMessageBoxRecorder boxes;
    for (short day : {0, 8, -1}) {
        boxes.Clear();
        // Days outside 1 to 7 give an empty string and raise one assertion box whose expression is
        // 0.
        EXPECT_EQ(GetNameOfDay(day, 0), "") << day;
        ASSERT_EQ(boxes.Count(), 1u) << day;
        EXPECT_EQ(boxes.Last().caption, "Assertion-Error");
        EXPECT_EQ(boxes.Last().text.Find("Expression:\t0\n"), 0);
    }
}

TEST(DateNames, MonthNamesInCodePage1252)
{
    const char* const longNames[] = {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli",
                                     "August", "September", "Oktober", "November", "Dezember"};
    const char* const shortNames[] = {"Jan", "Feb", "M\xE4r", "Apr", "Mai", "Jun",
                                      "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
    for (short month = 1; month <= 12; ++month) {
        EXPECT_EQ(GetNameOfMonth(month, 0, 0), longNames[month - 1]);
        EXPECT_EQ(GetNameOfMonth(month, 1, 0), shortNames[month - 1]);
    }
}

TEST(DateNames, VariantForJanuaryAndMonthsOutsideTheYear)
{
    // Variant 151 changes both January names; 150 and 1 leave the standard ones.
    EXPECT_EQ(GetNameOfMonth(1, 0, 151), "J\xE4nner");
    EXPECT_EQ(GetNameOfMonth(1, 1, 151), "J\xE4n");
    EXPECT_EQ(GetNameOfMonth(2, 0, 151), "Februar"); // the variant changes January only
    EXPECT_EQ(GetNameOfMonth(1, 0, 150), "Januar");
    EXPECT_EQ(GetNameOfMonth(1, 1, 1), "Jan");

    vx::ScopedMessageBoxRecorder boxes;
    for (short month : {0, 13, -1, 255}) {
        // Months outside 1 to 12 give --- in every form and variant, with no assertion box, unlike
        // days.
        EXPECT_EQ(GetNameOfMonth(month, 0, 0), "---") << month;
        EXPECT_EQ(GetNameOfMonth(month, 1, 151), "---") << month;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}
