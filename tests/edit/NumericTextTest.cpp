/*
 * Checks the helpers behind the edit texts without any window: paste reduction, mask grouping,
 * amount and integer formatting and parsing, and reading and formatting times. The table tests run
 * every row through its helper and stream the input with each expectation, so a failing row names
 * itself. Several checks are round trips: a formatted amount parsed back must equal the original
 * double, and a minute total split into hours and minutes must rebuild the same total.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>

#include "edit/NumericText.h"
#include "edit/TimeText.h"

// The number and time texts of the edits, without a window.
namespace
{
using namespace vx::edit;

TEST(NumericText, PasteReductionTable)
{
    struct Case
    {
        const char* text;
        bool keepDecimals;
        const char* reduced;   // null: refused
    };
    const Case cases[] = {
        {"1.234,56", false, "1234"},   {"1.234,56", true, "1234,56"}, {"-1.234.567", false, "-1234567"},
        {"+12", false, "12"},          {"\t 12 \r\n", true, "12"},    {"1 234,5", true, "1234,5"},
        {"007", false, "7"},           {"-0,00", true, "0,00"},       {",5", true, ",5"},
        {",5", false, "0"},            {"12.34", false, nullptr},     {"1234.567", true, nullptr},
        {".123", true, nullptr},       {"1,2,3", true, nullptr},      {"1.234,5.6", true, nullptr},
        {"-", false, nullptr},         {"1-2", false, nullptr},       {"--1", false, nullptr},
        {"", false, nullptr},          {"12a", false, nullptr},       {"1e5", true, nullptr},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // Here '.' groups thousands and ',' marks decimals. Without keepDecimals the decimal part
        // is dropped, so "1.234,56" gives "1234" and ",5" gives "0".
        const bool accepted = ReducePastedNumber(text, '.', ',', c.keepDecimals);
        ASSERT_EQ(accepted, c.reduced != nullptr) << c.text;
        // A refused text must be left exactly as it was, and an accepted one must equal the
        // reduced form.
        EXPECT_EQ(text, accepted ? c.reduced : c.text) << c.text;
        // Reduction only removes characters, so the text never grows.
        EXPECT_LE(text.size(), std::string(c.text).size()) << c.text;
    }
}

TEST(NumericText, GroupedMaskAndCleaning)
{
    // From "x-12-34,5,a67" only the leading minus and the first comma survive, giving "-1234,567".
    const NumberParts parts = CleanNumber("x-12-34,5,a67", ',', true);
    EXPECT_EQ(parts.Plain(','), "-1234,567");
    EXPECT_EQ(GroupedMask(parts, '.', true, 2), "XX/.XXXXXXXXX");
    EXPECT_EQ(GroupedMask(CleanNumber("1234567", ',', false), '.', true, 0), "X/.XXX/.XXX");
    EXPECT_EQ(GroupedMask(CleanNumber("1234567", ',', false), '.', false, 1), "XXXXXXXX");
    EXPECT_EQ(GroupedMask(CleanNumber("123", ',', false), 'X', true, 0), "XXX");
    EXPECT_EQ(GroupedMask(CleanNumber("1234", ',', false), 'X', true, 0), "X/XXXX");
}

TEST(NumericText, AmountsFormatAndReadBackExactly)
{
    EXPECT_EQ(FormatAmountText(1234.5, 2, ',', false), "1234,50");
    EXPECT_EQ(FormatAmountText(1234.5, 2, ',', true), "1234,5");
    EXPECT_EQ(FormatAmountText(2.0, 2, ',', true), "2");
    // -0.001 rounds to zero and is shown without a sign.
    EXPECT_EQ(FormatAmountText(-0.001, 2, ',', false), "0,00");
    EXPECT_EQ(FormatAmountText(7.5, 0, ',', false), "8");
    // Infinity has no text form and yields an empty string.
    EXPECT_EQ(FormatAmountText(1.0 / 0.0, 2, ',', false), "");
    // 0.1 + 0.2 is not exactly 0.3 as a double, yet it shows as "0,30", and "0,30" then parses to
    // exactly 0.3.
    EXPECT_EQ(FormatAmountText(0.1 + 0.2, 2, ',', false), "0,30");
    EXPECT_EQ(ParseAmountText("0,30", ','), 0.3);
    // The round trip must also hold for magnitudes far beyond 2^53, such as 9.9e90.
    for (const double value : {99999999.99, -99999999.99, 9999999999.99, 0.01, 9.9e90, -9.9e90}) {
        const std::string text = FormatAmountText(value, 2, ',', false);
        EXPECT_EQ(ParseAmountText(text, ','), value) << text;
    }
    EXPECT_EQ(ParseAmountText("", ','), 0.0);
    EXPECT_EQ(ParseAmountText("-", ','), 0.0);
    EXPECT_EQ(ParseAmountText(",5", ','), 0.5);
    // Hundreds of decimals are a tiny number, not an overflow.
    EXPECT_EQ(ParseAmountText("0," + std::string(400, '0') + "1", ','), 0.0);
    // Only the integer part can overflow: 400 nines give HUGE_VAL, while 400 zeros after the comma
    // give 0.
    EXPECT_EQ(ParseAmountText(std::string(400, '9'), ','), HUGE_VAL);
}

TEST(NumericText, IntegersFormatAndSaturate)
{
    // Zeros pad after the sign up to the width, and a width smaller than the digit count cuts
    // nothing.
    EXPECT_EQ(FormatIntegerText(42, 5), "00042");
    EXPECT_EQ(FormatIntegerText(-42, 5), "-00042");
    EXPECT_EQ(FormatIntegerText(123456, 3), "123456");
    EXPECT_EQ(FormatIntegerText(LONG_MIN, -1), std::to_string(LONG_MIN));
    // A width of 100000 is capped, giving a 64-character text.
    EXPECT_EQ(FormatIntegerText(1, 100000).size(), 64u);
    EXPECT_EQ(ParseIntegerText("-123"), -123);
    EXPECT_EQ(ParseIntegerText(std::to_string(LONG_MIN)), LONG_MIN);
    // Out-of-range integer texts saturate at LONG_MAX or LONG_MIN instead of wrapping.
    EXPECT_EQ(ParseIntegerText(std::string(40, '9')), LONG_MAX);
    EXPECT_EQ(ParseIntegerText("-" + std::string(40, '9')), LONG_MIN);
    EXPECT_EQ(ParseIntegerText("-"), 0);
    EXPECT_EQ(IntegerDigits(0UL), 1);
    EXPECT_EQ(IntegerDigits(99999UL), 5);
    // The integer part of 9.9e90 has 91 digits, and -0.5 has the single digit 0.
    EXPECT_EQ(IntegerDigits(9.9e90), 91);
    EXPECT_EQ(IntegerDigits(-0.5), 1);
}

TEST(TimeText, ReadingTable)
{
    struct Case
    {
        const char* text;
        bool duration;
        bool dropZeros;
        int hours;
        int minutes;
    };
    const Case cases[] = {
        {"830", false, false, 8, 30},   {"123", false, false, 12, 3},    {"0830", false, false, 8, 30},
        {"8.15", false, false, 8, 15},  {"8/15", false, false, 8, 15},   {"8,15", false, false, 8, 15},
        {"8:15", false, false, 8, 15},  {"8:15  ", false, false, 8, 15}, {"8", false, false, 8, 0},
        {"12345", false, false, 12, 34}, {"123:45", false, false, 12, 45}, {"123:45", true, false, 123, 45},
        {"100", true, false, 100, 0},   {"-0:30", true, false, 0, -30},  {"-1:30", true, false, -1, 30},
        {"0030", true, true, 30, 0},    {"99999999", true, false, 32767, 0}, {"", false, false, 0, 0},
        {"::", false, false, 0, 0},     {"8.1:5", false, false, 8, 1},   {"-", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        // The last two digits are the minutes, so "830" gives 8:30. "12345" is cut to 12:34. With
        // the duration flag "123:45" keeps 123 hours, where otherwise it gives 12. In "-0:30" the
        // sign moves to the minutes because the hours are 0.
        const TimeParts parts = ReadTimeText(c.text, c.duration, c.dropZeros, ':');
        EXPECT_EQ(parts.hours, c.hours) << c.text;
        EXPECT_EQ(parts.minutes, c.minutes) << c.text;
    }
    // The control's own separator is read as well.
    EXPECT_EQ(ReadTimeText("8h15", false, false, 'h').minutes, 15);
}

TEST(TimeText, MinutesAndStandardForm)
{
    // Minutes carry the sign only when the hours are 0. So -61 splits into -1 and 1, and -59 into
    // 0 and -59.
    for (const long total : {0L, 59L, 60L, 1439L, 1440L, -1L, -59L, -60L, -61L, 32767L * 60 + 59, -32768L * 60}) {
        const TimeParts parts = MinutesToTime(total);
        EXPECT_EQ(TimeToMinutes(parts.hours, parts.minutes), total) << total;
        EXPECT_GE(parts.minutes, parts.hours == 0 ? -59 : 0) << total;
        EXPECT_LE(parts.minutes, 59) << total;
    }
    EXPECT_EQ(FormatTimeText(8, 5, ':', false), "8:05");
    EXPECT_EQ(FormatTimeText(-1, 30, ':', false), "-1:30");
    EXPECT_EQ(FormatTimeText(0, -30, ':', false), "-0:30");
    // With the last argument true, 123 hours are shown as 99.00.
    EXPECT_EQ(FormatTimeText(123, 0, '.', true), "99.00");
}
}
