// Workbook export of the grid, read back by openpyxl and LibreOffice: the
// layout of title, headers and rows, column formats, what each kind of cell
// becomes, sorting, page setup, and the failures.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "platform/gfx/Gdi.h"
#include "platform/sys/ScopedMessageBoxRecorder.h"
#include "tests/platform/automation/AutomationTestSupport.h"
#include "tests/sheet/SheetTestSupport.h"

namespace
{
// The grid with the records the export reads.
class ExportSheet : public CVelSheet
{
public:
    using CVelSheet::GetColData;
    using CVelSheet::GetRowData;
    using CVelSheet::m_lFrozenRows;
};

class SheetExcel : public testing::Test
{
protected:
    // Each test gets a fresh temporary folder as the export folder. Read expects exactly one file
    // there, so the ASSERT stops the test before an export could go elsewhere.
    void SetUp() override
    {
        folder = vxtest::MakeTempDir("export");
        ASSERT_TRUE(vx::workbook::WorkbookSettings::SetExportFolder(vx::FromHostPath(folder)));
    }

    // Columns 0..3 with headers; 1 an amount, 2 a text, 3 a date.
    void FillJournal(long rows)
    {
        // This makes columns 0..3 and rows up to rows. Row 0 takes the header texts and column 0
        // the row numbers, which SortExcelRows treats as row headers rather than data.
        sheet.vSetMaxColRow(3, rows);
        const char* headers[] = {"Nr.", "Betrag", "Kunde", "Datum"};
        for (long c = 0; c <= 3; ++c)
            sheet.vSetStringData(c, 0, headers[c]);
        // Formats go on row -2, and the tests read them back on every data row of the column. The
        // third argument is the number of decimals: 2 gives "#,##0.00" and 0 gives "#,##0" in
        // ColumnsGetTheNumberFormatOfTheirKind.
        sheet.vSetDoubleFormat(1, -2, 2, 3);
        sheet.vSetStringFormat(2, -2, 40, 1);
        // Date kind 4 becomes "dd.mm.yyyy" and alignment 2 comes out as "center", as C3 shows in
        // the first export test.
        sheet.vSetCDateFormat(3, -2, 4, 2);
        // Numbers are written as text, so the row-number column reaches the workbook as strings
        // (A3 has type "s").
        for (long r = 1; r <= rows; ++r) {
            CString number;
            number.Format("%ld", r);
            sheet.vSetStringData(0, r, number);
        }
    }

    // The one file the export wrote, read by openpyxl.
    vxtest::WorkbookSheet Read()
    {
        // EXPECT rather than ASSERT, because the helper returns a value. On failure it returns an
        // empty sheet, so the caller's cell lookups fail the test instead.
        const std::vector<std::string> files = vxtest::FilesIn(folder);
        EXPECT_EQ(files.size(), 1u);
        vxtest::WorkbookContent content;
        std::string error;
        if (files.size() != 1 || !vxtest::ReadWorkbook(folder + "/" + files.front(), content, error)) {
            ADD_FAILURE() << error;
            return {};
        }
        // Only the first sheet is returned; every export here writes a single sheet.
        return content.sheets.front();
    }

    // A missing cell and an empty value both read as "<leer>". The result may refer into read, so
    // read must outlive it.
    const std::string& Value(const vxtest::WorkbookSheet& read, const std::string& cell)
    {
        static const std::string none = "<leer>";
        const auto it = read.cells.find(cell);
        return it == read.cells.end() || it->second.value.empty() ? none : it->second.value;
    }

    std::string folder;
    ExportSheet sheet;
    // Message boxes are recorded for the fixture's lifetime instead of being shown, so tests can
    // count them and read their text.
    vx::ScopedMessageBoxRecorder boxes;
};

// The letters form a bijective base 26. For 52: (52 % 26) gives A, then 52 / 26 - 1 = 1 gives B,
// so "BA". 701 is the last two-letter column, 16383 gives "XFD", and a negative index gives an
// empty string.
TEST(SheetExcelColumns, LettersCountAsTheSheetDoes)
{
    const std::pair<long, const char*> cases[] = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {16383, "XFD"}, {-1, ""},
    };
    for (const auto& [index, letters] : cases)
        EXPECT_EQ(CVelSheet::ExcelCol(index), letters) << index;
}

// A given title adds row 1, the headers take row 2, and data starts at row 3. The hidden column
// drops out, so Kunde moves to B, Datum to C, and D2 stays empty.
TEST_F(SheetExcel, TitleHeadersAndRowsSitWhereTheUserExpectsThem)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(2);
    sheet.GetColData(1).bHidden = 1;   // the second column is not shown
    // The grid holds the text in Latin-1; B3 shows it arrives in the workbook as UTF-8.
    sheet.vSetStringData(2, 1, "M\xFCller");
    // Leading zeros survive because the text column is written as strings, not numbers.
    sheet.vSetStringData(2, 2, "00123");
    sheet.vSetCDateData(3, 1, CDate(31, 12, 2025));
    // ExportToExcel gives 0 on success and 1 on the failures in
    // NoServerMeansTheStartMessageAndNothingWritten.
    ASSERT_EQ(sheet.ExportToExcel("Journal 2025"), 0);
    EXPECT_EQ(boxes.Count(), 0u);

    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(read.name, "Journal 2025");
    // The title names both the sheet and the file.
    EXPECT_EQ(vxtest::FilesIn(folder), std::vector<std::string> {"Journal 2025.xlsx"});
    EXPECT_EQ(Value(read, "A1"), "Journal 2025");
    EXPECT_TRUE(read.cells.at("A1").bold);
    EXPECT_EQ(read.cells.at("A1").size, 12.0);
    EXPECT_EQ(read.cells.at("A1").align, "left");
    EXPECT_EQ(Value(read, "A2"), "Nr.");
    EXPECT_EQ(Value(read, "B2"), "Kunde");
    EXPECT_EQ(Value(read, "C2"), "Datum");
    EXPECT_EQ(Value(read, "D2"), "<leer>");
    EXPECT_EQ(read.cells.at("B2").align, "center");
    EXPECT_EQ(Value(read, "A3"), "1");
    EXPECT_EQ(read.cells.at("A3").type, "s");
    EXPECT_EQ(Value(read, "B3"), "M\xC3\xBCller");
    EXPECT_EQ(Value(read, "B4"), "00123");
    EXPECT_EQ(read.cells.at("B4").type, "s");
    EXPECT_EQ(read.cells.at("C3").type, "d");
    EXPECT_EQ(Value(read, "C3"), "2025-12-31T00:00:00");
    // Freezing at A3 keeps the title and header rows on screen, and the same two rows repeat on
    // each printed page.
    EXPECT_EQ(read.freeze, "A3");
    EXPECT_EQ(read.printTitleRows, "$1:$2");
    EXPECT_EQ(read.cells.at("C3").align, "center");
    // The grid's widths in characters: 100 tenths of its font, plus the
    // cell margin the file adds.
    EXPECT_GT(read.columnWidths.at("A"), 12.0);
    // The upper bound keeps the width from being read as pixels or as the grid's raw tenths.
    EXPECT_LT(read.columnWidths.at("A"), 25.0);
}

// With no title, row 1 holds the headers and data starts at row 2, so freeze is A2 and the print
// titles are $1:$1.
TEST_F(SheetExcel, ColumnsGetTheNumberFormatOfTheirKind)
{
    VX_REQUIRE_OPENPYXL();
    sheet.vSetMaxColRow(11, 1);
    sheet.vSetDoubleFormat(1, -2, 2, 3);
    sheet.vSetDoubleFormat(2, -2, 0, 3);
    // A long column gets "###0", with no thousands separator unlike the double columns.
    sheet.vSetLongFormat(3, -2, 3);
    // Date kinds 0, 1, 2 and 4 give the four German-locale codes checked for E2 to H2.
    sheet.vSetCDateFormat(4, -2, 0, 2);
    sheet.vSetCDateFormat(5, -2, 1, 2);
    sheet.vSetCDateFormat(6, -2, 2, 2);
    sheet.vSetCDateFormat(7, -2, 4, 2);
    sheet.vSetTimeFormat(8, -2, 0, 2);
    // Font and colours carry the VSS_UNCHANGED_ values, so each vSetFormat in the loop sets only
    // type, length and alignment.
    VSS_CELLFORMAT format;
    format.hFont = VSS_UNCHANGED_FONT;
    format.crText = format.crBack = VSS_UNCHANGED_COLOR;
    format.nAlign = 3;
    // Only columns 9 and 10 get data. Column 9 comes out with a date-and-time code; column 11 has
    // no data and is not checked.
    for (const auto& [col, type, len] : {std::tuple {9L, VSS_TYPE_DATETIME, 3}, {10L, VSS_TYPE_KTONR, 0},
                                         {11L, VSS_TYPE_DATETIME, 2}}) {
        format.nType = type;
        format.nLen = static_cast<unsigned short>(len);
        sheet.vSetFormat(col, -2, &format);
    }
    sheet.vSetDoubleData(1, 1, 1234.5);
    sheet.vSetDoubleData(2, 1, 1234.0);
    sheet.vSetLongData(3, 1, 4711);
    for (long c = 4; c <= 7; ++c)
        sheet.vSetCDateData(c, 1, CDate(5, 3, 2025));
    VX_TIME time;
    time.bStunde = 8;
    time.bMinute = 5;
    sheet.vSetTimeData(8, 1, time);
    sheet.vSetDateTimeData(9, 1, CTime(2025, 3, 5, 14, 30, 0));
    // A KtoNr value of -1 reads back as the text "<div>".
    sheet.vSetKtoNrData(10, 1, -1);
    ASSERT_EQ(sheet.ExportToExcel(nullptr), 0);

    const vxtest::WorkbookSheet read = Read();
    const std::pair<const char*, const char*> expected[] = {
        {"B2", "#,##0.00"},
        {"C2", "#,##0"},
        {"D2", "###0"},
        {"E2", "[$-407]dd\\.mm\\.yy;@"},
        {"F2", "[$-407]d\\. mmmm yyyy;@"},
        {"G2", "[$-407]d\\. mmm\\. yyyy;@"},
        {"H2", "[$-407]dd\\.mm\\.yyyy;@"},
        {"I2", "[$-407]h:mm;@"},
        {"J2", "[$-407]dd\\.mm\\.yyyy hh:mm;@"},
    };
    for (const auto& [cell, code] : expected)
        EXPECT_EQ(read.cells.at(cell).format, code) << cell;
    EXPECT_EQ(read.cells.at("B2").align, "right");
    // The stored value stays 1234.5; the two decimals live only in the format code.
    EXPECT_EQ(Value(read, "B2"), "1234.5");
    EXPECT_EQ(Value(read, "D2"), "4711");
    // A non-negative time becomes a real time value, read back as "08:05:00".
    EXPECT_EQ(Value(read, "I2"), "08:05:00");
    EXPECT_EQ(Value(read, "J2"), "2025-03-05T14:30:00");
    EXPECT_EQ(Value(read, "K2"), "<div>");
    EXPECT_EQ(read.freeze, "A2");
    EXPECT_EQ(read.printTitleRows, "$1:$1");
}

// Data row 1 lands in row 2 and data row 2 in row 3, since no title is given.
TEST_F(SheetExcel, CellsOfEveryKindBecomeWhatTheyShow)
{
    VX_REQUIRE_OPENPYXL();
    sheet.vSetMaxColRow(4, 3);
    sheet.vSetCheckFormat(1, -2, 2);
    sheet.vSetCheckData(1, 1, 1);
    sheet.vSetCheckData(1, 2, 0);
    // Labels are stored under keys 1 and 2, and vSetListData stores the key. Key 2 therefore
    // exports as "bezahlt", and a row without a key stays empty.
    const int list = sheet.iNewLabelList(0);
    sheet.vAddLabelToList(static_cast<short>(list), "offen", 1);
    sheet.vAddLabelToList(static_cast<short>(list), "bezahlt", 2);
    sheet.vSetListFormat(2, -2, static_cast<short>(list), 1);
    sheet.vSetListData(2, 1, 2);
    sheet.vSetStringFormat(3, -2, 20, 1);
    // The bitmap is deleted only after ExportToExcel returns, so it exists for the whole export.
    HBITMAP bitmap = CreateBitmap(4, 4, 1, 32, nullptr);
    sheet.vSetPushButton(3, 1, 5, 0, bitmap, 2, 2, 0);
    VX_TIME minus;
    // The casts store -1 and -30 as 255 and 226. The export writes the duration as the text
    // "-01:30", not as a time value.
    minus.bStunde = static_cast<unsigned char>(-1);
    minus.bMinute = static_cast<unsigned char>(-30);
    sheet.vSetTimeFormat(4, -2, 1, 3);
    sheet.vSetTimeData(4, 1, minus);
    ASSERT_EQ(sheet.ExportToExcel(nullptr), 0);
    DeleteObject(bitmap);

    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(Value(read, "B2"), "X");
    EXPECT_EQ(Value(read, "B3"), "<leer>");
    EXPECT_EQ(Value(read, "C2"), "bezahlt");
    EXPECT_EQ(Value(read, "C3"), "<leer>");
    EXPECT_EQ(Value(read, "D2"), "[X]");      // an empty text with a cell bitmap
    EXPECT_EQ(Value(read, "D3"), "<leer>");
    EXPECT_EQ(Value(read, "E2"), "-01:30");   // a negative duration has no time of day
    EXPECT_EQ(read.cells.at("E2").type, "s");
}

// Texts starting with =, +, @ or - must stay string cells with exactly the typed characters. Row 0
// is the header row, so grid rows 0..4 land in B2..B6 under the title.
TEST_F(SheetExcel, FormulaLookingTextsArriveAsPlainText)
{
    VX_REQUIRE_OPENPYXL();
    sheet.vSetMaxColRow(1, 4);
    sheet.vSetStringFormat(1, -1, 200, 1);
    const char* texts[] = {"=HYPERLINK(\"http://evil\",\"Klick\")", "+cmd|' /C calc'!A0", "@SUM(1+1)",
                           "-2+3", "=1+1"};
    for (long r = 0; r <= 4; ++r)
        sheet.vSetStringData(1, r, texts[r]);
    std::string title = "=HYPERLINK(\"x\")\x01\x07 Titel ";
    title += std::string(40000, 'y');
    // The title is 24 characters plus 40000 'y', which is 40024 in all.
    ASSERT_EQ(sheet.ExportToExcel(title.c_str()), 0);

    const vxtest::WorkbookSheet read = Read();
    for (long r = 0; r <= 4; ++r) {
        const std::string cell = "B" + std::to_string(r + 2);
        EXPECT_EQ(read.cells.at(cell).type, "s") << cell;
        EXPECT_EQ(read.cells.at(cell).value, texts[r]) << cell;
    }
    EXPECT_EQ(read.cells.at("A1").type, "s");
    // The cell keeps the control characters but is cut to 32767 characters.
    EXPECT_EQ(read.cells.at("A1").value.size(), 32767u);
    EXPECT_EQ(read.cells.at("A1").value.substr(0, 17), "=HYPERLINK(\"x\")\x01\x07");
    // The sheet name has both control characters turned into spaces and is cut to 31 characters:
    // 15 for the formula, 3 spaces, "Titel", a space and 7 'y'.
    EXPECT_EQ(read.name, "=HYPERLINK(\"x\")   Titel yyyyyyy");
}

// Trace: row 1 is frozen, row 3 hidden, row 4 zero-height and row 5 unselected. That leaves rows 2
// and 6 in A2 and A3, and A4 stays empty.
TEST_F(SheetExcel, OnlyShownSelectedRowsBelowTheFrozenOnesGoOut)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(6);
    sheet.m_lFrozenRows = 1;            // row 1 stays on screen, it is no data row
    sheet.GetRowData(3).bHidden = 1;
    sheet.vSetRowHeightInPixels(4, 0);
    for (long r = 2; r <= 6; ++r)
        sheet.GetRowData(r).bSelected = r != 5;
    sheet.SetExcelSelectedOnly(1);
    ASSERT_EQ(sheet.ExportToExcel(nullptr), 0);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(Value(read, "A2"), "2");
    EXPECT_EQ(Value(read, "A3"), "6");
    EXPECT_EQ(Value(read, "A4"), "<leer>");
}

// InitExcel, SetExcelRows, SortExcelRows and ExitExcel are the stepwise form of ExportToExcel. The
// file exists only after ExitExcel, so Read comes last.
TEST_F(SheetExcel, SortingOrdersTheDataAndMarksTheHeader)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(3);
    const double amounts[] = {30.0, 10.0, 20.0};
    for (long r = 1; r <= 3; ++r)
        sheet.vSetDoubleData(1, r, amounts[r - 1]);
    ASSERT_EQ(sheet.InitExcel("Sortiert"), 0);
    ASSERT_EQ(sheet.SetExcelRows(), 0);
    EXPECT_EQ(sheet.SortExcelRows(0), 0);   // the row headers are no key
    // Sorting on Betrag ascending puts grid rows 2, 3, 1 (10, 20, 30) into file rows 3..5, below
    // title and header. Only the sort column's header gets the fill colour.
    EXPECT_EQ(sheet.SortExcelRows(1), 0);
    EXPECT_EQ(sheet.SortExcelRows(9), 1);   // no such export column
    ASSERT_EQ(sheet.ExitExcel(), 0);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(Value(read, "A3"), "2");
    EXPECT_EQ(Value(read, "B3"), "10");
    EXPECT_EQ(Value(read, "A5"), "1");
    EXPECT_EQ(read.cells.at("B2").fill, "FFFFCC99");
    EXPECT_EQ(read.cells.at("A2").fill, "");
}

// With auto-fit on, sorting returns 0 but leaves the order: B2 keeps row 1's value 2. The long
// name widens C past 30 while B stays under 10.
TEST_F(SheetExcel, AutoFitWinsOverTheGridsWidthsAndSortingStays)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(2);
    sheet.vSetStringData(2, 1, "Ein sehr langer Kundenname f\xFCr die Breite");
    sheet.vSetStringData(2, 2, "A");
    sheet.vSetDoubleData(1, 1, 2.0);
    sheet.vSetDoubleData(1, 2, 1.0);
    sheet.SetExcelAutoFit(1);
    ASSERT_EQ(sheet.InitExcel(nullptr), 0);
    ASSERT_EQ(sheet.SetExcelRows(), 0);
    EXPECT_EQ(sheet.SortExcelRows(1), 0);   // does nothing while fitting
    ASSERT_EQ(sheet.ExitExcel(), 0);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(Value(read, "B2"), "2");
    EXPECT_GT(read.columnWidths.at("C"), 30.0);
    EXPECT_LT(read.columnWidths.at("B"), 10.0);
}

TEST_F(SheetExcel, PageSettingsReachThePrintout)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(1);
    sheet.SetExcelHeader("Buchungsjournal M\xE4rz");
    // Together these three flags give fit-to-page with one page wide and unlimited pages tall
    // (fitHeight 0).
    sheet.SetExcelOptions(1 | 2 | 4);
    sheet.SetExcelOrientation(2);
    ASSERT_EQ(sheet.ExportToExcel("Journal"), 0);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(read.orientation, "landscape");
    EXPECT_EQ(read.fitToPage, "1");
    EXPECT_EQ(read.fitWidth, "1");
    EXPECT_EQ(read.fitHeight, "0");
    EXPECT_EQ(read.header, "Buchungsjournal M\xC3\xA4rz");
    // &D, &P and &N are the header/footer codes for date, page number and page count.
    EXPECT_EQ(read.footer.substr(0, 5), "&D / ");
    EXPECT_EQ(read.footer.substr(read.footer.find('|')), "|Seite &P von &N");
}

// The callback supplies rows as the export asks for them.
TEST_F(SheetExcel, RowsOfTheOwnerAreLoadedForTheExport)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(1);
    // The counter is static because a capture-less lambda is needed where a plain function pointer
    // is expected.
    static int calls = 0;
    calls = 0;
    sheet.vSetCallbackMode(
        [](CVelSheet* grid, long first, long last) -> long {
            ++calls;
            // Rows are filled only up to 25. Returning 0 once first passes 25 ends the export: row
            // 25 gives 37.5 in B26, and B27 is empty.
            const long end = std::min(last, 25L);
            for (long r = first; r <= end; ++r)
                grid->vSetDoubleData(1, r, r * 1.5);
            return end >= first ? end : 0;
        },
        -1, 10);
    ASSERT_EQ(sheet.ExportToExcel(nullptr), 0);
    const vxtest::WorkbookSheet read = Read();
    EXPECT_EQ(Value(read, "B2"), "1.5");
    EXPECT_EQ(Value(read, "B26"), "37.5");
    EXPECT_EQ(Value(read, "B27"), "<leer>");
    // More than two calls show the rows arrive in several batches, not in one request.
    EXPECT_GT(calls, 2);
}

// No openpyxl check is needed, since no file is read.
TEST_F(SheetExcel, NoServerMeansTheStartMessageAndNothingWritten)
{
    FillJournal(1);
    // An empty registration makes the server unavailable. The previous one is restored right
    // after, so other tests see the normal server.
    auto previous = vx::RegisterAutomationServer("Excel.Application", {});
    EXPECT_EQ(sheet.ExportToExcel("Journal"), 1);
    vx::RegisterAutomationServer("Excel.Application", previous);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "Excel kann nicht gestartet werden.");

    // A folder the server may not write to is the same failure, with no file.
    ASSERT_EQ(::chmod(folder.c_str(), 0500), 0);
    // 0500 leaves the folder readable but not writable. It is set back to 0700 before the ASSERTs,
    // so a failing check cannot leave it locked.
    EXPECT_EQ(sheet.ExportToExcel("Journal"), 1);
    ::chmod(folder.c_str(), 0700);
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Last().text, "Excel kann nicht gestartet werden.");
    EXPECT_TRUE(vxtest::FilesIn(folder).empty());
    // Both calls give 1 because neither failed export left a started export behind.
    EXPECT_EQ(sheet.SetExcelRows(), 1);   // nothing started
    EXPECT_EQ(sheet.ExitExcel(), 1);
}

TEST_F(SheetExcel, AGridWithoutShownColumnsWritesNoColumn)
{
    VX_REQUIRE_OPENPYXL();
    FillJournal(1);
    for (long c = 0; c <= 3; ++c)
        sheet.GetColData(c).bHidden = 1;
    ASSERT_EQ(sheet.ExportToExcel("Leer"), 0);
    const vxtest::WorkbookSheet read = Read();
    // With every column hidden, the title in A1 is the only cell written.
    EXPECT_EQ(read.cells.size(), 1u);   // the title only
}

// LibreOffice turns the file into semicolon-separated CSV, which shows what a German-locale reader
// displays.
TEST_F(SheetExcel, AGermanReaderSeesGermanValues)
{
    if (const std::string missing = vxtest::LibreOfficeMissing(); !missing.empty())
        GTEST_SKIP() << missing;
    FillJournal(1);
    sheet.vSetDoubleData(1, 1, 1234.5);
    sheet.vSetStringData(2, 1, "00123");
    sheet.vSetCDateData(3, 1, CDate(31, 12, 2025));
    ASSERT_EQ(sheet.ExportToExcel(nullptr), 0);
    const std::vector<std::string> files = vxtest::FilesIn(folder);
    ASSERT_EQ(files.size(), 1u);
    std::string csv;
    std::string error;
    ASSERT_TRUE(vxtest::ConvertWithLibreOffice(folder + "/" + files.front(), csv, error)) << error;
    // 1234.5 shows as 1.234,50 through its two-decimal format, and the date as 31.12.2025. Texts
    // are quoted and the headers come first, since no title was given.
    EXPECT_EQ(csv, "\"Nr.\";\"Betrag\";\"Kunde\";\"Datum\"\n\"1\";1.234,50;\"00123\";31.12.2025\n");
}
}
