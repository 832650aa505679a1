/*
 * Checks the conversion between the single-byte code page and UTF-8 in both directions. Every
 * nonzero byte must survive a round trip, a few letters map to fixed sequences, and malformed or
 * unmappable UTF-8 becomes question marks.
 */
#include <gtest/gtest.h>

#include "platform/core/Cp1252.h"

namespace
{
TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    // Starting at 1 fills the string with the 255 nonzero byte values.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(vx::cp1252::FromUtf8(vx::cp1252::ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheGermanLettersAndTheEuroSign)
{
    EXPECT_EQ(vx::cp1252::ToUtf8("\xE4\xF6\xFC\xDF\xC4\x80"), "äöüßÄ€");
    EXPECT_EQ(vx::cp1252::FromUtf8("Jänner – €"), "J\xE4nner \x96 \x80");
}

TEST(Cp1252, BadUtf8AndUnmappableCharactersBecomeTheFallback)
{
    struct Case { std::string in; std::string out; };
    // A cut-off lead byte yields one fallback character, while the overlong and surrogate forms
    // yield one per byte.
    const Case cases[] = {
        {"\xC3", "?"},             // cut-off sequence
        {"\xC3(", "?("},           // bad continuation
        {"\xC0\xAF", "??"},        // overlong form
        {"\xED\xA0\x80", "???"},   // surrogate
        {"\xE2\x82", "??"},        // cut-off three-byte sequence
        {"\xE4\xB8\xAD", "?"},     // CJK has no byte
        {"\xF0\x9F\x98\x80x", "?x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vx::cp1252::FromUtf8(c.in), c.out) << c.in;
}
}
