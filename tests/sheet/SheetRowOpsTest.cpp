// Row and column operations: the cursor on deleting, swapping and copying
// records, transposing, copying rows to another grid, and ordering and hiding
// rows and columns by a configuration string.
#include "tests/sheet/SheetTestSupport.h"

#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

using namespace sheettest;

namespace
{
// A grid whose column 1 holds each row's first number.
void Number(TestSheet& sheet, long cols, long rows)
{
    // Only column 1 gets numbers: row r holds r; other cells stay as the resize leaves them.
    sheet.vSetMaxColRow(cols, rows);
    for (long row = 1; row <= rows; ++row)
        sheet.vSetLongData(1, row, row);
}

// A cell without a long value reads as 0, since value starts at 0 and the result of bGetLongData
// is not checked; inserted rows therefore show as 0.
std::vector<long> ColumnOne(TestSheet& sheet)
{
    std::vector<long> values;
    for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
        long value = 0;
        sheet.bGetLongData(1, row, value);
        values.push_back(value);
    }
    return values;
}

CString Number(long value)
{
    return CString(std::to_string(value).c_str());
}
}

TEST(SheetRowOps, DeletingRowsMovesTheCursorAndAnchorAlong)
{
    // Cursor and anchor rows before the deletion, the first deleted row and how many go, and the
    // cursor and anchor rows expected afterwards; -1 marks an anchor whose row was deleted.
    const struct
    {
        long cursor, anchor, first, count;
        long cursorAfter, anchorAfter;
    } cases[] = {
        {5, 5, 7, 2, 5, 5},    // in front of the deleted rows: stays
        {2, 2, 2, 2, 2, -1},   // the first deleted row: the row behind takes its place
        {3, 3, 2, 2, 1, -1},   // inside: up by the count, at least row 1
        {8, 9, 2, 2, 6, 7},    // behind: up by the count
        {10, 10, 9, 2, 8, -1}, // behind the new end: the new last row
        {4, 4, 1, 10, 1, -1},  // every row
    };
    // Traces on a 10-row grid: deleting rows 2 and 3 moves cursor 8 to 6 and cursor 3 to 1;
    // deleting rows 9 and 10 leaves 8 rows, so cursor 10 ends on 8.
    for (const auto& c : cases) {
        TestSheet sheet;
        Number(sheet, 2, 10);
        sheet.m_lCursorRow = c.cursor;
        sheet.m_lAnchorRow = c.anchor;
        sheet.vDeleteRows(c.first, c.count);
        EXPECT_EQ(sheet.m_lCursorRow, c.cursorAfter) << c.first << "+" << c.count;
        EXPECT_EQ(sheet.m_lAnchorRow, c.anchorAfter) << c.first << "+" << c.count;
    }

    TestSheet sheet;
    Number(sheet, 6, 1);
    sheet.m_lCursorCol = 6;
    // Deleting columns 2 and 3 of 6 moves cursor column 6 to 4; shrinking to 2 columns then pulls
    // it back to the last column.
    sheet.vDeleteCols(2, 2);
    EXPECT_EQ(sheet.m_lCursorCol, 4);
    sheet.vSetMaxCol(2);
    EXPECT_EQ(sheet.m_lCursorCol, 2);
}

TEST(SheetRowOps, ArgumentsOutsideTheTableAreRefusedAndChangeNothing)
{
    TestSheet sheet;
    Number(sheet, 3, 4);
    TestSheet other;
    // Each call names a position outside the 3-column, 4-row grid, a row 0 where a data row is
    // needed, a negative count or size, or a range running past the last row or column.
    const std::function<void()> calls[] = {
        [&] { sheet.vInsertRows(1, -1); },      [&] { sheet.vInsertRows(6, 1); },
        [&] { sheet.vInsertRows(0, 1); },       [&] { sheet.vInsertCols(5, 1); },
        [&] { sheet.vInsertCols(1, -2); },      [&] { sheet.vDeleteRows(1, -1); },
        [&] { sheet.vDeleteRows(4, 2); },       [&] { sheet.vDeleteRows(0, 1); },
        [&] { sheet.vDeleteCols(3, 2); },       [&] { sheet.vDeleteCols(-1, 1); },
        [&] { sheet.vSwapRows(0, 5); },         [&] { sheet.vCopyRowData(-1, 2); },
        [&] { sheet.vCopyColData(4, 1); },      [&] { sheet.vGroupRows(-1, 2); },
        [&] { sheet.vGroupRows(4, 2); },        [&] { sheet.vDeactivateRow(5, 1); },
        [&] { sheet.vCopyRowsTo(&other, 5, -1); }, [&] { sheet.vSetMaxColRow(-1, 2); },
    };
    // Each call must throw CInvalidArgException; the index in the message names a call that did
    // not.
    for (std::size_t i = 0; i < std::size(calls); ++i)
        EXPECT_TRUE(Raises<CInvalidArgException>(calls[i])) << i;
    // After all refusals the grid still has 3 columns, rows 1 to 4 in their order, and no grouped
    // row.
    EXPECT_EQ(sheet.lGetMaxCol(), 3);
    EXPECT_EQ(ColumnOne(sheet), (std::vector<long>{1, 2, 3, 4}));
    for (long row = 0; row <= 4; ++row)
        EXPECT_EQ(sheet.GetRowData(row).nGroup, 0);
}

TEST(SheetRowOps, InsertedRowsAreNotSelectedAndLeaveTheCursorWhereItIs)
{
    TestSheet sheet;
    Number(sheet, 2, 4);
    sheet.GetRowData(2).bSelected = 1;
    sheet.m_lCursorRow = 3;
    sheet.m_lAnchorRow = 3;
    sheet.vInsertRows(3, 2);
    // The new rows 3 and 4 start unselected; row 2 keeps its selection because it lies in front of
    // them.
    EXPECT_EQ(sheet.GetRowData(3).bSelected, 0);
    EXPECT_EQ(sheet.GetRowData(4).bSelected, 0);
    EXPECT_EQ(sheet.GetRowData(2).bSelected, 1);
    EXPECT_EQ(sheet.m_lCursorRow, 3);   // on the first new row, where callers edit it
    EXPECT_EQ(sheet.m_lAnchorRow, 5);   // still the row it was
    EXPECT_EQ(ColumnOne(sheet), (std::vector<long>{1, 2, 0, 0, 3, 4}));
}

TEST(SheetRowOps, SwappingRowsExchangesCellsAndRecordsAndTheCursorFollows)
{
    TestSheet sheet;
    Number(sheet, 2, 5);
    sheet.vSetRowUserData(2, 22);
    sheet.vSetRowHeightInPixels(2, 31);
    sheet.vGroupRows(4, 1);
    sheet.m_lCursorRow = 2;

    // Row user data and height travel with the row, and the cursor follows row 2 to row 4.
    sheet.vSwapRows(2, 4);
    EXPECT_EQ(ColumnOne(sheet), (std::vector<long>{1, 4, 3, 2, 5}));
    EXPECT_EQ(sheet.lGetRowUserData(4), 22);
    EXPECT_EQ(sheet.GetRowData(4).nHeightPixels, 31);
    EXPECT_EQ(sheet.GetRowData(2).nGroup, 1);
    EXPECT_EQ(sheet.m_lCursorRow, 4);

    sheet.vSwapRows(3, 3);
    sheet.vSwapCols(1, 2);  // columns keep their places
    EXPECT_EQ(ColumnOne(sheet), (std::vector<long>{1, 4, 3, 2, 5}));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSwapRows(1, 6); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSwapRows(-2, 1); }));
}

TEST(SheetRowOps, CopyingARecordLeavesTheCells)
{
    TestSheet sheet;
    Number(sheet, 3, 3);
    sheet.vSetRowUserData(1, 11);
    sheet.vSetColUserData(3, 33);
    sheet.m_lAnchorRow = 1;
    // Copying row 1's record to row 3 copies its user data and moves the anchor from 1 to 3;
    // copying column 3's record to column 1 copies its user data; the cells keep 1, 2, 3.
    sheet.vCopyRowData(1, 3);
    sheet.vCopyColData(3, 1);
    EXPECT_EQ(sheet.lGetRowUserData(3), 11);
    EXPECT_EQ(sheet.lGetColUserData(1), 33);
    EXPECT_EQ(sheet.m_lAnchorRow, 3);
    EXPECT_EQ(ColumnOne(sheet), (std::vector<long>{1, 2, 3}));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vCopyRowData(4, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vCopyColData(1, -1); }));
}

TEST(SheetTranspose, RowsBecomeColumnsAndTwiceGivesTheTableBack)
{
    TestSheet sheet;
    // With 300 rows the transposed grid is far wider than tall; column 3 holds text and every
    // other cell col * 1000 + row.
    const long cols = 7;
    const long rows = 300;
    sheet.vSetMaxColRow(cols, rows);
    sheet.vSetStringFormat(3, -2, 12, 1);
    for (long col = 1; col <= cols; ++col) {
        sheet.vSetStringData(col, 0, CString("Spalte ") + Number(col));
        for (long row = 1; row <= rows; ++row) {
            if (col == 3)
                sheet.vSetStringData(col, row, CString("T") + Number(row));
            else
                sheet.vSetLongData(col, row, col * 1000 + row);
        }
    }
    sheet.vSetColWidthInPixels(2, 77);
    sheet.vSetCallbackSort(3, [](CVelSheet*, long, CString, CString) { return 0; });
    sheet.vSetRowUserData(5, 55);
    sheet.vGroupRows(5, 2);
    sheet.vDeactivateRow(9, 1);
    sheet.m_lCursorCol = 2;
    sheet.m_lCursorRow = 40;
    // Cells are read as one block from cell (0,0), header row and column included: (7 + 1) * (300
    // + 1) = 2408 cells.
    const std::size_t cellCount = static_cast<std::size_t>((cols + 1) * (rows + 1));
    const std::vector<VSS_CELLDATA> before(sheet.pGetCellData(0, 0), sheet.pGetCellData(0, 0) + cellCount);

    // Cell (col, row) moves to (row, col): (17, 3) holds row 17's text of column 3, "T17", and
    // (250, 6) holds 6 * 1000 + 250 = 6250. Column 2's width becomes row 2's height, row 5's user
    // data column 5's, and cursor (2, 40) becomes (40, 2).
    sheet.vTranspose();
    ASSERT_EQ(sheet.lGetMaxCol(), rows);
    ASSERT_EQ(sheet.lGetMaxRow(), cols);
    EXPECT_EQ(Text(sheet, 0, 2), "Spalte 2");
    EXPECT_EQ(Text(sheet, 17, 3), "T17");
    EXPECT_EQ(Text(sheet, 250, 6), "6250");
    EXPECT_EQ(sheet.GetRowData(2).nHeightPixels, 77);
    EXPECT_EQ(sheet.lGetColUserData(5), 55);
    EXPECT_EQ(sheet.m_lCursorCol, 40);
    EXPECT_EQ(sheet.m_lCursorRow, 2);

    sheet.vTranspose();
    ASSERT_EQ(sheet.lGetMaxCol(), cols);
    ASSERT_EQ(sheet.lGetMaxRow(), rows);
    // A second transpose gives back the cell block byte for byte, and widths, sort callbacks, user
    // data, groups, deactivation and cursor return to their columns and rows.
    EXPECT_EQ(std::memcmp(sheet.pGetCellData(0, 0), before.data(), cellCount * sizeof(VSS_CELLDATA)), 0);
    EXPECT_EQ(sheet.GetColData(2).nWidthPixels, 77);
    EXPECT_NE(sheet.GetColData(3).pfnSort, nullptr);
    EXPECT_EQ(sheet.lGetRowUserData(5), 55);
    EXPECT_EQ(sheet.GetRowData(5).nGroup, 1);
    EXPECT_EQ(sheet.GetRowData(6).nGroup, 2);
    EXPECT_EQ(sheet.GetRowData(9).bDeactivated, 1);
    EXPECT_EQ(sheet.m_lCursorCol, 2);
    EXPECT_EQ(sheet.m_lCursorRow, 40);
}

TEST(SheetCopyRows, TheDestinationBecomesACopyOfTheRows)
{
    TestSheet source;
    source.vSetMaxColRow(3, 4);
    const int list = source.iNewLabelList(0);
    source.vAddLabelToList(static_cast<short>(list), "Soll", 1);
    source.vAddLabelToList(static_cast<short>(list), "Haben", 2);
    source.vSetStringFormat(2, -2, 10, 1);
    source.vSetListFormat(3, -2, static_cast<short>(list), 1);
    for (long row = 1; row <= 4; ++row) {
        source.vSetLongData(1, row, row * 10);
        source.vSetStringData(2, row, CString("Text ") + Number(row));
        // row % 2 + 1 alternates the list values 2, 1, 2, 1 for rows 1 to 4.
        source.vSetListData(3, row, row % 2 + 1);
        source.vSetRowUserData(row, row * 100);
    }
    source.vSetStringData(1, 0, "Nr.");
    source.vSetColUserData(2, 7);

    TestSheet dest;
    dest.vSetMaxColRow(5, 9);
    // First and last of -1 copy every row: the destination shrinks from 5 by 9 to the source's 3
    // by 4, header row included.
    source.vCopyRowsTo(&dest, -1, -1);
    ASSERT_EQ(dest.lGetMaxCol(), 3);
    ASSERT_EQ(dest.lGetMaxRow(), 4);
    for (long col = 0; col <= 3; ++col)
        for (long row = 0; row <= 4; ++row)
            EXPECT_EQ(Text(dest, col, row), Text(source, col, row)) << col << "," << row;
    EXPECT_EQ(dest.lGetRowUserData(3), 300);
    EXPECT_EQ(dest.lGetColUserData(2), 7);
    // The copy has string slots of its own.
    source.vSetStringData(2, 1, "anders");
    EXPECT_EQ(Text(dest, 2, 1), "Text 1");

    // A block of rows: its first row becomes the header row of the copy.
    source.vCopyRowsTo(&dest, 2, 3);
    ASSERT_EQ(dest.lGetMaxRow(), 1);
    EXPECT_EQ(Text(dest, 2, 0), "Text 2");
    EXPECT_EQ(Text(dest, 3, 1), "Haben");
    // A first row of -2 makes row 1 the header, whose column 1 shows "10", and rows 2 to 4 the
    // three data rows.
    source.vCopyRowsTo(&dest, -2, -1);
    EXPECT_EQ(dest.lGetMaxRow(), 3);
    EXPECT_EQ(Text(dest, 1, 0), "10");

    source.vCopyRowsTo(nullptr, -1, -1);
    // Copying onto the source itself, a first row behind the last, or a last row past row 4 is
    // refused, and the source keeps its cells.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { source.vCopyRowsTo(&source, -1, -1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { source.vCopyRowsTo(&dest, 3, 2); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { source.vCopyRowsTo(&dest, 1, 5); }));
    EXPECT_EQ(Text(source, 2, 4), "Text 4");
}

TEST(SheetConfigure, RowsNamedByUserDataComeFirstAndTheRestHide)
{
    const struct
    {
        std::vector<long> userData;  // of rows 1..4, whose column 1 holds the same number
        const char* ids;
        std::vector<long> order;
        std::vector<short> hidden;
    } cases[] = {
        {{10, 20, 30, 40}, "30;10", {30, 10, 20, 40}, {0, 0, 1, 1}},
        {{10, 20, 30, 40}, "x;40,abc;20", {40, 20, 10, 30}, {0, 0, 1, 1}},
        {{10, 20, 30, 40}, "99", {10, 20, 30, 40}, {0, 0, 0, 0}},
        {{40, 30, 20, 10}, "20;20", {20, 10, 30, 40}, {0, 1, 1, 1}},
        {{-5, 20, 30, 40}, " -5;30", {-5, 30, 20, 40}, {0, 0, 1, 1}},
    };
    // Traces: "x;40,abc;20" skips the tokens that are not numbers and splits on both ; and , so
    // rows 40 and 20 move to the front in that order, while 10 and 30 follow in their old order
    // and hide. "99" names no row, so nothing moves or hides; "20;20" puts row 20 first only once;
    // " -5;30" reads past a leading space and keeps the minus sign.
    for (const auto& c : cases) {
        TestSheet sheet;
        sheet.vSetMaxColRow(2, 4);
        for (long row = 1; row <= 4; ++row) {
            const long data = c.userData[static_cast<std::size_t>(row - 1)];
            sheet.vSetRowUserData(row, data);
            sheet.vSetLongData(1, row, data);
        }
        sheet.m_lCursorRow = 4;
        sheet.vConfigureRowsPerString(c.ids);
        EXPECT_EQ(ColumnOne(sheet), c.order) << c.ids;
        for (long row = 1; row <= 4; ++row)
            EXPECT_EQ(sheet.GetRowData(row).bHidden, c.hidden[static_cast<std::size_t>(row - 1)]) << c.ids << " " << row;
        EXPECT_EQ(sheet.m_lCursorRow, 1);

        sheet.vConfigureRowsPerString("");
        for (long row = 1; row <= 4; ++row)
            EXPECT_EQ(sheet.GetRowData(row).bHidden, 0);
    }
}

TEST(SheetConfigure, ColumnsFollowTheSameRules)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(4, 2);
    for (long col = 1; col <= 4; ++col) {
        sheet.vSetColUserData(col, col * 10);
        sheet.vSetLongData(col, 2, col * 10);
    }
    sheet.vSetColWidthInPixels(4, 44);
    sheet.m_lCursorCol = 3;
    // Columns 4 and 2 (user data 40 and 20) move to the front with their width, so the 44-pixel
    // width ends on column 1; columns 1 and 3 follow hidden, and the cursor goes to column 1.
    sheet.vConfigureColsPerString("40,20");
    const long order[] = {40, 20, 10, 30};
    const short hidden[] = {0, 0, 1, 1};
    for (long col = 1; col <= 4; ++col) {
        EXPECT_EQ(Text(sheet, col, 2), Number(order[col - 1])) << col;
        EXPECT_EQ(sheet.lGetColUserData(col), order[col - 1]);
        EXPECT_EQ(sheet.GetColData(col).bHidden, hidden[col - 1]) << col;
    }
    EXPECT_EQ(sheet.GetColData(1).nWidthPixels, 44);
    EXPECT_EQ(sheet.m_lCursorCol, 1);
    sheet.vConfigureColsPerString("");
    EXPECT_EQ(sheet.GetColData(4).bHidden, 0);
}
