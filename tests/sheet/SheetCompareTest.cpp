// The sort comparison of two cells.
#include "tests/sheet/SheetTestSupport.h"

using namespace sheettest;

namespace
{
// Four columns and two rows. Compare always puts row 1 first and row 2 second in the given column.
struct CompareSheet : testing::Test
{
    TestSheet sheet;

    void SetUp() override { sheet.vSetMaxColRow(4, 2); }

    int Compare(long col, int ascending)
    {
        return sheet.iCellCompare(col, sheet.pGetCellData(col, 1), sheet.pGetCellData(col, 2), ascending);
    }
};

// Longer text sorts first. For "10" against "9" it returns 1 - 2 = -1.
int ReverseLength(CVelSheet*, long, CString a, CString b)
{
    return b.GetLength() - a.GetLength();
}
}

TEST_F(CompareSheet, EmptyCellsGoWhereThePlacementSays)
{
    // Row 1 empty, row 2 filled: the result for (empty, filled).
    sheet.vSetLongData(1, 2, 5);
    const struct
    {
        short placement;
        int ascending;
        int descending;
    } cases[] = {{0, 1, 1}, {1, 1, -1}, {2, -1, -1}, {3, -1, 1}};
    for (const auto& c : cases) {
        sheet.vAllowAutoSort(0, 1, c.placement);
        EXPECT_EQ(Compare(1, 1), c.ascending) << c.placement;
        EXPECT_EQ(Compare(1, 0), c.descending) << c.placement;
        // Swapping the operands negates the result.
        EXPECT_EQ(sheet.iCellCompare(1, sheet.pGetCellData(1, 2), sheet.pGetCellData(1, 1), 1), -c.ascending);
    }
    // Both empty, and a string cell with an empty text counts as empty.
    sheet.vSetStringFormat(2, -2, 10, 1);
    sheet.vSetStringData(2, 1, "");
    EXPECT_EQ(Compare(2, 1), 0);
    sheet.vAllowAutoSort(0, 1, 0);
    sheet.vSetStringData(2, 2, "b");
    EXPECT_EQ(Compare(2, 1), 1);
    // A null first cell yields 0 here, while placement 0 would give 1 for an empty cell.
    EXPECT_EQ(sheet.iCellCompare(1, nullptr, sheet.pGetCellData(1, 2), 1), 0);
}

TEST_F(CompareSheet, ValuesCompareByKindAndDirection)
{
    // Subtracting 1 from the minimum long would overflow, so the sign must come from a comparison.
    sheet.vSetLongData(1, 1, -2147483647 - 1);
    sheet.vSetLongData(1, 2, 1);
    EXPECT_EQ(Compare(1, 1), -1);  // no overflow of the difference
    EXPECT_EQ(Compare(1, 0), 1);

    sheet.vSetDoubleFormat(2, -2, 2, 3);
    sheet.vSetDoubleData(2, 1, 0.25);
    sheet.vSetDoubleData(2, 2, 0.75);
    EXPECT_EQ(Compare(2, 1), -1);

    sheet.vSetCDateFormat(3, -2, 4, 3);
    sheet.vSetCDateData(3, 1, CDate(1, 2, 2025));
    sheet.vSetCDateData(3, 2, CDate(31, 1, 2025));
    // The arguments are day, month, year, so 1 February sorts after 31 January.
    EXPECT_EQ(Compare(3, 1), 1);
    sheet.vSetCDateData(3, 2, CDate(1, 2, 2025));
    EXPECT_EQ(Compare(3, 1), 0);

    sheet.vSetCheckFormat(4, -2, 2);
    sheet.vSetCheckData(4, 1, 1);
    sheet.vSetCheckData(4, 2, 0);
    EXPECT_EQ(Compare(4, 1), 1);

    // Cells of different kinds are equal.
    sheet.vSetLongData(4, 2, 3);
    sheet.vSetCheckData(4, 2, 0);
    sheet.vSetLongFormat(4, 2, 3);
    sheet.vSetLongData(4, 2, 3);
    // Row 1 still holds a check cell and row 2 now holds a long cell.
    EXPECT_EQ(Compare(4, 1), 0);
}

TEST_F(CompareSheet, StringsCompareByTextRightAlignedOrByTheColumnsFunction)
{
    sheet.vSetStringFormat(1, -2, 6, 1);
    sheet.vSetStringData(1, 1, "10");
    sheet.vSetStringData(1, 2, "9");
    // As plain text, "10" sorts before "9". Right-justified, the shorter "9" lines up as the
    // smaller value.
    EXPECT_EQ(Compare(1, 1), -1);
    sheet.vSetRightJustifySort(1, 1);
    EXPECT_EQ(Compare(1, 1), 1);
    EXPECT_EQ(Compare(1, 0), -1);
    sheet.vSetCallbackSort(1, ReverseLength);
    // The column's function wins over right justification: ReverseLength("10", "9") gives -1.
    EXPECT_EQ(Compare(1, 1), -1);
    sheet.vSetCallbackSort(1, nullptr);
    sheet.vSetRightJustifySort(1, 0);
    EXPECT_EQ(Compare(1, 1), -1);
}

TEST_F(CompareSheet, ListCellsCompareByTheirShownTexts)
{
    sheet.iNewLabelList(0);
    sheet.vAddLabelToList(1, "Mitte", 1);
    sheet.vAddLabelToList(1, "Anfang", 2);
    sheet.vSetListFormat(1, -2, 1, 1);
    sheet.vSetListData(1, 1, 1);
    sheet.vSetListData(1, 2, 2);
    // Value 1 against 2 would give -1, but the labels "Mitte" and "Anfang" give 1.
    EXPECT_EQ(Compare(1, 1), 1);
    // A value no item has compares as item 0.
    sheet.vSetListData(1, 2, 77);
    EXPECT_EQ(Compare(1, 1), 0);
}
