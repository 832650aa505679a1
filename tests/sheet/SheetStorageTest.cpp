// Construction defaults, range codes, table sizes and the memory failure paths.
#include "tests/sheet/SheetTestSupport.h"

#include "platform/gfx/SysColors.h"

using namespace sheettest;

TEST(SheetConstruction, StartsWithOneDataCellAndTypedHeaders)
{
    TestSheet sheet;
    EXPECT_EQ(sheet.lGetMaxCol(), 1);
    EXPECT_EQ(sheet.lGetMaxRow(), 1);
    // 8092 is the string pool size at construction; the pool also grows in steps of it.
    EXPECT_EQ(sheet.lGetStringArraySize(), 8092);
    // The three header cells are strings of 40 bytes; nothing else is.
    EXPECT_EQ(sheet.lGetStringArrayFill(), 3 * 40);

    VSS_CELLFORMAT header;
    // Cell (0, 1) lies in the header column.
    sheet.vGetFormat(0, 1, &header);
    EXPECT_EQ(header.nType, VSS_TYPE_STRING);
    EXPECT_EQ(header.nLen, 40);
    EXPECT_EQ(header.nAlign, 2);
    // Header cells take the button-face system colour, data cells the window colour.
    EXPECT_EQ(header.crBack, GetSysColor(COLOR_BTNFACE));

    VSS_CELLFORMAT data;
    sheet.vGetFormat(1, 1, &data);
    EXPECT_EQ(data.nType, VSS_TYPE_LONG);
    EXPECT_EQ(data.nAlign, 3);
    EXPECT_EQ(data.crBack, GetSysColor(COLOR_WINDOW));
    EXPECT_EQ(data.crText, 0u);
    EXPECT_NE(data.hFont, nullptr);

    // All four cells, headers included, start with no text, and none is editable.
    for (long col = 0; col <= 1; ++col) {
        for (long row = 0; row <= 1; ++row) {
            CString text;
            EXPECT_EQ(sheet.bGetCellText(col, row, text), 0) << col << "," << row;
            EXPECT_EQ(sheet.bGetAllowEdit(col, row), 0);
        }
    }
    EXPECT_EQ(sheet.IsModified(), 0);
    EXPECT_EQ(sheet.iGetLabelListCount(), 1);
}

TEST(SheetRanges, RangeCodesAddressHeadersAndDataCells)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(3, 3);
    sheet.vSetLongData(-2, -2, 7);  // every data cell
    sheet.vSetStringData(0, -1, "h");  // the whole header column
    for (long col = 0; col <= 3; ++col) {
        for (long row = 0; row <= 3; ++row) {
            // Column 0 reads "h" in every row including row 0, since -1 takes in the header row;
            // row 0 of the data columns stays empty because -2 skips it.
            const CString expected = col == 0 ? "h" : row == 0 ? "" : "7";
            EXPECT_EQ(Text(sheet, col, row), expected) << col << "," << row;
        }
    }
    // -1 includes the header row: the header cells there are strings and keep
    // their texts, the data cells take the number.
    sheet.vSetLongData(2, -1, 9);
    EXPECT_EQ(Text(sheet, 2, 0), "");
    EXPECT_EQ(Text(sheet, 2, 3), "9");
}

TEST(SheetRanges, CoordinatesOutsideTheTableAreRefused)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(2, 2);
    // A column or row of 3 lies outside the 2x2 grid, -3 is no range code, and 100000 checks a
    // far-out pair.
    const std::pair<long, long> outside[] = {{3, 1}, {1, 3}, {-3, 1}, {1, -3}, {100000, 100000}};
    for (const auto& [col, row] : outside) {
        EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetLongData(col, row, 1); }))
            << col << "," << row;
        EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetStringFormat(col, row, 10, 1); }));
        long value = 5;
        // A refused read returns 0 and also resets the output to 0.
        EXPECT_EQ(sheet.bGetLongData(col, row, value), 0);
        EXPECT_EQ(value, 0);
        // lCalcIndex signals a cell outside the table with -1.
        EXPECT_EQ(sheet.lCalcIndex(col, row), -1);
    }
}

TEST(SheetSize, GrowingAndShrinkingKeepsTheCellsThatRemain)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(3, 4);
    for (long col = 1; col <= 3; ++col)
        for (long row = 1; row <= 4; ++row)
            sheet.vSetLongData(col, row, col * 10 + row);
    sheet.vSetStringData(2, 0, "B");

    // Grows first, then shrinks below the start; the values col*10+row must survive both.
    sheet.vSetMaxColRow(5, 6);
    sheet.vSetMaxColRow(2, 3);
    ASSERT_EQ(sheet.lGetMaxCol(), 2);
    ASSERT_EQ(sheet.lGetMaxRow(), 3);
    for (long col = 1; col <= 2; ++col)
        for (long row = 1; row <= 3; ++row)
            EXPECT_EQ(Text(sheet, col, row), CString(std::to_string(col * 10 + row))) << col << "," << row;
    EXPECT_EQ(Text(sheet, 2, 0), "B");
}

TEST(SheetSize, InsertedRowsAndColumnsTakeTheTemplateFormatAndStartEmpty)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(2, 3);
    sheet.vSetStringFormat(1, -2, 12, 1);
    sheet.vSetDoubleFormat(2, -2, 2, 3);
    sheet.vSetStringData(1, 1, "first");
    sheet.vSetStringData(1, 2, "second");
    // Colours row 1 red in every data column.
    sheet.vSetColor(-2, 1, RGB(255, 0, 0), 0);
    sheet.vSetPushButton(2, 2, 44, 1, nullptr, 2, 2, 0);
    sheet.vSetRowUserData(2, 222);

    // In front of row 1 the former row 1 is the template, elsewhere the row above.
    sheet.vInsertRows(1, 1);
    // After the first insert, the former rows 1 and 2 are rows 2 and 3; two rows go in at 4 with
    // row 3 ("second") as template, and the former row 3 becomes row 6.
    sheet.vInsertRows(4, 2);
    ASSERT_EQ(sheet.lGetMaxRow(), 6);
    COLORREF back = 0;
    COLORREF text = 0;
    sheet.vGetColor(1, 1, &back, &text);
    // The new row 1 copied the red background from the former row 1.
    EXPECT_EQ(back, RGB(255, 0, 0));
    EXPECT_EQ(Text(sheet, 1, 2), "first");
    EXPECT_EQ(Text(sheet, 1, 3), "second");
    for (long row : {1L, 4L, 5L}) {
        CString cell;
        EXPECT_EQ(sheet.bGetCellText(1, row, cell), 0) << row;
        VSS_CELLFORMAT format;
        sheet.vGetFormat(1, row, &format);
        EXPECT_EQ(format.nType, VSS_TYPE_STRING);
        EXPECT_EQ(format.nLen, 12);
        // Row user data is not copied: template row 3 holds 222 while the new rows read 0.
        EXPECT_EQ(sheet.lGetRowUserData(row), 0);
    }
    // A new row's string cell has a slot of its own.
    sheet.vSetStringData(1, 4, "fourth");
    // Writing row 4 left row 3's text alone, so the copied format did not share the template's
    // string slot.
    EXPECT_EQ(Text(sheet, 1, 3), "second");
    EXPECT_EQ(Text(sheet, 1, 4), "fourth");
    // The push button is not copied.
    EXPECT_EQ(sheet.pGetCellData(2, 3)->nButtonId, 44);
    EXPECT_EQ(sheet.pGetCellData(2, 4)->nButtonId, 0);
    EXPECT_EQ(sheet.lGetRowUserData(3), 222);

    // The new column 2 takes column 1's string format, and the double column moves to 3.
    sheet.vInsertCols(2, 1);
    ASSERT_EQ(sheet.lGetMaxCol(), 3);
    EXPECT_EQ(Text(sheet, 1, 2), "first");
    VSS_CELLFORMAT inserted;
    sheet.vGetFormat(2, 2, &inserted);
    EXPECT_EQ(inserted.nType, VSS_TYPE_STRING);
    CString empty;
    EXPECT_EQ(sheet.bGetCellText(2, 2, empty), 0);
    VSS_CELLFORMAT moved;
    sheet.vGetFormat(3, 2, &moved);
    EXPECT_EQ(moved.nType, VSS_TYPE_DOUBLE);
}

TEST(SheetSize, DeletingRowsAndColumnsClosesTheGap)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(4, 5);
    for (long col = 1; col <= 4; ++col)
        for (long row = 1; row <= 5; ++row)
            sheet.vSetLongData(col, row, col * 10 + row);
    sheet.m_lCursorRow = 3;

    sheet.vDeleteRows(2, 2);  // rows 2 and 3, the cursor's among them
    EXPECT_EQ(sheet.lGetMaxRow(), 3);
    // The cursor stood on a deleted row and ends on row 1 here.
    EXPECT_EQ(sheet.m_lCursorRow, 1);
    EXPECT_EQ(Text(sheet, 1, 1), "11");
    // Row 2 now holds the former row 4.
    EXPECT_EQ(Text(sheet, 1, 2), "14");
    EXPECT_EQ(Text(sheet, 4, 3), "45");

    // Columns 1 and 2 go, so the former column 3 is column 1 and (1, 2) reads "34", from the
    // former row 4.
    sheet.vDeleteCols(1, 2);
    EXPECT_EQ(sheet.lGetMaxCol(), 2);
    EXPECT_EQ(Text(sheet, 1, 2), "34");
    EXPECT_EQ(Text(sheet, 2, 3), "45");

    // Row 2 plus 5 rows passes the last row 3, and column 0 is the header column, which takes no
    // insert.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vDeleteRows(2, 5); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vInsertCols(0, 1); }));
    EXPECT_EQ(sheet.lGetMaxRow(), 3);
}

TEST(SheetSize, TheOldColumnCountChangesOnlyWithTheColumns)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(3, 4);
    sheet.vSetMaxCol(5);     // old stride 4
    // lCalcOldIndex gives stride*row + col, where the stride is the column count before the last
    // column change plus one; 3 columns give 4.
    EXPECT_EQ(sheet.lCalcOldIndex(1, 2), 4 * 2 + 1);
    sheet.vSetMaxRow(10);    // rows only: the old stride stays
    EXPECT_EQ(sheet.lCalcOldIndex(1, 2), 4 * 2 + 1);
    sheet.vDeleteRows(1, 2);
    EXPECT_EQ(sheet.lCalcOldIndex(1, 2), 4 * 2 + 1);
    sheet.vDeleteCols(1, 1); // old stride 6
    // Deleting from 5 columns makes the old stride 5 + 1 = 6, so (1, 2) gives 13.
    EXPECT_EQ(sheet.lCalcOldIndex(1, 2), 6 * 2 + 1);
}

TEST(SheetSize, ClearRemovesTheRowsLastSet)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(1, 4);
    sheet.vInsertRows(5, 2);  // two rows beyond the count last set
    sheet.vSetLongData(1, 5, 55);
    sheet.vClear();
    // vClear removed the four rows set by vSetMaxColRow and kept the two inserted ones, so the 55
    // written to row 5 now sits in row 1.
    EXPECT_EQ(sheet.lGetMaxRow(), 2);
    EXPECT_EQ(Text(sheet, 1, 1), "55");
}

TEST(SheetSize, ResetAllReturnsToTheConstructedState)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(5, 50);
    sheet.vSetStringFormat(-2, -2, 100, 1);
    sheet.vSetStringData(-2, -2, "x");
    sheet.iNewLabelList(3);
    sheet.vResetAll();
    EXPECT_EQ(sheet.lGetMaxCol(), 1);
    EXPECT_EQ(sheet.lGetMaxRow(), 1);
    EXPECT_EQ(sheet.lGetStringArraySize(), 8092);
    // 120 is again the three 40-byte header strings, so the 100-byte formats and texts are gone.
    EXPECT_EQ(sheet.lGetStringArrayFill(), 120);
    // The lists from iNewLabelList(3) are gone too, leaving one.
    EXPECT_EQ(sheet.iGetLabelListCount(), 1);
    VSS_CELLFORMAT data;
    sheet.vGetFormat(1, 1, &data);
    EXPECT_EQ(data.nType, VSS_TYPE_LONG);
}

TEST(SheetMemory, AFailedResizeKeepsSizesAndCells)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(2, 10);
    sheet.vSetLongData(2, 10, 210);
    {
        // The ceiling holds only inside this block; the later vSetMaxRow(20) runs without it.
        MemoryCeiling ceiling(64 * 1024);
        EXPECT_TRUE(Raises<CMemoryException>([&] { sheet.vSetMaxColRow(2, 10000); }));
        EXPECT_TRUE(Raises<CMemoryException>([&] { sheet.vInsertCols(1, 1000); }));
    }
    // Both failures left the sizes and cell (2, 10) as they were, and growth afterwards still
    // keeps the cell.
    EXPECT_EQ(sheet.lGetMaxCol(), 2);
    EXPECT_EQ(sheet.lGetMaxRow(), 10);
    EXPECT_EQ(Text(sheet, 2, 10), "210");
    sheet.vSetMaxRow(20);
    EXPECT_EQ(Text(sheet, 2, 10), "210");
}

// The test ceiling stands for memory running out: it makes growth fail, never
// a block that gets smaller, so deleting goes on working under it.
TEST(SheetMemory, DeletingUnderAMemoryCeilingStillClosesTheGap)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(3, 2000);
    // Every data column of row r holds r.
    for (long row = 1; row <= 2000; ++row)
        sheet.vSetLongData(-2, row, row);
    sheet.vSetLongData(3, 20, -20);
    {
        MemoryCeiling ceiling(16 * 1024);
        // Rows 10-14 go, so row 10 holds the former 15 and the total drops to 1995.
        sheet.vDeleteRows(10, 5);
        // Column 3 shifts to 2, and the former row 20 is now row 15, hence "-20".
        sheet.vDeleteCols(1, 1);
        EXPECT_TRUE(Raises<CMemoryException>([&] { sheet.vInsertRows(1, 1000); }));
    }
    EXPECT_EQ(sheet.lGetMaxRow(), 1995);
    EXPECT_EQ(sheet.lGetMaxCol(), 2);
    EXPECT_EQ(Text(sheet, 1, 9), "9");
    EXPECT_EQ(Text(sheet, 1, 10), "15");
    EXPECT_EQ(Text(sheet, 2, 15), "-20");
    EXPECT_EQ(Text(sheet, 2, 1995), "2000");
}

TEST(SheetMemory, AResetThatRunsOutOfMemoryLeavesTheGridAsItWas)
{
    // Static, so the lambda, which captures nothing and so converts to the callback type, can
    // still record the last row it filled.
    static long filled = 0;
    TestSheet sheet;
    sheet.vSetMaxColRow(2, 1);
    sheet.vSetCallbackMode(
        [](CVelSheet* grid, long first, long last) -> long {
            for (long row = first; row <= last; ++row)
                grid->vSetLongData(1, row, row);
            filled = last;
            return last;
        },
        -1, 50);
    long value = 0;
    // Reading row 400 makes the owner load it.
    ASSERT_EQ(sheet.bGetLongData(1, 400, value), 1);
    {
        // Smaller than a fresh string pool: the reset cannot start over.
        MemoryCeiling ceiling(4 * 1024);
        EXPECT_TRUE(Raises<CMemoryException>([&] { sheet.vResetAll(); }));
    }
    // The failed reset kept callback mode, the sizes and the loaded rows.
    EXPECT_TRUE(sheet.bIsCallbackMode());
    EXPECT_EQ(sheet.lGetMaxCol(), 2);
    EXPECT_EQ(sheet.lGetMaxRow(), 50);
    ASSERT_EQ(sheet.bGetLongData(1, 400, value), 1);
    EXPECT_EQ(value, 400);
    // Still loading from the owner.
    ASSERT_EQ(sheet.bGetLongData(1, 900, value), 1);
    // The owner ran again after the failed reset, so loading still works.
    EXPECT_EQ(filled, 925);
    // Without the ceiling, the reset completes and leaves callback mode.
    sheet.vResetAll();
    EXPECT_FALSE(sheet.bIsCallbackMode());
    EXPECT_EQ(sheet.lGetMaxRow(), 1);
}

TEST(SheetMemory, APoolThatCannotGrowLeavesFormatsAndRowsAsTheyWere)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(2, 100);
    sheet.vSetStringFormat(1, -2, 20, 1);
    sheet.vSetStringData(1, 50, "kept");
    // Pool fill before the failed attempts, used later as a lower bound.
    const long fill = sheet.lGetStringArrayFill();
    {
        MemoryCeiling ceiling(16 * 1024);
        // 100 cells of 1000 bytes do not fit.
        EXPECT_TRUE(Raises<CMemoryException>([&] { sheet.vSetStringFormat(1, -2, 1000, 1); }));
        // 50 new rows of a string cell need more pool than there is.
        sheet.vSetStringFormat(2, -2, 50, 1);
        EXPECT_TRUE(Raises<CMemoryException>([&] { sheet.vInsertRows(10, 50); }));
    }
    // Column 1 keeps its 20-byte format and text, and the fill never drops below its earlier
    // value.
    EXPECT_EQ(sheet.lGetMaxRow(), 100);
    VSS_CELLFORMAT format;
    sheet.vGetFormat(1, 50, &format);
    EXPECT_EQ(format.nLen, 20);
    EXPECT_EQ(Text(sheet, 1, 50), "kept");
    EXPECT_GE(sheet.lGetStringArrayFill(), fill);
}

TEST(SheetMemory, PoolGrowthAfterABatchReportsFailureByResult)
{
    TestSheet sheet;
    // A batch larger than the pool, not yet backed.
    const long slot = sheet.lGetNewStringIndex(20000);
    EXPECT_EQ(slot, sheet.lGetStringArrayFill() - 20000);
    // Grows the pool to a multiple of 8092 above the fill and returns 0 for success.
    EXPECT_EQ(sheet.vSetNewStringArraySize(), 0);
    EXPECT_EQ(sheet.lGetStringArraySize() % 8092, 0);
    EXPECT_GT(sheet.lGetStringArraySize(), sheet.lGetStringArrayFill());
    {
        MemoryCeiling ceiling(1024);
        sheet.lGetNewStringIndex(100000);
        // Under a 1 KB ceiling the growth fails and reports 1 instead of throwing.
        EXPECT_EQ(sheet.vSetNewStringArraySize(), 1);
    }
}

TEST(SheetUserData, ColumnAndRowUserDataFollowTheirRecords)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(3, 3);
    // -2 covers the data columns only, so column 0 stays 0.
    sheet.vSetColUserData(-2, 5);
    sheet.vSetColUserData(2, 7);
    EXPECT_EQ(sheet.lGetColUserData(0), 0);
    EXPECT_EQ(sheet.lGetColUserData(1), 5);
    EXPECT_EQ(sheet.lGetColUserData(2), 7);
    // Column 9 lies outside the grid; the getter returns 0 instead of throwing.
    EXPECT_EQ(sheet.lGetColUserData(9), 0);
    // -1 takes in row 0.
    sheet.vSetRowUserData(-1, 3);
    EXPECT_EQ(sheet.lGetRowUserData(0), 3);
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetRowUserData(4, 1); }));
    // User data is 32-bit; a wider value is refused rather than cut.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetColUserData(1, 1L << 40); }));
    // The refused value left column 1 at its earlier 5.
    EXPECT_EQ(sheet.lGetColUserData(1), 5);
}
