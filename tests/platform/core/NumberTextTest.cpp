/*
 * Checks that ParseDouble accepts decimal text beyond the range of a double. Overflow becomes
 * infinity with its sign, underflow becomes a zero with its sign, a denormal keeps its value, and
 * every case consumes the whole text.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

#include "platform/core/NumberText.h"

namespace
{
TEST(NumberText, ParseDoubleBeyondTheRangeOfADouble)
{
    struct Case
    {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {"1e400", HUGE_VAL},
        {"-1e400", -HUGE_VAL},
        {std::string(400, '9'), HUGE_VAL},
        {"1e-400", 0.0},                          // too small: zero, not infinity
        {"0." + std::string(400, '0') + "1", 0.0},
        {"-1e-400", -0.0},
        {"4e-320", 4e-320},                       // a denormal keeps its value
    };
    for (const Case& c : cases) {
        // Starts from 1.0 so that each expected zero is seen to be written.
        double value = 1.0;
        std::size_t consumed = 0;
        ASSERT_TRUE(vx::ParseDouble(c.text, value, &consumed)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign is checked separately.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
        EXPECT_EQ(consumed, c.text.size()) << c.text;
    }
}
}
