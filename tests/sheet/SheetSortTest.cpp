// Sorting rows: units of grouped rows, frozen rows and a kept last row, empty
// cells, several keys, the cursor and selection following their rows, and
// comparison callbacks that are no order at all.
#include "tests/sheet/SheetTestSupport.h"

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

using namespace sheettest;

namespace
{
// Column 1 holds a row's id (long), column 2 an amount, column 3 a name.
struct SortSheet : testing::Test
{
    // The grid under test; each test fills it afresh through Fill or by hand.
    TestSheet sheet;

    // Sizes the grid to three columns and one row per amount, then writes each row's own row
    // number as its id, so after any sort column 1 tells which original row now sits where. The
    // row code -2 applies a format to every data row of the column, as the range tests show.
    void Fill(const std::vector<double>& amounts)
    {
        sheet.vSetMaxColRow(3, static_cast<long>(amounts.size()));
        sheet.vSetDoubleFormat(2, -2, 2, 3);
        sheet.vSetStringFormat(3, -2, 20, 1);
        for (std::size_t i = 0; i < amounts.size(); ++i) {
            const long row = static_cast<long>(i) + 1;
            sheet.vSetLongData(1, row, row);
            sheet.vSetDoubleData(2, row, amounts[i]);
            // The name is built from the id, so ExpectRowsIntact can later tell whether the name
            // moved with its row.
            sheet.vSetStringData(3, row, CString("Name ") + CString(std::to_string(row).c_str()));
        }
    }

    // The ids of rows 1..maxRow in their current order.
    std::vector<long> Order()
    {
        std::vector<long> ids;
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
            long id = 0;
            // The result is not checked; a row whose id cannot be read shows as 0.
            sheet.bGetLongData(1, row, id);
            ids.push_back(id);
        }
        return ids;
    }

    // Every row still holds its own amount and name.
    void ExpectRowsIntact(const std::vector<double>& amounts)
    {
        for (long row = 1; row <= sheet.lGetMaxRow(); ++row) {
            long id = 0;
            // Stops at the first row without an id, since amounts is indexed by id - 1 just below.
            ASSERT_EQ(sheet.bGetLongData(1, row, id), 1) << row;
            double amount = 0;
            sheet.bGetDoubleData(2, row, amount);
            // Looks the amount up by id, so a cell left behind by a sort shows up as a mismatch.
            EXPECT_EQ(amount, amounts[static_cast<std::size_t>(id - 1)]) << row;
            EXPECT_EQ(Text(sheet, 3, row), CString("Name ") + CString(std::to_string(id).c_str())) << row;
        }
    }
};

using Ids = std::vector<long>;

// Counts callback invocations; a test resets it before a sort and reads it after.
int g_calls = 0;
// Default-seeded, so the random answers repeat from run to run.
std::mt19937 g_random;

// Answers -1, 0 or 1 at random without looking at the texts, so the same pair can get
// contradictory answers.
int RandomOrder(CVelSheet*, long, CString, CString)
{
    ++g_calls;
    return static_cast<int>(g_random() % 3) - 1;
}

// Claims every first text sorts before every second, so a against b and b against a contradict
// each other; AlwaysAfter is the mirror image.
int AlwaysBefore(CVelSheet*, long, CString, CString)
{
    ++g_calls;
    return -1;
}

int AlwaysAfter(CVelSheet*, long, CString, CString)
{
    ++g_calls;
    return 1;
}

// Negative when a is shorter: "a" against "ccc" gives 1 - 3 = -2.
int ByLength(CVelSheet*, long, CString a, CString b)
{
    return a.GetLength() - b.GetLength();
}
}

TEST_F(SortSheet, AmountsSortBothWaysAndEqualKeysKeepTheirOrder)
{
    const std::vector<double> amounts = {5.5, -1.25, 3.0, 5.5, 0.0, -1.25, 12.0};
    Fill(amounts);

    // Ascending: -1.25 (ids 2, 6), 0 (5), 3 (3), 5.5 (1, 4), 12 (7); each tie keeps the smaller id
    // first.
    sheet.vSortRows(2, 1);
    EXPECT_EQ(Order(), (Ids{2, 6, 5, 3, 1, 4, 7}));
    EXPECT_EQ(sheet.bGetLastSortAscending(), 1);
    ExpectRowsIntact(amounts);

    // Descending does not reverse ties: ids 1 and 4, and ids 2 and 6, keep the order the ascending
    // sort left them in.
    sheet.vSortRows(2, 0);
    EXPECT_EQ(Order(), (Ids{7, 1, 4, 3, 5, 2, 6}));
    EXPECT_EQ(sheet.bGetLastSortAscending(), 0);
    ExpectRowsIntact(amounts);

    // Sorting by the id restores the first order.
    sheet.vSortRows(1, 1);
    EXPECT_EQ(Order(), (Ids{1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(SortSheet, KeysDecideInTurnAndAMissingSecondColumnEndsTheList)
{
    // Column 2 ties in pairs; column 3 (texts) and column 1 break the ties.
    Fill({2, 1, 2, 1, 2, 1});
    sheet.vSetStringData(3, 1, "b");
    sheet.vSetStringData(3, 3, "a");
    sheet.vSetStringData(3, 5, "a");
    sheet.vSetStringData(3, 2, "x");
    sheet.vSetStringData(3, 4, "x");
    sheet.vSetStringData(3, 6, "x");

    // Amount 2 holds ids 1, 3, 5; descending names put "b" (1) ahead of "a" (3, 5), and column 1
    // descending puts 5 before 3. Amount 1 holds ids 2, 4, 6, all "x", so the ids decide: 6, 4, 2.
    sheet.vSortRowsN(2, 3, 1, 0);  // all descending
    EXPECT_EQ(Order(), (Ids{1, 5, 3, 6, 4, 2}));

    // vSortRowsN(col1, -1, col3) sorts by col1 only: the ties keep their order.
    sheet.vSortRowsN(2, -1, 1, 1);
    // Amount 1 comes first, then amount 2; inside each, rows keep the order the previous sort left
    // (6, 4, 2 and 1, 5, 3), because column 1 is never consulted.
    EXPECT_EQ(Order(), (Ids{6, 4, 2, 1, 5, 3}));

    CDWordArray cols;
    cols.Add(3);
    cols.Add(1);
    sheet.vSortRowsX(cols, 1);
    // Names first: "a" (3, 5), "b" (1), "x" (2, 4, 6), with ties broken by id ascending.
    EXPECT_EQ(Order(), (Ids{3, 5, 1, 2, 4, 6}));
}

TEST_F(SortSheet, GroupsMoveAsOneAndFrozenRowsAndTheKeptLastRowStay)
{
    // Row 3 heads rows 4 and 5.
    Fill({60, 50, 40, 10, 90, 20, 30, 70});
    // Marks row 3 as head (nGroup 1) and rows 4 and 5 as members (nGroup 2).
    sheet.vGroupRows(3, 3);
    sheet.vSortRows(2, 1);
    // The unit sorts by its head's amount 40, not by its members' 10 and 90: 20 (6), 30 (7), unit
    // 3-5, 50 (2), 60 (1), 70 (8).
    EXPECT_EQ(Order(), (Ids{6, 7, 3, 4, 5, 2, 1, 8}));
    // The unit happens to land on rows 3 to 5 again, so the records are checked at the same rows.
    EXPECT_EQ(sheet.GetRowData(3).nGroup, 1);
    EXPECT_EQ(sheet.GetRowData(4).nGroup, 2);
    EXPECT_EQ(sheet.GetRowData(5).nGroup, 2);

    // Two frozen rows: rows 1 and 2 stay, and so does the unit starting at
    // row 2; a totals row kept at the bottom stays there in both directions.
    sheet.vSortRows(1, 1);
    sheet.m_lFrozenRows = 2;
    sheet.vAllowAutoSort(0, 0, 0);
    // Row 8's amount 70 is the largest of all, yet it stays last.
    sheet.vSortRows(2, 0);
    // Only the unit 3-5 (40), row 6 (20) and row 7 (30) move: 40, 30, 20 downward.
    EXPECT_EQ(Order(), (Ids{1, 2, 3, 4, 5, 7, 6, 8}));
    sheet.vSortRows(2, 1);
    EXPECT_EQ(Order(), (Ids{1, 2, 6, 7, 3, 4, 5, 8}));
}

TEST_F(SortSheet, EmptyKeysGoWhereThePlacementSaysInBothDirections)
{
    Fill({3, 1, 2, 4});
    // Ids 2 and 4 have no amount; the others order as id 3 (amount 2) before id 1 (amount 3).
    sheet.vSetMissing(2, 2);
    sheet.vSetMissing(2, 4);
    const struct
    {
        short placement;
        Ids ascending;
        Ids descending;
    } cases[] = {
        {0, {3, 1, 2, 4}, {1, 3, 2, 4}},
        {1, {3, 1, 2, 4}, {2, 4, 1, 3}},
        {2, {2, 4, 3, 1}, {2, 4, 1, 3}},
        {3, {2, 4, 3, 1}, {1, 3, 2, 4}},
    };
    // Per the table, placement 0 puts empties last both ways, 1 last ascending and first
    // descending, 2 first both ways, 3 first ascending and last descending.
    for (const auto& c : cases) {
        sheet.vAllowAutoSort(0, 1, c.placement);
        // Back to id order before each sort, so the two empty rows tie in the same order, 2 before
        // 4.
        sheet.vSortRows(1, 1);
        sheet.vSortRows(2, 1);
        EXPECT_EQ(Order(), c.ascending) << c.placement;
        sheet.vSortRows(1, 1);
        sheet.vSortRows(2, 0);
        EXPECT_EQ(Order(), c.descending) << c.placement;
    }
    // An empty text counts as no value.
    sheet.vAllowAutoSort(0, 1, 2);
    // Reads the id before emptying the cell, because the row at position 3 holds whichever id the
    // last table case left there.
    long emptied = 0;
    sheet.bGetLongData(1, 3, emptied);
    sheet.vSetStringData(3, 3, "");
    // Placement 2 puts empties first ascending, and every other name stays non-empty, so the
    // emptied row must lead.
    sheet.vSortRows(3, 1);
    EXPECT_EQ(Order().front(), emptied);
}

TEST_F(SortSheet, CursorSelectionAndAnchorFollowTheirRows)
{
    Fill({4, 3, 2, 1});
    sheet.m_lCursorCol = 2;
    sheet.m_lCursorRow = 1;
    sheet.m_lAnchorRow = 2;
    sheet.GetRowData(2).bSelected = 1;
    // Ascending amounts give ids 4, 3, 2, 1, so id 1 with the cursor moves from row 1 to row 4,
    // and id 2 with the anchor and selection moves from row 2 to row 3.
    sheet.vSortRows(2, 1);
    EXPECT_EQ(Order(), (Ids{4, 3, 2, 1}));
    EXPECT_EQ(sheet.m_lCursorRow, 4);
    EXPECT_EQ(sheet.m_lCursorCol, 2);
    EXPECT_EQ(sheet.m_lAnchorRow, 3);
    EXPECT_EQ(sheet.GetRowData(3).bSelected, 1);
    // The selection flag leaves row 2 rather than being copied.
    EXPECT_EQ(sheet.GetRowData(2).bSelected, 0);
}

TEST_F(SortSheet, StringCallbacksAndRightJustifiedTextsDecide)
{
    Fill({0, 0, 0, 0});
    const char* names[] = {"ccc", "a", "bb", "dddd"};
    for (long row = 1; row <= 4; ++row)
        sheet.vSetStringData(3, row, names[row - 1]);
    sheet.vSetCallbackSort(3, ByLength);
    sheet.vSortRows(3, 0);
    // Lengths by id are 3, 1, 2, 4; descending gives 4, 1, 3, 2.
    EXPECT_EQ(Order(), (Ids{4, 1, 3, 2}));

    sheet.vSetCallbackSort(3, nullptr);
    for (long row = 1; row <= 4; ++row) {
        long id = 0;
        sheet.bGetLongData(1, row, id);
        // The cube is of the id read from the row, not of the row number, because the previous
        // sort left the rows as ids 4, 1, 3, 2.
        sheet.vSetStringData(3, row, CString(std::to_string(id * id * id).c_str()));  // 1 8 27 64 by id
    }
    sheet.vSortRows(3, 1);
    EXPECT_EQ(Order(), (Ids{1, 3, 4, 2}));  // texts: "1" "27" "64" "8"
    sheet.vSetRightJustifySort(3, 1);
    // Right-justified comparison ranks the shorter digit texts first here, so "8" comes before
    // "27".
    sheet.vSortRows(3, 1);
    EXPECT_EQ(Order(), (Ids{1, 2, 3, 4}));  // as numbers
}

// Large tables take the keyed paths of the sort; they must order exactly as
// iCellCompare orders, column by column, with ties in their old order.
TEST(SheetSortLarge, KeyedSortingOrdersAsTheCellComparisonDoes)
{
    const long rows = 3000;
    // A fixed seed keeps the data identical from run to run.
    std::mt19937 random(7);
    TestSheet sheet;
    // Filled identically but never sorted, so its row number equals the id; it serves only for
    // iCellCompare.
    TestSheet reference;
    for (TestSheet* grid : {&sheet, &reference}) {
        grid->vSetMaxColRow(5, rows);
        grid->vSetDoubleFormat(2, -2, 2, 3);
        grid->vSetStringFormat(3, -2, 12, 1);
        grid->vSetCDateFormat(4, -2, 4, 3);
    }
    // The texts mix case variants, non-ASCII bytes, an empty text and digit texts, each a place
    // where a keyed comparison could disagree with iCellCompare.
    const char* names[] = {"M\xFCller", "Muller", "muller", "\xC4rger", "Arger", "Zorn", "", "10", "9"};
    // Both signed zeros and the extremes of the range check that equal and far-apart values key
    // the same way they compare.
    const double amounts[] = {-0.0, 0.0, -12.5, 12.5, 1e300, -1e300, 3.25};
    for (long row = 1; row <= rows; ++row) {
        // One draw per row drives every column through different moduli, and the same values go
        // into both grids.
        const auto pick = static_cast<std::size_t>(random());
        for (TestSheet* grid : {&sheet, &reference}) {
            grid->vSetLongData(1, row, row);
            // About one row in eleven leaves the amount empty, and one in five below leaves the
            // date empty, so the placement setting matters.
            if (pick % 11 != 0)
                grid->vSetDoubleData(2, row, amounts[pick % 7]);
            grid->vSetStringData(3, row, names[pick % 9]);
            if (pick % 5 != 0)
                grid->vSetCDateData(4, row, CDate(static_cast<short>(pick % 3 + 1), 1, 2025));
            grid->vSetLongData(5, row, static_cast<long>(pick % 4) - 2);
        }
    }

    const struct
    {
        std::vector<long> cols;
        short ascending;
        short placement;
    } cases[] = {
        {{2}, 1, 0}, {{2}, 0, 2}, {{3}, 1, 1}, {{3, 2}, 0, 3}, {{4, 5, 3}, 1, 2}, {{5, 4, 2, 3}, 0, 0},
    };
    for (const auto& c : cases) {
        // Set on both grids because iCellCompare on the reference must apply the same rule for
        // empties.
        sheet.vAllowAutoSort(0, 1, c.placement);
        reference.vAllowAutoSort(0, 1, c.placement);
        // Restores id order, since the previous case left the sheet sorted and the expected order
        // is built from ids 1..rows.
        sheet.vSortRows(1, 1);
        std::vector<long> expected(static_cast<std::size_t>(rows));
        std::iota(expected.begin(), expected.end(), 1L);
        // The first column with a nonzero comparison decides; full ties return false, and
        // stable_sort keeps them in id order.
        std::stable_sort(expected.begin(), expected.end(), [&](long a, long b) {
            for (long col : c.cols) {
                // iCellCompare receives the direction, so result < 0 already means a goes first in
                // either direction.
                if (const int result = reference.iCellCompare(col, reference.pGetCellData(col, a),
                                                              reference.pGetCellData(col, b), c.ascending))
                    return result < 0;
            }
            return false;
        });
        CDWordArray cols;
        for (long col : c.cols)
            cols.Add(static_cast<DWORD>(col));
        sheet.vSortRowsX(cols, c.ascending);
        for (long row = 1; row <= rows; ++row) {
            long id = 0;
            sheet.bGetLongData(1, row, id);
            ASSERT_EQ(id, expected[static_cast<std::size_t>(row - 1)]) << "columns " << c.cols.size() << " row " << row;
        }
    }
}

TEST_F(SortSheet, ComparisonsThatAreNoOrderEndWithEveryRowKept)
{
    // The amounts serve only ExpectRowsIntact; the sort key is column 3 through the callback.
    std::vector<double> amounts(3000);
    for (std::size_t i = 0; i < amounts.size(); ++i)
        amounts[i] = static_cast<double>(i % 17);
    Fill(amounts);
    for (VELSHEET_SORTFUNC compare : {RandomOrder, AlwaysBefore, AlwaysAfter}) {
        sheet.vSetCallbackSort(3, compare);
        g_calls = 0;
        sheet.vSortRows(3, 1);
        // The sort ends after n log n comparisons whatever they answer.
        EXPECT_LT(g_calls, 3000 * 20);
        // Sorting a copy of the ids must give exactly 1..3000, so no row was lost or duplicated.
        Ids ids = Order();
        std::sort(ids.begin(), ids.end());
        for (long i = 0; i < 3000; ++i)
            ASSERT_EQ(ids[static_cast<std::size_t>(i)], i + 1);
        ExpectRowsIntact(amounts);
    }
    // A NaN amount is no order either.
    sheet.vSetDoubleData(2, 5, std::numeric_limits<double>::quiet_NaN());
    // Only the row count is checked: the sort must return with every row present.
    sheet.vSortRows(2, 1);
    EXPECT_EQ(sheet.lGetMaxRow(), 3000);
}

TEST_F(SortSheet, BadInputChangesNothing)
{
    Fill({3, 1, 2});
    // Column 4 lies beyond the three columns and -1 is no column; both calls throw.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSortRows(4, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSortRows(-1, 1); }));
    // The second column 9 is out of range, even though the list ends with the third.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSortRowsN(2, 9, -1, 1); }));
    CDWordArray cols;
    cols.Add(2);
    cols.Add(0xFFFFFFFF);
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSortRowsX(cols, 0); }));
    EXPECT_EQ(Order(), (Ids{1, 2, 3}));
    // The refused vSortRowsX with direction 0 left the recorded direction at 1.
    EXPECT_EQ(sheet.bGetLastSortAscending(), 1);

    // No columns, only frozen rows, no rows at all: nothing moves.
    CDWordArray none;
    sheet.vSortRowsX(none, 0);
    // An empty column list moves nothing but still records the direction.
    EXPECT_EQ(sheet.bGetLastSortAscending(), 0);
    // Five frozen rows cover all three rows, leaving nothing to sort.
    sheet.m_lFrozenRows = 5;
    sheet.vSortRows(2, 1);
    EXPECT_EQ(Order(), (Ids{1, 2, 3}));
    sheet.m_lFrozenRows = 0;
    sheet.vSetMaxRow(0);
    sheet.vSortRows(2, 1);
    EXPECT_EQ(sheet.lGetMaxRow(), 0);
}

TEST(SheetSortCallbackMode, SortingTheLoadedWindowDoesNothing)
{
    TestSheet sheet;
    sheet.vSetMaxCol(1);
    // The owner fills column 1 with 100 - row for each requested row and reports the last one it
    // filled.
    sheet.vSetCallbackMode(
        [](CVelSheet* grid, long first, long last) {
            for (long row = first; row <= last; ++row)
                grid->vSetLongData(1, row, 100 - row);
            return last;
        },
        50, 10);
    sheet.vSortRows(1, 1);
    // An ascending sort would put 90 in row 1; the loaded values stay where the owner put them.
    EXPECT_EQ(Text(sheet, 1, 1), "99");
    EXPECT_EQ(Text(sheet, 1, 10), "90");
}

// Grouping marks a head and the rows below it; row 0 never joins.
TEST(SheetGroups, GroupRowsAndDeactivateRowsSetTheRecords)
{
    TestSheet sheet;
    sheet.vSetMaxColRow(2, 8);
    // Row 2 becomes the head (1), and rows 3 and 4 become members (2).
    sheet.vGroupRows(2, 3);
    // Row 0 keeps 0, while row 1 is marked as a member (2) with no head above it.
    sheet.vGroupRows(0, 2);
    const short expected[] = {0, 2, 1, 2, 2, 0, 0, 0, 0};
    for (long row = 0; row <= 8; ++row)
        EXPECT_EQ(sheet.GetRowData(row).nGroup, expected[row]) << row;

    // -2 deactivates every data row but leaves row 0 alone.
    sheet.vDeactivateRow(-2, 1);
    sheet.vDeactivateRow(3, 0);
    EXPECT_EQ(sheet.GetRowData(0).bDeactivated, 0);
    EXPECT_EQ(sheet.GetRowData(1).bDeactivated, 1);
    EXPECT_EQ(sheet.GetRowData(3).bDeactivated, 0);
    EXPECT_EQ(sheet.GetRowData(8).bDeactivated, 1);

    // Rows 7 to 9 would pass the last row, 8.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vGroupRows(7, 3); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vGroupRows(1, -1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vGroupRows(9, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vDeactivateRow(9, 1); }));
    // The refused vGroupRows(7, 3) left row 7 unmarked.
    EXPECT_EQ(sheet.GetRowData(7).nGroup, 0);
}
