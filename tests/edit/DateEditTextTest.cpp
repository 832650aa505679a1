#include <gtest/gtest.h>

#include "edit/DateEditText.h"

// The text rules of the date edits, without a window: what a typed text reads
// as, the range check with correction and the standard form.
namespace
{
using vx::edit::DateTextReading;
using vx::edit::DateTextRules;

DateTextRules Rules(CDate reference = CDate(4, 7, 2025))
{
    DateTextRules rules;
    rules.reference = reference;
    return rules;
}

struct ReadCase
{
    const char* text;
    CDate expected;
};

TEST(DateEditText, ReadsWithPivotCompletionAndLimits)
{
    const ReadCase cases[] = {
        // Two-digit years: up to the pivot 33 the 2000s, above it the 1900s.
        {"4.7.25", CDate(4, 7, 2025)},
        {"4.7.34", CDate(4, 7, 1934)},
        {"4.7.33", CDate(4, 7, 2033)},
        {"4.7.1925", CDate(4, 7, 1925)},
        {"4.7.5", CDate(4, 7, 2005)},
        {"04.07.2025", CDate(4, 7, 2025)},
        // What the user left out comes from the reference date 4 July 2025.
        {"15", CDate(15, 7, 2025)},
        {"15.", CDate(15, 7, 2025)},
        {"15.8", CDate(15, 8, 2025)},
        {"15.8.", CDate(15, 8, 2025)},
        // Any of the four separators.
        {"1/2/2024", CDate(1, 2, 2024)},
        {"1-2-24", CDate(1, 2, 2024)},
        {"1,2,2024", CDate(1, 2, 2024)},
        // Trailing blanks do not count.
        {"1.2.2024   ", CDate(1, 2, 2024)},
    };
    for (const ReadCase& c : cases) {
        const DateTextReading reading = vx::edit::ReadDateText(c.text, Rules());
        EXPECT_EQ(reading.date, c.expected) << c.text;
        EXPECT_FALSE(reading.empty) << c.text;
    }
    EXPECT_TRUE(vx::edit::ReadDateText("   ", Rules()).empty);
    EXPECT_EQ(vx::edit::ReadDateText("", Rules()).date, CDate());
}

TEST(DateEditText, ShortYearsStayInsideTheLimits)
{
    DateTextRules rules = Rules();
    rules.maximum = CDate(31, 12, 2020);
    EXPECT_EQ(vx::edit::ReadDateText("4.7.25", rules).date, CDate(4, 7, 1925));
    EXPECT_EQ(vx::edit::ReadDateText("4.7.20", rules).date, CDate(4, 7, 2020));
    rules = Rules();
    rules.minimum = CDate(1, 1, 1950);
    EXPECT_EQ(vx::edit::ReadDateText("4.7.45", rules).date, CDate(4, 7, 2045));
    EXPECT_EQ(vx::edit::ReadDateText("4.7.55", rules).date, CDate(4, 7, 1955));
}

TEST(DateEditText, BadTextsNeverReadAsAValidDate)
{
    const char* const texts[] = {
        "31.02.2025", "29.02.2025", "31.04.2024", "04.07.0000", "4.7.0025", "0.7.2025", "4.0.2025", "4.13.2025",
        ".", "..", "...", "-/-", ".7.2025", "45", "1.2.3.4", "1..2025", "12 .3.2025", "1.2.20x5",
        "257.1.2025",   // a day that a byte would wrap round to 1
        "1.257.2025",   // likewise a month
        "1.1.67536",    // and a year past 16 bits
        "99999999999999999999.1.2025", "1.1.999999999999999999999",
    };
    for (const char* text : texts) {
        const DateTextReading reading = vx::edit::ReadDateText(text, Rules());
        EXPECT_FALSE(reading.date.IstGueltig()) << text;
        EXPECT_FALSE(reading.empty) << text;
    }
    // A year outside the limits reads as that year; the range check catches it.
    EXPECT_EQ(vx::edit::ReadDateText("1.1.3000", Rules()).date, CDate(1, 1, 3000));
}

TEST(DateEditText, HiddenYearIsTheFixedOne)
{
    DateTextRules rules = Rules();
    rules.showYear = false;
    rules.fixedYear = 2023;
    EXPECT_EQ(vx::edit::ReadDateText("4.7", rules).date, CDate(4, 7, 2023));
    EXPECT_EQ(vx::edit::ReadDateText("15", rules).date, CDate(15, 7, 2023));
    EXPECT_EQ(vx::edit::FormatDateText(CDate(4, 7, 2023), '.', false), "04.07");
}

struct BirthCase
{
    const char* text;
    CDate expected;
    long day;
    long month;
};

TEST(DateEditText, BirthDatesWithUnknownDayOrMonth)
{
    DateTextRules rules = Rules();
    rules.birthDate = true;
    const BirthCase cases[] = {
        {"00.05.1960", CDate(15, 5, 1960), 0, 5},
        {"00.00.1960", CDate(1, 7, 1960), 0, 0},
        {"12.00.1960", CDate(12, 7, 1960), 12, 0},
        {"12.05.1960", CDate(12, 5, 1960), 12, 5},
        // Exactly two digits expand; one does not.
        {"12.05.60", CDate(12, 5, 1960), 12, 5},
        {"12.05.6", CDate(12, 5, 6), 12, 5},
    };
    for (const BirthCase& c : cases) {
        const DateTextReading reading = vx::edit::ReadDateText(c.text, rules);
        EXPECT_EQ(reading.date, c.expected) << c.text;
        EXPECT_EQ(reading.day, c.day) << c.text;
        EXPECT_EQ(reading.month, c.month) << c.text;
    }
    // Outside the years strictly between the limits an unknown part stays unknown.
    rules.minimum = CDate(1, 1, 1960);
    EXPECT_FALSE(vx::edit::ReadDateText("00.00.1960", rules).date.IstGueltig());
}

TEST(DateEditText, ValidationCorrectsIntoTheLimits)
{
    DateTextRules rules = Rules();
    rules.minimum = CDate(1, 1, 2000);
    rules.maximum = CDate(31, 12, 2030);
    struct Case
    {
        CDate in;
        int result;
        CDate corrected;
    } cases[] = {
        {CDate(15, 6, 2020), 1, CDate(15, 6, 2020)},
        {CDate(31, 2, 2025), 0, CDate(4, 7, 2025)},    // invalid: the reference date
        {CDate(31, 12, 1999), 0, CDate(1, 1, 2000)},   // below: the minimum
        {CDate(1, 1, 2031), 0, CDate(31, 12, 2030)},   // above: the maximum
    };
    for (const Case& c : cases) {
        CDate kept = c.in;
        EXPECT_EQ(vx::edit::ValidateDate(kept, rules, false), c.result);
        EXPECT_EQ(kept, c.in);
        CDate corrected = c.in;
        EXPECT_EQ(vx::edit::ValidateDate(corrected, rules, true), c.result);
        EXPECT_EQ(corrected, c.corrected);
    }
    // A reference date outside the limits is no correction: the nearer limit is.
    rules.reference = CDate(4, 7, 2045);
    CDate invalid(31, 2, 2025);
    vx::edit::ValidateDate(invalid, rules, true);
    EXPECT_EQ(invalid, CDate(31, 12, 2030));
}

TEST(DateEditText, StandardForm)
{
    EXPECT_EQ(vx::edit::FormatDateText(CDate(4, 7, 2025), '.', true), "04.07.2025");
    EXPECT_EQ(vx::edit::FormatDateText(CDate(4, 7, 1925), '/', true), "04/07/1925");
    EXPECT_EQ(vx::edit::FormatDateText(CDate(), '.', true), "");
    // Birth dates: 0, and days above 31 or months above 12, show as 00.
    EXPECT_EQ(vx::edit::FormatDateText(CDate(1, 7, 1960), '.', true, 0, 0), "00.00.1960");
    EXPECT_EQ(vx::edit::FormatDateText(CDate(15, 5, 1960), '.', true, 32, 5), "00.05.1960");
    EXPECT_EQ(vx::edit::FormatDateText(CDate(15, 5, 1960), '.', true, 3, 13), "03.00.1960");
}
}
