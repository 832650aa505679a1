// Text forms of values and reading text back into cells.
#include "tests/sheet/SheetTestSupport.h"

#include "platform/sys/PrivateProfile.h"

using namespace sheettest;

namespace
{
struct TextSheet : testing::Test
{
    TestSheet sheet;

    void SetUp() override
    {
        // Dates typed without a month or year take the missing parts from this fixed today, 15
        // June 2026, which is why the date cases expect 2026. TearDown puts back a default CDate
        // so no later test inherits the fixed date.
        CDate::SetAktDatum(CDate(15, 6, 2026));
        // The grid has five data columns and two rows. Columns 1 to 5 get the long, double, date,
        // time and string kinds over every data row (-2), and the tests address each kind by its
        // column number.
        sheet.vSetMaxColRow(5, 2);
        sheet.vSetLongFormat(1, -2, 3);
        sheet.vSetDoubleFormat(2, -2, 2, 3);
        sheet.vSetCDateFormat(3, -2, 4, 3);
        sheet.vSetTimeFormat(4, -2, 0, 3);
        // With a capacity of 8 bytes, longer text is cut, as the ten-letter case in the empty-text
        // test shows.
        sheet.vSetStringFormat(5, -2, 8, 1);
    }

    void TearDown() override { CDate::SetAktDatum(CDate()); }
};
}

// The expectations assume a comma for decimals and a dot for grouping. The settings test at the
// end shows both being read from the user's profile instead.
TEST_F(TextSheet, AmountsAreGroupedWithTheUsersSeparators)
{
    const struct
    {
        double value;
        short decimals;
        const char* text;
    } cases[] = {
        {0.0, 2, "0,00"},
        {-0.5, 2, "-0,50"},
        {999.0, 2, "999,00"},
        {1000.0, 2, "1.000,00"},
        {1234567.891, 2, "1.234.567,89"},
        {-123456.78, 2, "-123.456,78"},
        {-123.4, 1, "-123,4"},
        {1234.0, 0, "1.234"},
        {-1234567.0, 0, "-1.234.567"},
        {123456789012.5, 1, "123.456.789.012,5"},
    };
    for (const auto& c : cases) {
        // Setting the format again on each pass lets one cell try several decimal counts. For
        // example, 1234567.891 with 2 decimals is rounded to ",89", and 0 decimals drops the
        // separator entirely.
        sheet.vSetDoubleFormat(2, 1, c.decimals, 3);
        sheet.vSetDoubleData(2, 1, c.value);
        EXPECT_EQ(Text(sheet, 2, 1), c.text) << c.value;
    }
    sheet.vSetDoubleData(2, 1, 1e300);
    // 1e300 has far more digits than fit, so the text is cut to 255 characters instead of being
    // rejected or left empty.
    EXPECT_EQ(Text(sheet, 2, 1).GetLength(), 255);
}

// Each case first stores 7, so a rejected text shows as an unchanged "7". A trailing minus counts
// like a leading one, and a lone minus gives 0. Values outside the 32-bit range, separators,
// spaces and letters are all refused.
TEST_F(TextSheet, LongCellsAcceptDigitsAndAMinusAnywhere)
{
    const struct
    {
        const char* text;
        short accepted;
        const char* shown;
    } cases[] = {
        {"123", 1, "123"},
        {"-45", 1, "-45"},
        {"45-", 1, "-45"},
        {"-", 1, "0"},
        {"2147483647", 1, "2147483647"},
        {"-2147483648", 1, "-2147483648"},
        {"2147483648", 0, "7"},
        {"99999999999999999999", 0, "7"},
        {"1.000", 0, "7"},
        {"12 ", 0, "7"},
        {"1a", 0, "7"},
    };
    for (const auto& c : cases) {
        sheet.vSetLongData(1, 1, 7);
        EXPECT_EQ(sheet.bStringToData(c.text, 1, 1), c.accepted) << c.text;
        EXPECT_EQ(Text(sheet, 1, 1), c.shown) << c.text;
    }
}

// Only the user's decimal separator is accepted. A dot (the grouping sign) or an exponent makes
// the text fail and leaves the 99 stored before.
TEST_F(TextSheet, DoubleCellsAcceptTheDecimalSeparatorButNoGrouping)
{
    const struct
    {
        const char* text;
        short accepted;
        double value;
    } cases[] = {
        {"1234,5", 1, 1234.5},
        {"-12", 1, -12.0},
        {"0,07", 1, 0.07},
        {"12,", 1, 12.0},
        {",5", 1, 0.5},
        {"1,2,3", 1, 12.3},  // the last separator counts
        {"1.234,50", 0, 99.0},
        {"1e5", 0, 99.0},
        {"12.5", 0, 99.0},
    };
    for (const auto& c : cases) {
        sheet.vSetDoubleData(2, 1, 99.0);
        EXPECT_EQ(sheet.bStringToData(c.text, 2, 1), c.accepted) << c.text;
        double value = 0;
        sheet.bGetDoubleData(2, 1, value);
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    // A 400-digit text is refused rather than cut; only the return value is checked.
    EXPECT_EQ(sheet.bStringToData(CString('9', 400), 2, 1), 0);
}

// Two-digit years land in the 2000s here ("33" gives 2033, "24" gives 2024), while a year written
// out, such as 1999, is kept. The refused cases are month 13, day 0, four parts, a slash (not the
// separator here), 31 February, and the years 1700 and 99999999. Each of them keeps 1 January
// 2001.
TEST_F(TextSheet, DateCellsFillMissingPartsFromToday)
{
    const CDate kept(1, 1, 2001);
    const struct
    {
        const char* text;
        short accepted;
        CDate date;
    } cases[] = {
        {"5.3", 1, CDate(5, 3, 2026)},
        {"5", 1, CDate(5, 6, 2026)},
        {"1.2.33", 1, CDate(1, 2, 2033)},
        {"24.12.1999", 1, CDate(24, 12, 1999)},
        {"31.12.24", 1, CDate(31, 12, 2024)},
        {"1.13.2024", 0, kept},
        {"0.1.2024", 0, kept},
        {"1.1.1.1", 0, kept},
        {"1/1/2024", 0, kept},
        {"31.2.24", 0, kept},  // 31 February does not exist
        {"1.1.1700", 0, kept},
        {"1.1.99999999", 0, kept},
    };
    for (const auto& c : cases) {
        sheet.vSetCDateData(3, 1, kept);
        EXPECT_EQ(sheet.bStringToData(c.text, 3, 1), c.accepted) << c.text;
        CDate date;
        sheet.bGetCDateData(3, 1, date);
        // Comparing the packed forms checks day, month and year in one value.
        EXPECT_EQ(date.GetPacked(), c.date.GetPacked()) << c.text;
    }
}

// Parts are hours, minutes and seconds split by colons, and an empty leading part counts as 0.
// Hour 24, minute 60, a fourth part, a minus or a dot each fail and leave the 1:01 stored first.
TEST_F(TextSheet, TimeCellsTakeUpToThreeParts)
{
    const struct
    {
        const char* text;
        short accepted;
        int hours, minutes, seconds;
    } cases[] = {
        {"7", 1, 7, 0, 0},
        {"23:59:59", 1, 23, 59, 59},
        {":30", 1, 0, 30, 0},
        {"24:00", 0, 1, 1, 0},
        {"12:60", 0, 1, 1, 0},
        {"1:2:3:4", 0, 1, 1, 0},
        {"-1:00", 0, 1, 1, 0},
        {"1.30", 0, 1, 1, 0},
    };
    for (const auto& c : cases) {
        VX_TIME previous;
        previous.bStunde = 1;
        previous.bMinute = 1;
        sheet.vSetTimeData(4, 1, previous);
        EXPECT_EQ(sheet.bStringToData(c.text, 4, 1), c.accepted) << c.text;
        VX_TIME time;
        sheet.bGetTimeData(4, 1, &time);
        EXPECT_EQ(time.bStunde, c.hours) << c.text;
        EXPECT_EQ(time.bMinute, c.minutes) << c.text;
        EXPECT_EQ(time.bSekunde, c.seconds) << c.text;
        // A typed time marks its spare byte; a rejected text left the value alone.
        EXPECT_EQ(time.bReserve, c.accepted ? 0xFF : 0) << c.text;
    }
    // A typed time compares equal to the same time set as a value, and the
    // spare byte does not order times either.
    sheet.bStringToData("8:05", 4, 1);
    // This cell is set as a value, not typed, so its spare byte differs from the typed cell's
    // 0xFF.
    VX_TIME set;
    set.bStunde = 8;
    set.bMinute = 5;
    sheet.vSetTimeData(4, 2, set);
    // The last argument is tried as 1 and as 0, with the cells swapped. Both give 0, and one
    // minute later gives -1, so 8:05 orders before 8:06.
    EXPECT_EQ(sheet.iCellCompare(4, sheet.pGetCellData(4, 1), sheet.pGetCellData(4, 2), 1), 0);
    EXPECT_EQ(sheet.iCellCompare(4, sheet.pGetCellData(4, 2), sheet.pGetCellData(4, 1), 0), 0);
    set.bMinute = 6;
    sheet.vSetTimeData(4, 2, set);
    EXPECT_EQ(sheet.iCellCompare(4, sheet.pGetCellData(4, 1), sheet.pGetCellData(4, 2), 1), -1);
}

// An empty text empties a long cell and still reports success. A string cell takes text cut to 8
// bytes. A check cell accepts "ja" but stays empty. A cell outside the 5 x 2 grid gives 0.
TEST_F(TextSheet, EmptyTextEmptiesAndOtherKindsAcceptWithoutStoring)
{
    sheet.vSetLongData(1, 1, 5);
    EXPECT_EQ(sheet.bStringToData("", 1, 1), 1);
    CString text;
    EXPECT_EQ(sheet.bGetCellText(1, 1, text), 0);

    EXPECT_EQ(sheet.bStringToData("abcdefghij", 5, 1), 1);
    EXPECT_EQ(Text(sheet, 5, 1), "abcdefgh");

    sheet.vSetCheckFormat(1, 2, 2);
    EXPECT_EQ(sheet.bStringToData("ja", 1, 2), 1);
    EXPECT_EQ(sheet.bGetCellText(1, 2, text), 0);

    EXPECT_EQ(sheet.bStringToData("1", 9, 9), 0);
}

// Tab, CR-LF, CR and LF each end a field. Fields fill the block left to right and move to the next
// row after its last column.
TEST_F(TextSheet, ClipInFillsTheBlockRowByRow)
{
    sheet.vSetMaxColRow(3, 3);
    sheet.vSetStringFormat(-2, -2, 10, 1);
    sheet.vClipIn(1, 1, 2, 3, "a\tb\r\nc\td\re");
    EXPECT_EQ(Text(sheet, 1, 1), "a");
    EXPECT_EQ(Text(sheet, 2, 1), "b");
    EXPECT_EQ(Text(sheet, 1, 2), "c");
    EXPECT_EQ(Text(sheet, 2, 2), "d");
    EXPECT_EQ(Text(sheet, 1, 3), "e");
    CString text;
    EXPECT_EQ(sheet.bGetCellText(2, 3, text), 0);  // the text ended
    EXPECT_EQ(sheet.bGetCellText(3, 1, text), 0);  // outside the block

    // A line end does not start a new row: fields fill the block in order.
    sheet.vClipIn(1, 1, 3, 1, "x\ny\tz");
    EXPECT_EQ(Text(sheet, 2, 1), "y");
    EXPECT_EQ(Text(sheet, 3, 1), "z");

    // A block reaching column 4 on a 3-column grid raises, and the "x" written earlier stays in
    // place.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vClipIn(1, 1, 4, 1, "q"); }));
    EXPECT_EQ(Text(sheet, 1, 1), "x");
}

// The sheet reads the intl settings when it is constructed. They are therefore written before
// TestSheet is built, and the section is removed right after, while the built sheet keeps what it
// read.
TEST(SheetSeparators, AreReadFromTheUsersSettings)
{
    WriteProfileStringA("intl", "sDecimal", ".");
    WriteProfileStringA("intl", "sThousand", "'");
    WriteProfileStringA("intl", "sDate", "/");
    WriteProfileStringA("intl", "sTime", "");  // empty: the default stays
    TestSheet sheet;
    WriteProfileStringA("intl", nullptr, nullptr);

    sheet.vSetDoubleFormat(1, 1, 2, 3);
    sheet.vSetDoubleData(1, 1, 1234567.5);
    EXPECT_EQ(Text(sheet, 1, 1), "1'234'567.50");
    EXPECT_EQ(sheet.bStringToData("12.25", 1, 1), 1);
    EXPECT_EQ(Text(sheet, 1, 1), "12.25");
    // The comma is no longer the decimal separator, so "1,5" is refused.
    EXPECT_EQ(sheet.bStringToData("1,5", 1, 1), 0);

    sheet.vSetCDateFormat(1, 1, 4, 3);
    sheet.vSetCDateData(1, 1, CDate(4, 7, 2025));
    // The slash now separates date parts both ways, and day and month are padded to two digits.
    EXPECT_EQ(Text(sheet, 1, 1), "04/07/2025");
    EXPECT_EQ(sheet.bStringToData("5/3/2024", 1, 1), 1);
    EXPECT_EQ(Text(sheet, 1, 1), "05/03/2024");

    sheet.vSetTimeFormat(1, 1, 0, 3);
    // sTime was empty, so the colon stays the time separator.
    EXPECT_EQ(sheet.bStringToData("9:15", 1, 1), 1);
    EXPECT_EQ(Text(sheet, 1, 1), "09:15");
}
