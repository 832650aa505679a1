// String cells and their slots in the pool.
#include "tests/sheet/SheetTestSupport.h"

using namespace sheettest;

namespace
{
struct StringSheet : testing::Test
{
    TestSheet sheet;

    void SetUp() override
    {
        sheet.vSetMaxColRow(3, 4);
        sheet.vSetStringFormat(-2, -2, 5, 1);
    }
};
}

TEST_F(StringSheet, TextLongerThanTheCapacityIsCut)
{
    sheet.vSetStringData(1, 1, "abcdefgh");
    CString text;
    EXPECT_EQ(sheet.bGetStringData(1, 1, text), 1);
    EXPECT_EQ(text, "abcde");
    char buffer[6] = "?????";
    EXPECT_EQ(sheet.bGetStringData(1, 1, buffer), 1);
    EXPECT_STREQ(buffer, "abcde");
    // A shorter text after a longer one leaves nothing of the longer behind.
    sheet.vSetStringData(1, 1, "xy");
    EXPECT_EQ(Text(sheet, 1, 1), "xy");
    // Neighbouring slots are untouched.
    EXPECT_EQ(sheet.bGetStringData(2, 1, text), 0);
    EXPECT_EQ(sheet.bGetStringData(1, 2, buffer), 0);
    EXPECT_STREQ(buffer, "");
}

TEST_F(StringSheet, AChangeOfKindGivesANewEmptySlot)
{
    sheet.vSetStringData(1, 1, "abc");
    const long before = sheet.lGetStringArrayFill();
    sheet.vSetLongFormat(1, 1, 3);
    CString text;
    EXPECT_EQ(sheet.bGetCellText(1, 1, text), 0);
    sheet.vSetStringFormat(1, 1, 5, 1);
    EXPECT_EQ(sheet.bGetCellText(1, 1, text), 0);
    EXPECT_EQ(sheet.lGetStringArrayFill(), before + 5);
    // The same kind again changes nothing.
    sheet.vSetStringData(1, 1, "new");
    sheet.vSetStringFormat(1, 1, 5, 2);
    EXPECT_EQ(Text(sheet, 1, 1), "new");
    EXPECT_EQ(sheet.lGetStringArrayFill(), before + 5);
}

TEST_F(StringSheet, CapacityChangesKeepTheText)
{
    sheet.vSetStringData(1, 1, "abcde");
    sheet.vSetStringFormat(1, 1, 30, 1);  // a wider slot elsewhere
    EXPECT_EQ(Text(sheet, 1, 1), "abcde");
    sheet.vSetStringData(1, 1, "a much longer text");
    EXPECT_EQ(Text(sheet, 1, 1), "a much longer text");
    sheet.vSetStringFormat(1, 1, 6, 1);  // narrower: the same slot, cut
    EXPECT_EQ(Text(sheet, 1, 1), "a much");
}

TEST_F(StringSheet, ThePoolGrowsInSteps)
{
    // 3 x 4 data cells of 5 bytes plus headers fit into the first block.
    EXPECT_EQ(sheet.lGetStringArraySize(), 8092);
    sheet.vSetStringFormat(-2, -2, 800, 1);  // 12 x 800 bytes more
    const long fill = sheet.lGetStringArrayFill();
    EXPECT_GT(fill, 8092);
    EXPECT_EQ(sheet.lGetStringArraySize(), (fill / 8092 + 1) * 8092);
}

TEST_F(StringSheet, MissingOverAllDataCellsKeepsHeadersAndCompactsThePool)
{
    for (long col = 0; col <= 3; ++col)
        sheet.vSetStringData(col, 0, CString("Col") + CString('0' + static_cast<char>(col)));
    for (long row = 1; row <= 4; ++row)
        sheet.vSetStringData(0, row, CString("Row") + CString('0' + static_cast<char>(row)));
    sheet.vSetStringData(-2, -2, "data");
    // Widening wastes the old slots.
    sheet.vSetStringFormat(-2, -2, 50, 1);
    sheet.vSetStringFormat(-2, -2, 100, 1);

    sheet.vSetMissing(-2, -2);

    for (long col = 0; col <= 3; ++col)
        EXPECT_EQ(Text(sheet, col, 0), CString("Col") + CString('0' + static_cast<char>(col)));
    for (long row = 1; row <= 4; ++row)
        EXPECT_EQ(Text(sheet, 0, row), CString("Row") + CString('0' + static_cast<char>(row)));
    CString text;
    for (long col = 1; col <= 3; ++col)
        for (long row = 1; row <= 4; ++row)
            EXPECT_EQ(sheet.bGetCellText(col, row, text), 0);
    // Only the slots of the string cells remain: 8 header cells of 40 bytes
    // and 12 data cells of 100.
    EXPECT_EQ(sheet.lGetStringArrayFill(), 8 * 40 + 12 * 100);
    EXPECT_EQ(sheet.lGetStringArraySize(), 8092);

    // The cells work on in their fresh slots.
    sheet.vSetStringData(2, 2, "again");
    EXPECT_EQ(Text(sheet, 2, 2), "again");
    EXPECT_EQ(Text(sheet, 2, 0), "Col2");
}

TEST_F(StringSheet, MissingOverOtherFullRangesKeepsOnlyTheHeadersOutsideThem)
{
    sheet.vSetStringData(-1, 0, "C");
    sheet.vSetStringData(0, -1, "R");
    sheet.vSetStringData(-2, -2, "d");

    sheet.vSetMissing(-2, -1);  // data columns with their headers; row headers stay
    EXPECT_EQ(Text(sheet, 0, 2), "R");
    EXPECT_EQ(Text(sheet, 0, 0), "R");
    EXPECT_EQ(Text(sheet, 1, 0), "");
    EXPECT_EQ(Text(sheet, 1, 1), "");

    sheet.vSetStringData(-1, 0, "C");
    sheet.vSetMissing(-1, -2);  // data rows with their headers; column headers stay
    EXPECT_EQ(Text(sheet, 2, 0), "C");
    EXPECT_EQ(Text(sheet, 0, 2), "");

    sheet.vSetMissing(-1, -1);
    EXPECT_EQ(Text(sheet, 2, 0), "");
    EXPECT_EQ(sheet.lGetStringArrayFill(), 8 * 40 + 12 * 5);
}

TEST_F(StringSheet, MissingOverAPartOfTheTableKeepsThePool)
{
    sheet.vSetStringData(-2, -2, "d");
    const long fill = sheet.lGetStringArrayFill();
    sheet.vSetMissing(2, -2);
    sheet.vSetMissing(1, 1);
    EXPECT_EQ(sheet.lGetStringArrayFill(), fill);
    EXPECT_EQ(Text(sheet, 2, 3), "");
    EXPECT_EQ(Text(sheet, 1, 1), "");
    EXPECT_EQ(Text(sheet, 1, 2), "d");
    EXPECT_EQ(Text(sheet, 3, 4), "d");
}

TEST_F(StringSheet, SettersOfTheWrongKindLeaveSlotsAlone)
{
    sheet.vSetLongFormat(2, 1, 3);
    sheet.vSetStringData(1, 1, "abc");
    // A number into a string cell would overwrite the reference to its slot.
    sheet.vSetLongData(1, 1, 123456);
    sheet.vSetKtoNrData(-2, 1, 99);
    EXPECT_EQ(Text(sheet, 1, 1), "abc");
    EXPECT_EQ(Text(sheet, 2, 1), "99");
    // A text into a long cell has no slot to go to.
    sheet.vSetStringData(-2, 1, "text");
    EXPECT_EQ(Text(sheet, 1, 1), "text");
    EXPECT_EQ(Text(sheet, 3, 1), "text");
    EXPECT_EQ(Text(sheet, 2, 1), "99");
    CString text;
    EXPECT_EQ(sheet.bGetStringData(2, 1, text), 0);
}
