// Typed values, their getters, label lists and the cell flags.
#include "tests/sheet/SheetTestSupport.h"

using namespace sheettest;

namespace
{
// A new cell has the long kind, as the format test below shows. Every other kind must be set first
// through Kind or a vSet...Format call.
struct ValueSheet : testing::Test
{
    TestSheet sheet;

    void SetUp() override { sheet.vSetMaxColRow(3, 3); }

    // This gives direct access to the stored record, for fields that no getter exposes.
    VSS_CELLDATA& Cell(long col, long row) { return *sheet.pGetCellData(col, row); }

    // Only type and length change, over a whole column. The UNCHANGED markers make vSetFormat keep
    // the font, colours and alignment.
    void Kind(long col, unsigned short type, unsigned short len = 0)
    {
        VSS_CELLFORMAT format;
        format.hFont = VSS_UNCHANGED_FONT;
        format.crText = VSS_UNCHANGED_COLOR;
        format.crBack = VSS_UNCHANGED_COLOR;
        format.nAlign = VSS_UNCHANGED_WORD;
        format.nType = type;
        format.nLen = len;
        sheet.vSetFormat(col, -2, &format);
    }
};
}

// An empty cell makes every getter return 0 and reset its output. Numbers become 0, the packed
// date 0, the time 0, the list index -1 and the text empty. A null time pointer is also accepted.
TEST_F(ValueSheet, GettersReportMissingValuesAndClearTheirOutput)
{
    long number = 9;
    double amount = 9.0;
    short check = 9;
    CDate date(1, 1, 2000);
    VX_TIME time;
    time.ulZeit = 0x01020000;
    int index = 9;
    CString text = "x";
    EXPECT_EQ(sheet.bGetLongData(1, 1, number), 0);
    EXPECT_EQ(sheet.bGetDoubleData(1, 1, amount), 0);
    EXPECT_EQ(sheet.bGetCheckData(1, 1, check), 0);
    EXPECT_EQ(sheet.bGetCDateData(1, 1, date), 0);
    EXPECT_EQ(sheet.bGetTimeData(1, 1, &time), 0);
    EXPECT_EQ(sheet.bGetTimeData(1, 1, nullptr), 0);
    EXPECT_EQ(sheet.bGetListDataIndex(1, 1, index), 0);
    EXPECT_EQ(sheet.bGetCellText(1, 1, text), 0);
    EXPECT_EQ(number, 0);
    EXPECT_EQ(amount, 0.0);
    EXPECT_EQ(check, 0);
    EXPECT_EQ(date.GetPacked(), 0u);
    EXPECT_EQ(time.ulZeit, 0u);
    EXPECT_EQ(index, -1);
    EXPECT_TRUE(text.IsEmpty());
}

// -70000 is 0xFFFEEE90 as 32 bits. The 16-bit getters receive the low half 0xEE90, which is -4464
// as a short and 61072 unsigned.
TEST_F(ValueSheet, NumbersRoundTripAndNarrowGettersTakeTheLowBits)
{
    sheet.vSetLongData(1, 1, -70000);
    long number = 0;
    short low = 0;
    unsigned short ulow = 0;
    EXPECT_EQ(sheet.bGetLongData(1, 1, number), 1);
    EXPECT_EQ(number, -70000);
    EXPECT_EQ(sheet.bGetLongData(1, 1, low), 1);
    EXPECT_EQ(low, static_cast<short>(-70000 & 0xFFFF));
    EXPECT_EQ(sheet.bGetLongData(1, 1, ulow), 1);
    EXPECT_EQ(ulow, static_cast<unsigned short>(-70000 & 0xFFFF));
    EXPECT_EQ(Text(sheet, 1, 1), "-70000");
    // 32-bit cells refuse what they cannot hold.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetLongData(1, 1, 3000000000L); }));
    // The refused value leaves the old one in place.
    EXPECT_EQ(Text(sheet, 1, 1), "-70000");

    Kind(2, VSS_TYPE_DOUBLE, 2);
    sheet.vSetDoubleData(2, 1, 12.5);
    double amount = 0;
    EXPECT_EQ(sheet.bGetDoubleData(2, 1, amount), 1);
    EXPECT_EQ(amount, 12.5);
}

// A positive number shows as digits, and the negative -3 shows the text set by vSetKtoText. 0
// counts as no value: both getters return 0, with the output 0 and the text empty.
TEST_F(ValueSheet, AccountNumbers)
{
    Kind(1, VSS_TYPE_KTONR);
    sheet.vSetKtoText("Sammelkonto");
    const struct
    {
        long value;
        short has;
        const char* text;
    } cases[] = {{4711, 1, "4711"}, {-3, 1, "Sammelkonto"}, {0, 0, ""}};
    for (const auto& c : cases) {
        sheet.vSetKtoNrData(1, 1, c.value);
        CString text;
        EXPECT_EQ(sheet.bGetCellText(1, 1, text), c.has) << c.value;
        EXPECT_EQ(text, c.text);
        long back = -1;
        EXPECT_EQ(sheet.bGetKtoNrData(1, 1, back), c.has);
        EXPECT_EQ(back, c.has ? c.value : 0);
    }
}

// With the second format argument at 4 the year shows four digits ("04.07.2025"); at 0 it shows
// two. A default CDate counts as no value. The raw VX_DATE getter accepts a null pointer and still
// returns 1.
TEST_F(ValueSheet, DatesAndTimes)
{
    sheet.vSetCDateFormat(1, -2, 4, 3);
    sheet.vSetCDateData(1, 1, CDate(4, 7, 2025));
    sheet.vSetCDateData(1, 2, CDate());
    EXPECT_EQ(Text(sheet, 1, 1), "04.07.2025");
    CDate date;
    EXPECT_EQ(sheet.bGetCDateData(1, 2, date), 0);
    VX_DATE raw;
    EXPECT_EQ(sheet.bGetCDateData(1, 1, &raw), 1);
    EXPECT_EQ(raw.m_bTag, 4);
    EXPECT_EQ(sheet.bGetCDateData(1, 1, static_cast<VX_DATE*>(nullptr)), 1);
    sheet.vSetCDateFormat(1, 1, 0, 3);  // same kind: only the text form changes
    EXPECT_EQ(Text(sheet, 1, 1), "04.07.25");

    sheet.vSetTimeFormat(2, -2, 0, 3);
    VX_TIME time;
    time.bStunde = 8;
    time.bMinute = 5;
    sheet.vSetTimeData(2, 1, time);
    EXPECT_EQ(Text(sheet, 2, 1), "08:05");
    // Negative parts stored as wrapped bytes show with a single leading minus: -1 and -30 give
    // "-01:30".
    time.bStunde = static_cast<unsigned char>(-1);
    time.bMinute = static_cast<unsigned char>(-30);
    sheet.vSetTimeData(2, 2, time);
    EXPECT_EQ(Text(sheet, 2, 2), "-01:30");

    // A datetime cell stores the CTime and returns it unchanged. It has no text form: bGetCellText
    // returns 1 with an empty string.
    Kind(3, VSS_TYPE_DATETIME);
    sheet.vSetDateTimeData(3, 1, CTime(1700000000));
    CTime back;
    EXPECT_EQ(sheet.bGetDateTimeData(3, 1, back), 1);
    EXPECT_EQ(back.GetTime(), 1700000000);
    CString text = "x";
    EXPECT_EQ(sheet.bGetCellText(3, 1, text), 1);
    EXPECT_TRUE(text.IsEmpty());
}

// Only 0 and 1 have words. Any other short, here 2 and -1, shows as "undef." but is still stored
// and returned as given.
TEST_F(ValueSheet, CheckCellsShowUndefinedForEveryOtherValue)
{
    sheet.vSetCheckFormat(1, -2, 2);
    const std::pair<short, const char*> cases[] = {{0, "nein"}, {1, "ja"}, {2, "undef."}, {-1, "undef."}};
    for (const auto& [value, text] : cases) {
        sheet.vSetCheckData(1, 1, value);
        EXPECT_EQ(Text(sheet, 1, 1), text) << value;
        short back = 0;
        EXPECT_EQ(sheet.bGetCheckData(1, 1, back), 1);
        EXPECT_EQ(back, value);
    }
}

// The first list gets number 1. A value shared by two items picks the later one, index 2. An
// unknown value shows item 0 but reports index -1. Setting by index stores that item's value, here
// 20 for index 1.
TEST_F(ValueSheet, ListCellsFallBackToTheFirstItem)
{
    const int list = sheet.iNewLabelList(0);
    EXPECT_EQ(list, 1);
    sheet.vAddLabelToList(1, "Januar", 10);
    sheet.vAddLabelToList(1, "Februar", 20);
    sheet.vAddLabelToList(1, "Zweiter Februar", 20);
    sheet.vSetListFormat(1, -2, 1, 1);

    sheet.vSetListData(1, 1, 20);
    EXPECT_EQ(Text(sheet, 1, 1), "Zweiter Februar");  // the last item with the value
    int index = 0;
    EXPECT_EQ(sheet.bGetListDataIndex(1, 1, index), 1);
    EXPECT_EQ(index, 2);

    sheet.vSetListData(1, 2, 99);
    EXPECT_EQ(Text(sheet, 1, 2), "Januar");
    EXPECT_EQ(sheet.bGetListDataIndex(1, 2, index), 1);
    EXPECT_EQ(index, -1);

    sheet.vSetListDataIndex(1, 3, 1);
    long value = 0;
    EXPECT_EQ(sheet.bGetListData(1, 3, value), 1);
    EXPECT_EQ(value, 20);

    sheet.vSetListDataString(1, 3, "Januar");
    EXPECT_EQ(sheet.bGetListData(1, 3, value), 1);
    EXPECT_EQ(value, 10);
    sheet.vSetListDataString(1, 3, "januar");  // case counts: no match, item 0
    EXPECT_EQ(sheet.bGetListData(1, 3, value), 1);
    EXPECT_EQ(value, 10);
}

// List 7 is named before it exists, so the calls on column 2 raise. On list 1, which has one item,
// index 1 is out of range and -1 is refused. List 5, list 3 and the list number -1 do not exist
// either.
TEST_F(ValueSheet, BadListNumbersAndIndexesRaiseInvalidArgument)
{
    sheet.iNewLabelList(0);
    sheet.vAddLabelToList(1, "eins", 1);
    sheet.vSetListFormat(1, -2, 1, 1);
    sheet.vSetListFormat(2, -2, 7, 1);  // a list that does not exist (yet)
    sheet.vSetListData(1, 1, 1);
    sheet.vSetListData(2, 1, 1);

    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vAddLabelToList(2, "x", 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vAddLabelToList(-1, "x", 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vResetLabelList(5); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vActivateLabel(5, -1, 0); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetListDataIndex(1, 1, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetListDataIndex(1, 1, -1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetListDataIndex(2, 1, 0); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetListDataString(2, 1, "eins"); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { Text(sheet, 2, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetCycle(1, 1, 3, 1, nullptr, 0, 0); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetListFormat(1, 1, -1, 1); }));

    // A range whose cells include a bad list changes none of them.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetListDataIndex(-2, 2, 0); }));
    // The bad list in column 2 makes the call raise before column 1 of row 2 is written, so that
    // cell stays without a value.
    long value = 0;
    EXPECT_EQ(sheet.bGetListData(1, 2, value), 0);

    // An empty list: the text form and cycles refuse it; setting by text stops.
    sheet.vResetLabelList(1);
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { Text(sheet, 1, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetCycle(1, 1, 1, 1, nullptr, 0, 0); }));
    sheet.vSetListDataString(1, 2, "eins");
    EXPECT_EQ(sheet.bGetListData(1, 2, value), 0);
}

// The attribute 5 is returned as given. The second argument of vActivateLabel picks items by
// value: 2 switches off both "b" and "c", while "a" stays on. With -1, item 2 is back on. An index
// past the last item raises.
TEST_F(ValueSheet, LabelItemsAreActiveUntilDeactivated)
{
    sheet.iNewLabelList(5);
    sheet.vAddLabelToList(1, "a", 1);
    sheet.vAddLabelToList(1, "b", 2);
    sheet.vAddLabelToList(1, "c", 2);
    EXPECT_EQ(sheet.nGetLabelListAttribute(1), 5);
    sheet.vActivateLabel(1, 2, 0);
    EXPECT_EQ(sheet.GetLabel(1, 0).bActive, 1);
    EXPECT_EQ(sheet.GetLabel(1, 1).bActive, 0);
    EXPECT_EQ(sheet.GetLabel(1, 2).bActive, 0);
    sheet.vActivateLabel(1, -1, 1);
    EXPECT_EQ(sheet.GetLabel(1, 2).bActive, 1);
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.GetLabel(1, 3); }));
}

// The cycle replaces the push button: id and frame go to 0, and the cycle value starts at the
// first item's 5. vSetCycleData leaves the cell missing. Switching the list to 0 keeps the last
// cycle value, 6.
TEST_F(ValueSheet, CyclePushButtonAndBitmapFlags)
{
    sheet.iNewLabelList(0);
    sheet.vAddLabelToList(1, "aus", 5);
    sheet.vAddLabelToList(1, "an", 6);
    sheet.vSetPushButton(1, 1, 9, 1, nullptr, 1, 1, 0);
    sheet.vSetCycle(1, 1, 1, 3, nullptr, 20, 1);
    const VSS_CELLDATA& cell = Cell(1, 1);
    EXPECT_EQ(cell.nCycleList, 1);
    EXPECT_EQ(cell.nButtonId, 0);
    EXPECT_EQ(cell.bButtonFrame, 0);
    EXPECT_EQ(cell.lCycleData, 5);
    EXPECT_EQ(cell.nBmpAlign, 3);
    EXPECT_EQ(cell.nBmpVAlign, 2);
    sheet.vSetCycleData(1, 1, 6);
    EXPECT_EQ(sheet.lGetCycleData(1, 1), 6);
    EXPECT_EQ(cell.bMissing, 1);
    sheet.vSetCycle(1, 1, 0, 3, nullptr, 20, 1);
    EXPECT_EQ(cell.nCycleList, 0);
    EXPECT_EQ(cell.lCycleData, 6);

    // Disabling stores the id negated, and a second disable keeps it at -12 instead of flipping it
    // back. 7 leaves it as is; only 1 over every row restores 12.
    sheet.vSetPushButton(2, -2, 12, 1, nullptr, 2, 2, 0);
    sheet.vEnablePushButton(2, 1, 0);
    EXPECT_EQ(Cell(2, 1).nButtonId, -12);
    sheet.vEnablePushButton(2, 1, 0);
    EXPECT_EQ(Cell(2, 1).nButtonId, -12);
    sheet.vEnablePushButton(2, 1, 7);
    EXPECT_EQ(Cell(2, 1).nButtonId, -12);
    sheet.vEnablePushButton(2, -2, 1);
    EXPECT_EQ(Cell(2, 1).nButtonId, 12);
    EXPECT_EQ(Cell(2, 2).nButtonId, 12);

    // A handle round trip through the compact record.
    int anything = 0;
    // The handle is only stored and compared here, so any non-null pointer serves.
    const HBITMAP bitmap = reinterpret_cast<HBITMAP>(&anything);
    sheet.vSetPushButton(3, 1, 1, 0, bitmap, 2, 2, 1);
    HBITMAP out = nullptr;
    EXPECT_EQ(sheet.bGetCellBitmap(3, 1, out), 0);  // hidden while the cell is empty
    EXPECT_EQ(out, nullptr);
    sheet.vSetLongData(3, 1, 1);
    EXPECT_EQ(sheet.bGetCellBitmap(3, 1, out), 1);
    EXPECT_EQ(out, bitmap);
    // Row 2 of column 3 never got the button, so it has no bitmap.
    EXPECT_EQ(sheet.bGetCellBitmap(3, 2, out), 0);
}

// In vSetColor the first colour is the background and the second the text. Setting font and
// colours leaves the long kind and alignment 3. vGetFormat accepts a null output.
TEST_F(ValueSheet, FormatsColorsAndFlags)
{
    int anything = 0;
    const HFONT font = reinterpret_cast<HFONT>(&anything);
    sheet.vSetFont(2, 2, font);
    sheet.vSetColor(2, -2, RGB(1, 2, 3), RGB(4, 5, 6));
    VSS_CELLFORMAT format;
    sheet.vGetFormat(2, 2, &format);
    EXPECT_EQ(format.hFont, font);
    EXPECT_EQ(format.crBack, RGB(1, 2, 3));
    EXPECT_EQ(format.crText, RGB(4, 5, 6));
    EXPECT_EQ(format.nType, VSS_TYPE_LONG);  // colours leave kind and alignment
    EXPECT_EQ(format.nAlign, 3);
    sheet.vGetFormat(2, 2, nullptr);
    COLORREF back = 0;
    sheet.vGetColor(2, 2, &back, nullptr);
    EXPECT_EQ(back, 0u);

    // Column -2 with row 2 flags row 2 in every column, while row 3 stays 0. bAllowNegative starts
    // at 1 and is cleared only in the cell given.
    sheet.vAllowEdit(-2, 2, 1);
    EXPECT_EQ(sheet.bGetAllowEdit(3, 2), 1);
    EXPECT_EQ(sheet.bGetAllowEdit(3, 3), 0);
    sheet.vAllowNegative(1, 1, 0);
    EXPECT_EQ(Cell(1, 1).bAllowNegative, 0);
    EXPECT_EQ(Cell(1, 2).bAllowNegative, 1);
    // The last argument, 3, lands in nBoxInY of cell (1,1).
    sheet.vBoxIn(1, 1, 2, 3);
    EXPECT_EQ(Cell(1, 1).nBoxInY, 3);

    // Rows 1 to 3 each merge columns 1 to 3. The lead cell holds the width 3, and each follower
    // holds its negative distance to the lead (-1, -2). Header row 0 stays 0. The second call ends
    // the merge in row 2 only.
    sheet.vMergeCells(-2, 1, 3, 1);
    EXPECT_EQ(Cell(1, 2).lMerge, 3);
    EXPECT_EQ(Cell(2, 2).lMerge, -1);
    EXPECT_EQ(Cell(3, 3).lMerge, -2);
    EXPECT_EQ(Cell(1, 0).lMerge, 0);
    sheet.vMergeCells(2, 1, 3, 0);
    EXPECT_EQ(Cell(3, 2).lMerge, 0);
    EXPECT_EQ(Cell(3, 3).lMerge, -2);
    // Starting at column 2, three merged cells would run past column 3.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vMergeCells(1, 2, 3, 1); }));

    // Kind parameters that would read as "unchanged" are refused.
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetStringFormat(1, 1, -1, 1); }));
    EXPECT_TRUE(Raises<CInvalidArgException>([&] { sheet.vSetDoubleFormat(1, 1, 10, 1); }));
}
