// Callback mode: a window of loaded rows over the owner's table.
#include "tests/sheet/SheetTestSupport.h"

#include <vector>

using namespace sheettest;

namespace
{
// The owner's table: row r holds the number r in column 1 and, as user data,
// ten times its last six digits.
struct Owner
{
    long rows = 0;  // rows the owner has
    std::vector<std::pair<long, long>> requests;
    long strayRead = -1;  // a row outside the request, read while filling
};

Owner* g_owner = nullptr;

long Fill(CVelSheet* sheet, long first, long last)
{
    g_owner->requests.emplace_back(first, last);
    if (g_owner->strayRead >= 0) {
        long value = 0;
        EXPECT_EQ(sheet->bGetLongData(1, g_owner->strayRead, value), 0);
    }
    long filled = 0;
    for (long r = first; r <= last && r <= g_owner->rows; ++r) {
        sheet->vSetLongData(1, r, r);
        sheet->vSetRowUserData(r, (r % 1000000) * 10);
        filled = r;
    }
    return filled;
}

struct CallbackSheet : testing::Test
{
    TestSheet sheet;
    Owner owner;

    void SetUp() override
    {
        g_owner = &owner;
        sheet.vSetMaxColRow(2, 1);
    }
    void TearDown() override { g_owner = nullptr; }

    long Value(long row)
    {
        long value = -1;
        return sheet.bGetLongData(1, row, value) ? value : -1;
    }
    std::pair<long, long> LastRequest() const { return owner.requests.back(); }
};
}

TEST_F(CallbackSheet, TheFirstRowsAreLoadedAtOnce)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    ASSERT_TRUE(sheet.bIsCallbackMode());
    EXPECT_EQ(sheet.lGetMaxRow(), 200);
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(LastRequest(), std::make_pair(1L, 200L));
    EXPECT_EQ(sheet.lGetTotalRows(), 1000000000);
    EXPECT_EQ(Value(150), 150);
    EXPECT_EQ(owner.requests.size(), 1u);
}

TEST_F(CallbackSheet, AKnownTotalSmallerThanTheWindowShrinksIt)
{
    owner.rows = 50;
    sheet.vSetCallbackMode(Fill, 50, 200);
    EXPECT_EQ(sheet.lGetMaxRow(), 50);
    EXPECT_EQ(LastRequest(), std::make_pair(1L, 50L));
    EXPECT_EQ(Value(51), -1);
}

TEST_F(CallbackSheet, FewerRowsThanLoadedFixTheTotal)
{
    owner.rows = 120;
    sheet.vSetCallbackMode(Fill, -1, 200);
    EXPECT_EQ(sheet.lGetTotalRows(), 120);
    EXPECT_EQ(Value(120), 120);
    EXPECT_EQ(Value(121), -1);
    EXPECT_EQ(Value(5000), -1);
    EXPECT_EQ(owner.requests.size(), 1u);

    owner.rows = 0;
    sheet.vSetCallbackMode(Fill, -1, 200);
    EXPECT_EQ(sheet.lGetTotalRows(), 0);
}

TEST_F(CallbackSheet, ReadingForwardMovesTheWindowAndLoadsTheExposedRows)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    sheet.m_lCursorRow = 180;

    EXPECT_EQ(Value(250), 250);
    EXPECT_EQ(LastRequest(), std::make_pair(201L, 350L));
    // Rows that stayed loaded moved up with their user data, without a request.
    EXPECT_EQ(Value(160), 160);
    EXPECT_EQ(sheet.lGetRowUserData(160), 1600);
    EXPECT_EQ(sheet.lGetRowUserData(340), 3400);
    EXPECT_EQ(sheet.m_lCursorRow, 30);
    EXPECT_EQ(owner.requests.size(), 2u);
    EXPECT_EQ(Value(150), 150);  // behind the window again: loaded backward
    EXPECT_EQ(owner.requests.size(), 3u);
}

TEST_F(CallbackSheet, AnUnknownTotalIsFixedWhenTheOwnerRunsOut)
{
    owner.rows = 300;
    sheet.vSetCallbackMode(Fill, -1, 200);
    EXPECT_EQ(Value(250), 250);
    EXPECT_EQ(LastRequest(), std::make_pair(201L, 350L));
    EXPECT_EQ(sheet.lGetTotalRows(), 300);
    EXPECT_EQ(Value(320), -1);
    EXPECT_EQ(owner.requests.size(), 2u);

    // A jump far behind the end: the owner has nothing from there on.
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    owner.requests.clear();
    EXPECT_EQ(Value(5000), -1);
    ASSERT_EQ(owner.requests.size(), 1u);
    EXPECT_EQ(LastRequest(), std::make_pair(4901L, 5100L));
    EXPECT_EQ(sheet.lGetTotalRows(), 4900);
}

TEST_F(CallbackSheet, AKnownTotalStopsTheWindowAtTheEnd)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, 1000, 200);
    EXPECT_EQ(Value(990), 990);
    EXPECT_EQ(LastRequest(), std::make_pair(801L, 1000L));
    EXPECT_EQ(Value(1001), -1);
    EXPECT_EQ(owner.requests.size(), 2u);
}

TEST_F(CallbackSheet, ReadingBackwardMovesTheWindowDown)
{
    owner.rows = 2000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    EXPECT_EQ(Value(1100), 1100);  // window 1001..1200
    sheet.m_lCursorRow = 30;

    EXPECT_EQ(Value(500), 500);
    EXPECT_EQ(LastRequest(), std::make_pair(401L, 600L));
    EXPECT_EQ(sheet.m_lCursorRow, 200);

    // A short move keeps the rows that stay in the window: offset 400 -> 280.
    EXPECT_EQ(Value(380), 380);
    EXPECT_EQ(LastRequest(), std::make_pair(281L, 400L));
    EXPECT_EQ(Value(450), 450);
    EXPECT_EQ(sheet.lGetRowUserData(450), 4500);

    // Near the start the window stops at row 1.
    EXPECT_EQ(Value(30), 30);
    EXPECT_EQ(LastRequest(), std::make_pair(1L, 200L));
}

TEST_F(CallbackSheet, ExposedRowsShowNothingOfTheirFormerTableRows)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 10);
    sheet.vSetLongData(2, 3, 333);  // a value the owner does not supply again
    sheet.vSetRowUserData(4, 1);
    EXPECT_EQ(Value(503), 503);  // every loaded row replaced
    long value = 0;
    for (long row = 499; row <= 508; ++row) {
        EXPECT_EQ(sheet.bGetLongData(2, row, value), 0) << row;
    }
    EXPECT_EQ(Value(3), 3);
    EXPECT_EQ(sheet.bGetLongData(2, 3, value), 0);
    EXPECT_EQ(sheet.lGetRowUserData(4), 40);
}

TEST_F(CallbackSheet, TheOwnerCannotMoveTheWindowWhileFilling)
{
    owner.rows = 1000;
    owner.strayRead = 900;
    sheet.vSetCallbackMode(Fill, -1, 100);
    EXPECT_EQ(Value(400), 400);
    EXPECT_EQ(owner.requests.size(), 2u);
}

TEST_F(CallbackSheet, RangeCodesAddressTheLoadedRows)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 20);
    EXPECT_EQ(Value(500), 500);
    const std::size_t requests = owner.requests.size();
    sheet.vSetLongData(2, -2, 7);
    sheet.vSetRowUserData(-2, 1);
    EXPECT_EQ(owner.requests.size(), requests);
    long value = 0;
    EXPECT_EQ(sheet.bGetLongData(2, 495, value), 1);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(sheet.lGetRowUserData(495), 1);
    // A single row outside the window is not loaded for its user data.
    EXPECT_EQ(sheet.lGetRowUserData(5), 0);
    sheet.vSetRowUserData(5, 9);
    EXPECT_EQ(owner.requests.size(), requests);
}

TEST_F(CallbackSheet, MemoryStaysBoundedOverABillionRows)
{
    sheet.vSetStringFormat(2, -2, 16, 1);
    owner.rows = 1000000000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    const long pool = sheet.lGetStringArrayFill();
    for (long row = 1; row <= 1000000000; row += 99999989)
        EXPECT_EQ(Value(row), row);
    EXPECT_EQ(Value(1000000000), 1000000000);
    EXPECT_EQ(Value(999999999), 999999999);
    EXPECT_EQ(sheet.lGetMaxRow(), 200);
    EXPECT_EQ(sheet.lGetStringArrayFill(), pool);
}

TEST_F(CallbackSheet, SwitchingOffReturnsToAPlainTable)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    EXPECT_EQ(Value(700), 700);
    sheet.vSetCallbackMode(nullptr, 5, 5);
    EXPECT_FALSE(sheet.bIsCallbackMode());
    EXPECT_EQ(sheet.lGetMaxRow(), 5);
    EXPECT_EQ(sheet.lGetTotalRows(), 5);
    sheet.vSetLongData(1, 5, 55);
    EXPECT_EQ(Value(5), 55);
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetLongData(1, 6, 1); }));
}

// Nothing from the first exposed row on ends the table there for now, but the
// total stays open: rows the owner gets later are still asked for.
TEST_F(CallbackSheet, AnEmptyForwardLoadLeavesTheTotalOpen)
{
    owner.rows = 1000;
    sheet.vSetCallbackMode(Fill, -1, 200);
    EXPECT_EQ(Value(5000), -1);
    EXPECT_EQ(LastRequest(), std::make_pair(4901L, 5100L));
    EXPECT_EQ(sheet.lGetTotalRows(), 4900);

    owner.rows = 6000;
    const std::size_t requests = owner.requests.size();
    EXPECT_EQ(Value(5500), 5500);
    EXPECT_GT(owner.requests.size(), requests);
}

TEST_F(CallbackSheet, AutoHeightsFollowTheWindowOffset)
{
    owner.rows = 1000;
    sheet.vSetStringFormat(2, -2, 10, 1);
    sheet.vSetCallbackMode(Fill, -1, 20);
    EXPECT_EQ(Value(500), 500);  // the window moved: row 500 is loaded far below 500
    const long loaded = sheet.lCalcIndex(0, 500) / (sheet.lGetMaxCol() + 1);
    ASSERT_GE(loaded, 1);
    ASSERT_LE(loaded, 20);
    sheet.GetRowData(loaded).lAutoHeight = 33;
    sheet.GetRowData(loaded).nHeightPixels = 12;
    sheet.vSetStringData(2, 500, "lang");
    EXPECT_EQ(sheet.GetRowData(loaded).nHeightPixels, 33);
    EXPECT_EQ(sheet.GetRowData(loaded).nHeightTenths, -1);
    // A table row outside the window has nothing loaded to recalculate.
    const std::size_t requests = owner.requests.size();
    sheet.vRecalcAutoHeight(5);
    EXPECT_EQ(owner.requests.size(), requests);
}
