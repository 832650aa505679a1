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
}
