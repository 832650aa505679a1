#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "platform/core/CString.h"
#include "platform/core/NumberText.h"

// Number texts never follow the process locale. The suite also runs with a
// German LC_ALL (decimal comma), where a C library call that follows the
// locale would write and read "1,5" instead of "1.5".
namespace
{
TEST(NumberText, FormatFixedWritesAPoint)
{
    const struct
    {
        double value;
        int decimals;
        const char* text;
    } cases[] = {
        {1234.5, 2, "1234.50"},
        {-0.5, 2, "-0.50"},
        {0.0, 0, "0"},
        {2.675, 2, "2.67"},     // the double below 2.675 rounds down, as printf does
        {1e21, 1, "1000000000000000000000.0"},
        {0.125, 20, "0.12500000000000000"},  // decimals capped at 17
        {3.7, -1, "4"},
        {std::numeric_limits<double>::infinity(), 2, "inf"},
        {-std::numeric_limits<double>::infinity(), 2, "-inf"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vx::FormatFixed(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(vx::FormatFixed(std::nan(""), 2), "nan");
}

TEST(NumberText, FormatShortestReadsBackTheSameDouble)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {1234.5, "1234.5"}, {0.1, "0.1"}, {-2.0, "-2"}, {1e-7, "1e-07"}, {123456789012.25, "123456789012.25"},
    };
    for (const auto& c : cases) {
        const std::string text = vx::FormatShortest(c.value);
        EXPECT_EQ(text, c.text);
        double back = 0;
        ASSERT_TRUE(vx::ParseDouble(text, back)) << text;
        EXPECT_EQ(back, c.value) << text;
    }
}

TEST(NumberText, ParseDoubleReadsAPointAndStopsWhereTheNumberEnds)
{
    const struct
    {
        const char* text;
        bool ok;
        double value;
        std::size_t consumed;
    } cases[] = {
        {"1.5", true, 1.5, 3},
        {"  -12.25xyz", true, -12.25, 8},
        {"+7", true, 7, 2},
        {"1,5", true, 1, 1},         // a comma is no decimal point here
        {"3e2", true, 300, 3},
        {".5", true, 0.5, 2},
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"+-1", false, 0, 0},
        {"abc", false, 0, 0},
        {"1e-400", true, 0, 6},      // too small: zero, not infinity
    };
    for (const auto& c : cases) {
        double value = -99;
        std::size_t consumed = 99;
        EXPECT_EQ(vx::ParseDouble(c.text, value, &consumed), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
    double huge = 0;
    ASSERT_TRUE(vx::ParseDouble("-1e400", huge));
    EXPECT_EQ(huge, -std::numeric_limits<double>::infinity());
}

TEST(NumberText, ParseLongReadsDigitsWithASign)
{
    const struct
    {
        const char* text;
        bool ok;
        long value;
        std::size_t consumed;
    } cases[] = {
        {"42", true, 42, 2},
        {" -17 Stk", true, -17, 4},
        {"+5", true, 5, 2},
        {"1.000", true, 1, 1},
        {"x1", false, 0, 0},
        {"99999999999999999999999", false, 0, 0},
    };
    for (const auto& c : cases) {
        long value = -99;
        std::size_t consumed = 99;
        EXPECT_EQ(vx::ParseLong(c.text, value, &consumed), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(consumed, c.consumed) << c.text;
    }
}

// printf-family formatting inside the scope writes a point; the process
// locale (German in the locale pass) is back afterwards.
TEST(NumberText, ScopedCLocaleAndCStringFormatWriteAPoint)
{
    const std::string pointBefore = std::localeconv()->decimal_point;
    {
        const vx::ScopedCLocale cLocale;
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.2f|%g", 1234.5, 0.25);
        EXPECT_STREQ(buffer, "1234.50|0.25");
        EXPECT_STREQ(std::localeconv()->decimal_point, ".");
    }
    EXPECT_EQ(std::localeconv()->decimal_point, pointBefore);

    CString text;
    text.Format("%.2f %e %g %lf", 1234.5, 1.5, 0.125, 2.5);
    EXPECT_EQ(text, "1234.50 1.500000e+00 0.125 2.500000");
    text.AppendFormat(" %.1f", -0.25);
    EXPECT_EQ(text.Right(5), " -0.2");
}
}
