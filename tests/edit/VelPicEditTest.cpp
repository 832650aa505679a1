#include "tests/edit/EditTestSupport.h"

namespace edittest
{
TEST(VelPicEdit, SetTextAndIsValid)
{
    CVelPicEdit edit;
    EXPECT_EQ(edit.SetText("1"), 0);
    EXPECT_EQ(edit.IsValid(), 0);
    edit.SetMask("99-99");
    EXPECT_EQ(edit.SetText("12-3"), 1);
    CString text;
    edit.GetText(text);
    EXPECT_EQ(text, "12-3 ");
    EXPECT_EQ(edit.IsValid(), 0);
    edit.SetText("12x34");
    edit.GetText(text);
    EXPECT_EQ(text, "12-34");
    EXPECT_EQ(edit.IsValid(), 1);
}

// A stored text is shown as it is, even where the placeholder would refuse a
// typed character, so that IsValid can flag it.
TEST(VelPicEdit, SetTextCopiesEachCharacterAsItIs)
{
    const struct
    {
        const char* mask;
        const char* text;
        const char* shown;
        int valid;
    } cases[] = {
        {"99-99", "1a-b4", "1a-b4", 0},
        {"UU", "ab", "ab", 1},           // lower case at "U" is still a letter
        {"AA", "\xE4x", "\xE4x", 0},     // an umlaut is no letter of the mask
        {"XXX", "  \xE4", "  \xE4", 1},  // "X" takes any character, blanks too
        {"XXX", "", "   ", 1},
        {"N-N", "1", "1- ", 0},
    };
    for (const auto& c : cases) {
        CVelPicEdit edit;
        edit.SetMask(c.mask);
        EXPECT_EQ(edit.SetText(c.text), 1) << c.mask << " " << c.text;
        CString text;
        edit.GetText(text);
        EXPECT_EQ(text, c.shown) << c.mask << " " << c.text;
        EXPECT_EQ(edit.IsValid(), c.valid) << c.mask << " " << c.text;
    }
}
}
