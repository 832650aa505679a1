/*
 * Tests BIC input validation: only lengths 8 and 11 pass, places five and six must be letters, and
 * the country is not looked up. Validate upper-cases the stored value, while VelFormat shows the
 * value as typed. Copies and assignments are independent of the original.
 */
#include <gtest/gtest.h>

#include "ident/CInputBIC.h"

namespace
{
TEST(InputBic, ValidatesLengthAndCountryLetters)
{
    struct Case
    {
        const char* value;
        CInputBIC::ValidationErr expected;
    };
    // A non-ASCII letter such as Ä in a country place fails like a digit. Lengths 7, 9 and 12 and
    // the empty string fail on length.
    const Case cases[] = {
        {"DEUTDEFF", CInputBIC::Valid},
        {"DEUTDEFF500", CInputBIC::Valid},
        {"deutdeff", CInputBIC::Valid},
        {"COBAXXFF", CInputBIC::Valid},   // the country is not looked up
        {"DEUTDEFF5", CInputBIC::InvalidLength},
        {"DEUTDEF", CInputBIC::InvalidLength},
        {"DEUTDEFF5000", CInputBIC::InvalidLength},
        {"", CInputBIC::InvalidLength},
        {"DEUT12FF", CInputBIC::InvalidCountryCode},
        {"DEUTD1FF", CInputBIC::InvalidCountryCode},
        {"DEUT\xC4" "EFF", CInputBIC::InvalidCountryCode},
        {"DEUT12FF500", CInputBIC::InvalidCountryCode},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.value);
        CInputBIC bic(each.value);
        EXPECT_EQ(bic.Validate(), each.expected);
    }
}

TEST(InputBic, ValueIsUpperCasedAndShownUnchanged)
{
    CInputBIC bic("deutdeff500");
    EXPECT_EQ(bic.VelFormat(), "deutdeff500");
    EXPECT_EQ(bic.Validate(), CInputBIC::Valid);
    // After Validate the stored value reads in upper case, although VelFormat returned the
    // lower-case input before it ran.
    EXPECT_STREQ(bic, "DEUTDEFF500");
    CInputBIC copy(bic);
    // Setting null gives an empty value and leaves the earlier copy untouched.
    bic.SetValue(nullptr);
    EXPECT_STREQ(bic, "");
    EXPECT_STREQ(copy, "DEUTDEFF500");
    bic = copy;
    EXPECT_STREQ(bic, "DEUTDEFF500");
}
}
