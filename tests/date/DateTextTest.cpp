/*
 * Tests CDate's conversion to and from text. The cases cover the fixed String forms chosen by a
 * flags value and the plain numbers DateDMYToString writes for a tagDATEFORMAT. They also cover
 * DateFromString, which reads three numbers in the format's order, expands two-digit years against
 * a pivot and a highest year, and returns whether the result is valid. Buffers are filled with
 * 0x7F first, so any byte the code leaves unwritten can be seen.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "date/Date.h"
#include "tests/date/DateTestSupport.h"

namespace
{
// The fill makes every byte String leaves alone non-zero, so the text only ends where String
// itself writes a terminator.
std::string Text(const CDate& date, short flags)
{
    char buffer[32];
    std::memset(buffer, 0x7F, sizeof buffer);
    date.String(buffer, flags);
    return buffer;
}

// A non-zero fullYear stops DateFromString from moving two-digit years into a century, as the
// expansion test below shows.
tagDATEFORMAT Format(char separator, int order, int fullYear = 0)
{
    tagDATEFORMAT format;
    format.bFullYear = fullYear;
    format.cSeparator = separator;
    format.nOrder = order;
    return format;
}
}

// In these cases flags 0 and 4 give numbers with a two- or four-digit year, 1 and 5 the full month
// name, and 2, 3 and 6 the short one. A month outside 1 to 12 prints "---" in place of the name,
// and the empty date prints zeros.
TEST(DateText, StringForms)
{
    const CDate date(4, 7, 2025);
    EXPECT_EQ(Text(date, 0), "04.07.25");
    EXPECT_EQ(Text(date, 4), "04.07.2025");
    EXPECT_EQ(Text(date, 5), "04. Juli 2025");
    EXPECT_EQ(Text(date, 6), "04. Jul 2025");
    EXPECT_EQ(Text(date, 1), "04. Juli 25");
    EXPECT_EQ(Text(date, 3), "04. Jul 25");
    EXPECT_EQ(Text(CDate(5, 3, 2005), 2), "05. M\xE4r 05");
    EXPECT_EQ(Text(CDate(30, 9, 2025), 5), "30. September 2025");
    EXPECT_EQ(Text(CDate(1, 1, 1800), 4), "01.01.1800");
    EXPECT_EQ(Text(CDate(), 0), "00.00.00");
    EXPECT_EQ(Text(CDate(1, 13, 2025), 5), "01. --- 2025");
}

TEST(DateText, StringNeverRunsPastItsBuffer)
{
    CDate(4, 7, 2025).String(nullptr, 4); // nothing happens

    // An invalid date with the widest fields is cut at the 19 characters callers provide.
    const CDate widest(255, 9, 65535);
    char buffer[32];
    std::memset(buffer, 0x7F, sizeof buffer);
    widest.String(buffer, 5);
    // 18 characters plus the terminator fill the 19 bytes, so every byte from index 19 on must
    // still hold the fill.
    EXPECT_EQ(std::strlen(buffer), 18u);
    for (std::size_t i = 19; i < sizeof buffer; ++i)
        EXPECT_EQ(buffer[i], 0x7F) << i;

    // The sized form cuts to the size it is given.
    std::memset(buffer, 0x7F, sizeof buffer);
    // With size 6, five characters and the terminator fit, so "04.07.2025" is cut to "04.07" and
    // byte 6 stays untouched; size 0 writes nothing at all.
    CDate(4, 7, 2025).String(buffer, 6, 4);
    EXPECT_STREQ(buffer, "04.07");
    EXPECT_EQ(buffer[6], 0x7F);
    CDate(4, 7, 2025).String(buffer, std::size_t{0}, 4);
    EXPECT_EQ(buffer[6], 0x7F);
}

// Orders 101, 102 and 103 put day, month or year first, joined by the separator and without
// leading zeros; any other order, here 0 and 999, falls back to day-month-year. A null format
// gives an empty string.
TEST(DateText, PlainNumbersInTheFormatsOrder)
{
    const CDate date(4, 7, 2025);
    struct Case { char separator; int order; const char* text; };
    const Case cases[] = {
        {'.', 101, "4.7.2025"}, {'/', 102, "7/4/2025"}, {'-', 103, "2025-7-4"}, {'.', 0, "4.7.2025"},
        {'.', 999, "4.7.2025"},
    };
    for (const Case& c : cases) {
        tagDATEFORMAT format = Format(c.separator, c.order);
        EXPECT_EQ(date.DateDMYToString(&format), c.text) << c.order;
    }
    EXPECT_EQ(CDate(31, 12, 3000).DateDMYToString(nullptr), "");
}

TEST(DateText, ReadsDatesWithTwoDigitYearsExpanded)
{
    struct Case { const char* text; int result; int day, month, year; };
    const Case cases[] = {
        {"1.2.33", 1, 1, 2, 2033},
        {"1.2.34", 1, 1, 2, 1934},
        {"1.2.00", 1, 1, 2, 2000},
        {"1.2.99", 1, 1, 2, 1999},
        {"1.2.1999", 1, 1, 2, 1999},
        {"1.2.100", 0, 1, 2, 100},
        {"31.2.2025", 0, 31, 2, 2025},  // read as written, then found invalid
        {" 7. 3. 2025", 1, 7, 3, 2025}, // blanks before a number are skipped
        {"+7.3.2025x", 1, 7, 3, 2025},  // reading stops at the first non-digit
        {"a.b.c", 0, 0, 0, 2000},       // no digits read as 0, a 0 year expands
        {"1.2.3.4", 1, 1, 2, 2003},     // the third part is everything after
        // Numbers past their field make the date invalid instead of wrapping.
        {"257.1.2025", 0, 0, 1, 2025},
        {"1.258.2025", 0, 1, 0, 2025},
        {"1.1.67536", 0, 1, 1, 0},
        {"1.1.99999999999999999999", 0, 1, 1, 0},
        {"-1.1.2025", 0, 0, 1, 2025},
        {"1.1.-1", 0, 1, 1, 0},          // a negative year is never moved into a century
    };
    for (const Case& c : cases) {
        // Each case starts from 9.9.2009, so the checks prove every field is overwritten even when
        // the result is 0.
        CDate date(9, 9, 2009);
        tagDATEFORMAT format = Format('.', 101);
        // With pivot 33 and highest year 2999, years 00 to 33 go to the 2000s and 34 to 99 to the
        // 1900s: "1.2.33" gives 2033 and "1.2.34" gives 1934. A year written with three or four
        // digits is kept as written.
        EXPECT_EQ(date.DateFromString(c.text, &format, 33, 2999), c.result) << c.text;
        EXPECT_EQ(date.m_bTag, c.day) << c.text;
        EXPECT_EQ(date.m_bMonat, c.month) << c.text;
        EXPECT_EQ(date.m_uiJahr, c.year) << c.text;
    }
}

TEST(DateText, ExpansionHonoursTheHighestYearAndTheFullYearFlag)
{
    CDate date;
    tagDATEFORMAT format = Format('.', 101);
    EXPECT_EQ(date.DateFromString("1.2.33", &format, 33, 2030), 1);
    EXPECT_EQ(date.m_uiJahr, 1933); // 2033 would pass the highest year

    // With bFullYear set, "33" stays the year 33 and the date is reported invalid.
    tagDATEFORMAT asWritten = Format('.', 101, 1);
    EXPECT_EQ(date.DateFromString("1.2.33", &asWritten, 33, 2999), 0);
    EXPECT_EQ(date.m_uiJahr, 33);
}

TEST(DateText, OrdersOfTheNumbers)
{
    CDate date;
    tagDATEFORMAT mdy = Format('/', 102);
    EXPECT_EQ(date.DateFromString("7/4/2025", &mdy, 33, 2999), 1);
    EXPECT_EQ(date, CDate(4, 7, 2025));
    tagDATEFORMAT ymd = Format('-', 103);
    EXPECT_EQ(date.DateFromString("2023-12-31", &ymd, 33, 2999), 1);
    EXPECT_EQ(date, CDate(31, 12, 2023));

    // An unknown order reads nothing and reports the date as it stands.
    tagDATEFORMAT unknown = Format('.', 104);
    EXPECT_EQ(date.DateFromString("1.2.2025", &unknown, 33, 2999), 1);
    EXPECT_EQ(date, CDate(31, 12, 2023));
    // 31.2.2025 is no date, so the same unknown order returns 0 here.
    CDate invalid(31, 2, 2025);
    EXPECT_EQ(invalid.DateFromString("1.2.2025", &unknown, 33, 2999), 0);
}

TEST(DateText, TextsThatAreNotThreeNumbersLeaveTheDate)
{
    const char* const texts[] = {".2.2025", "1.2.", "1-2-2025", "1..2025", "", ".", "1.", "12", "1.2"};
    // Each text lacks one of the three numbers between separators, uses another separator, or is
    // empty; every one returns 0 and leaves the date as it was.
    for (const char* text : texts) {
        CDate date(9, 9, 2009);
        tagDATEFORMAT format = Format('.', 101);
        EXPECT_EQ(date.DateFromString(text, &format, 33, 2999), 0) << text;
        EXPECT_EQ(date, CDate(9, 9, 2009)) << text;
    }
    CDate date(9, 9, 2009);
    // A null format and a NUL separator are refused the same way, without touching the date.
    EXPECT_EQ(date.DateFromString("1.2.2025", nullptr, 33, 2999), 0);
    EXPECT_EQ(date, CDate(9, 9, 2009));
    tagDATEFORMAT nulSeparator = Format('\0', 101);
    EXPECT_EQ(date.DateFromString("1.2.2025", &nulSeparator, 33, 2999), 0);
    EXPECT_EQ(date, CDate(9, 9, 2009));
}

// What a date writes, it reads back, in every order.
TEST(DateText, PlainNumbersRoundTrip)
{
    const CDate dates[] = {CDate(1, 1, 1800), CDate(29, 2, 2024), CDate(31, 12, 3000), CDate(4, 7, 2025)};
    for (int order : {101, 102, 103}) {
        for (const CDate& original : dates) {
            // With bFullYear set, the four-digit years come back unchanged, including 3000, which
            // lies past the highest year 2999 passed here.
            tagDATEFORMAT format = Format('.', order, 1);
            CDate read;
            // The text DateDMYToString writes goes straight into DateFromString with the same
            // format.
            EXPECT_EQ(read.DateFromString(original.DateDMYToString(&format), &format, 33, 2999), 1);
            EXPECT_EQ(read, original) << order;
        }
    }
}
