// The workbook server through the spreadsheet wrappers, read back with
// openpyxl: what the cells hold, their formats and looks, sorting, fitting,
// panes and page setup, and the errors of wrong calls.
#include <gtest/gtest.h>

#include "sheet/ExcelFont.h"
#include "sheet/ExcelInterior.h"
#include "sheet/ExcelPageSetup.h"
#include "sheet/ExcelWindow.h"
#include "tests/platform/automation/AutomationTestSupport.h"

namespace
{
using vxtest::WorkbookServerTest;

TEST_F(WorkbookServerTest, ValuesArriveWithTheirKinds)
{
    VX_REQUIRE_OPENPYXL();
    struct Case
    {
        const char* cell;
        COleVariant value;
        const char* type;
        std::string stored;
    };
    // Types are openpyxl's letters: s text, n number, b boolean, d date.
    const Case cases[] = {
        {"A1", COleVariant("00123"), "s", "00123"},
        {"A2", COleVariant("'00123"), "s", "00123"},              // the apostrophe marks a text
        {"A3", COleVariant("''zitiert"), "s", "'zitiert"},
        {"A4", COleVariant("=HYPERLINK(\"http://x\",\"y\")"), "s", "=HYPERLINK(\"http://x\",\"y\")"},
        {"A5", COleVariant("+cmd|' /C calc'!A0"), "s", "+cmd|' /C calc'!A0"},
        {"A6", COleVariant("@SUM(1+1)*cmd"), "s", "@SUM(1+1)*cmd"},
        {"A7", COleVariant("-2+3"), "s", "-2+3"},
        {"A8", COleVariant(1234.5), "n", "1234.5"},
        {"A9", COleVariant(-7L), "n", "-7"},
        {"A10", COleVariant(static_cast<short>(1), VT_BOOL), "b", "True"},
        {"A11", COleVariant(COleDateTime(2025, 12, 31, 0, 0, 0)), "d", "2025-12-31T00:00:00"},
        {"A12", COleVariant("Stra\xDF" "e \x80"), "s", "Stra\xC3\x9F" "e \xE2\x82\xAC"},
        {"A13", COleVariant("Tab\there\x01und\x1F"), "s", "Tab\there\x01und\x1F"},
        {"A14", COleVariant("_x0041_ bleibt"), "s", "_x0041_ bleibt"},
    };
    // All cells are written before the single save and read.
    for (const Case& c : cases)
        Range(c.cell).SetValue(c.value);
    // SaveAndRead gives the cells of the sheet keyed by address.
    const vxtest::WorkbookSheet read = SaveAndRead();
    for (const Case& c : cases) {
        const auto it = read.cells.find(c.cell);
        ASSERT_NE(it, read.cells.end()) << c.cell;
        EXPECT_EQ(it->second.type, c.type) << c.cell;
        EXPECT_EQ(it->second.value, c.stored) << c.cell;
    }
    // A date cell gets a day.month.year format, with its points escaped in the file.
    EXPECT_EQ(read.cells.at("A11").format, "dd\\.mm\\.yyyy");
}

TEST_F(WorkbookServerTest, OverlongTextsAreCutToWhatACellHolds)
{
    VX_REQUIRE_OPENPYXL();
    // 40000 characters exceed the 32767 a cell can hold.
    const std::string longText(40000, 'x');
    Range("B2").SetValue(COleVariant(CString(longText)));
    const vxtest::WorkbookSheet read = SaveAndRead();
    EXPECT_EQ(read.cells.at("B2").value, std::string(32767, 'x'));
}

TEST_F(WorkbookServerTest, BlocksFillTheirCellsRowsByColumns)
{
    VX_REQUIRE_OPENPYXL();
    COleSafeArray block;
    const DWORD elements[2] = {3, 2};
    block.Create(VT_VARIANT, 2, elements);
    for (long r = 0; r < 3; ++r) {
        for (long c = 0; c < 2; ++c) {
            const long index[2] = {r, c};
            CString text;
            // Column letter from c and row number from r + 1: r = 2, c = 1 gives "b3".
            text.Format("%c%ld", static_cast<char>('a' + c), r + 1);
            COleVariant cell(text);
            block.PutElement(index, &cell);
        }
    }
    Excel::Range start = Range("B3");
    // Resizing B3 to 3 rows by 2 columns gives B3:C5, matching the block.
    Excel::Range area(start.GetResize(COleVariant(3L), COleVariant(2L)));
    area.SetValue(block);

    // A row of values over a range of one cell fills only that cell.
    COleSafeArray row;
    // Lower bound 0; only element 0 is set, so element 1 stays empty.
    row.CreateOneDim(VT_VARIANT, 2);
    COleVariant head("Kopf");
    const long first[1] = {0};
    row.PutElement(first, &head);
    Range("B1").SetValue(row);
    // Two cells take the two elements, but the second is empty, so C2 is not written.
    Range("B2", "C2").SetValue(row);

    const vxtest::WorkbookSheet read = SaveAndRead();
    EXPECT_EQ(read.cells.at("B3").value, "a1");
    EXPECT_EQ(read.cells.at("C3").value, "b1");
    EXPECT_EQ(read.cells.at("B5").value, "a3");
    EXPECT_EQ(read.cells.at("C5").value, "b3");
    EXPECT_EQ(read.cells.count("D3"), 0u);
    EXPECT_EQ(read.cells.at("B1").value, "Kopf");
    EXPECT_EQ(read.cells.count("C1"), 0u);
    EXPECT_EQ(read.cells.at("B2").value, "Kopf");
    EXPECT_EQ(read.cells.count("C2"), 0u);   // the second element is empty
}

TEST_F(WorkbookServerTest, GermanNumberFormatsBecomeTheFilesCodes)
{
    VX_REQUIRE_OPENPYXL();
    struct Case
    {
        const char* german;
        const char* file;
        double value;
        const char* type;
    };
    // The rows check the German codes becoming file codes: point and comma swapped in numbers, T
    // and J becoming d and y, points after date parts escaped, Rot becoming Red and Standard
    // becoming General. A date format also makes the cell read back with type "d".
    const Case cases[] = {
        {"#.##0,00", "#,##0.00", 1234.5, "n"},
        {"#.##0", "#,##0", 1234.0, "n"},
        {"###0", "###0", 42.0, "n"},
        {"[$-407]TT.MM.JJJJ;@", "[$-407]dd\\.mm\\.yyyy;@", 46022.0, "d"},
        {"[$-407]TT.MM.JJ;@", "[$-407]dd\\.mm\\.yy;@", 46022.0, "d"},
        {"[$-407]T. MMMM JJJJ;@", "[$-407]d\\. mmmm yyyy;@", 46022.0, "d"},
        {"[$-407]T. MMM. JJJJ;@", "[$-407]d\\. mmm\\. yyyy;@", 46022.0, "d"},
        {"[$-407]hh:mm;@", "[$-407]hh:mm;@", 0.5, "d"},
        {"[$-407]TT.MM.JJJJ hh:mm;@", "[$-407]dd\\.mm\\.yyyy hh:mm;@", 46022.5, "d"},
        {"[$-407]h:mm;@", "[$-407]h:mm;@", 0.25, "d"},
        {"[Rot]-#.##0,00;\"(leer)\"", "[Red]-#,##0.00;\"(leer)\"", -3.0, "n"},
        {"0,0 %", "0.0 %", 0.125, "n"},
        {"Standard", "General", 7.0, "n"},
    };
    long row = 1;
    for (const Case& c : cases) {
        CString cell;
        // One case per row, starting at C1.
        cell.Format("C%ld", row++);
        Excel::Range range = Range(cell);
        // The format is set before the value it applies to.
        range.SetNumberFormat(COleVariant(c.german));
        range.SetValue(COleVariant(c.value));
    }
    const vxtest::WorkbookSheet read = SaveAndRead();
    row = 1;
    for (const Case& c : cases) {
        const std::string cell = "C" + std::to_string(row++);
        EXPECT_EQ(read.cells.at(cell).format, c.file) << c.german;
        EXPECT_EQ(read.cells.at(cell).type, c.type) << c.german;
    }
}

TEST_F(WorkbookServerTest, LooksReachTheFile)
{
    VX_REQUIRE_OPENPYXL();
    Excel::Range title = Range("A1");
    Excel::Font font(title.GetFont());
    font.SetBold(covTrue);
    font.SetSize(COleVariant(static_cast<short>(12)));
    // -4131 reads back as left alignment, as checked below.
    title.SetHorizontalAlignment(COleVariant(static_cast<short>(-4131)));
    title.SetValue(COleVariant("\xDC" "bersicht"));

    // A whole column's format applies to cells written later.
    Excel::Range amounts(Range("B1").GetEntireColumn());
    amounts.SetNumberFormat(COleVariant("#.##0,00"));
    amounts.SetHorizontalAlignment(COleVariant(static_cast<short>(-4152)));
    // The read-back width adds the cell margin, per the check below.
    amounts.SetColumnWidth(COleVariant(17.5));
    Range("B2").SetValue(COleVariant(3.5));

    Excel::Range header = Range("C1");
    Excel::Interior fill(header.GetInterior());
    // Colour index 40 reads back as FFFFCC99.
    fill.SetColorIndex(COleVariant(40L));
    fill.SetPattern(COleVariant(1L));
    header.SetValue(COleVariant("Sortiert"));

    const vxtest::WorkbookSheet read = SaveAndRead();
    const vxtest::WorkbookCell& a1 = read.cells.at("A1");
    EXPECT_TRUE(a1.bold);
    EXPECT_EQ(a1.size, 12.0);
    EXPECT_EQ(a1.align, "left");
    EXPECT_EQ(a1.value, "\xC3\x9C" "bersicht");
    EXPECT_EQ(read.cells.at("B2").format, "#,##0.00");
    EXPECT_EQ(read.cells.at("B2").align, "right");
    // The file keeps the width with the cell margin of five pixels.
    EXPECT_NEAR(read.columnWidths.at("B"), 17.5 + 5.0 / 7.0, 0.1);
    EXPECT_EQ(read.cells.at("C1").fill, "FFFFCC99");
}

TEST_F(WorkbookServerTest, SortOrdersTheRowsOfTheRangeAscending)
{
    VX_REQUIRE_OPENPYXL();
    // Umlauts, both cases of the same name and one empty name test the ordering rules below.
    const char* names[] = {"\xD6lmann", "adler", "Zander", "", "Otto", "\xC4rger", "Adler"};
    const double numbers[] = {3, 1, 7, 2, 5, 4, 6};
    Range("A1").SetValue(COleVariant("Name"));
    Range("B1").SetValue(COleVariant("Nr."));
    for (long i = 0; i < 7; ++i) {
        CString a;
        a.Format("A%ld", i + 2);
        CString b;
        b.Format("B%ld", i + 2);
        // The empty name leaves A5 unwritten.
        if (*names[i] != '\0')
            Range(a).SetValue(COleVariant(names[i]));
        Range(b).SetValue(COleVariant(numbers[i]));
    }
    Excel::Range data = Range("A2", "B8");
    Excel::Range key = Range("A2");
    // The range starts at A2 and A2 takes part in the sort; orientation 1 sorts rows, while the
    // same call with 2 fails in the last test.
    data.Sort(COleVariant(key.m_lpDispatch), 1, covOptional, covOptional, 1, covOptional, 1, 2, covOptional, covOptional, 1, 1, 0, 0, 0);

    const vxtest::WorkbookSheet read = SaveAndRead();
    EXPECT_EQ(read.cells.at("A1").value, "Name");   // above the range: untouched
    // Umlauts sort with their base letters, case does not count (stable),
    // empty cells go last; the other column moves along.
    const char* expected[] = {"adler", "Adler", "\xC3\x84rger", "\xC3\x96lmann", "Otto", "Zander"};
    // Numbers follow their names: adler 1, Adler 6, and so on, with the empty row's 2 last.
    const char* numbersAfter[] = {"1", "6", "4", "3", "5", "7", "2"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(read.cells.at("A" + std::to_string(i + 2)).value, expected[i]) << i;
    // The empty name moved to the last row, so A8 holds nothing.
    EXPECT_EQ(read.cells.count("A8"), 0u);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(read.cells.at("B" + std::to_string(i + 2)).value, numbersAfter[i]) << i;
}

TEST_F(WorkbookServerTest, AutoFitSizesColumnsToTheirTexts)
{
    VX_REQUIRE_OPENPYXL();
    Range("A1").SetValue(COleVariant("kurz"));
    Range("B1").SetValue(COleVariant("ein deutlich l\xE4ngerer Text in der Spalte"));
    Range("B2").SetValue(COleVariant("x"));
    Range("C1").SetNumberFormat(COleVariant("#.##0,00"));
    Range("C1").SetValue(COleVariant(1234567.5));
    Excel::Range columns(Range("A1", "D1").GetEntireColumn());
    // Fits all four columns A to D at once.
    columns.AutoFit();
    const vxtest::WorkbookSheet read = SaveAndRead();
    const double a = read.columnWidths.at("A");
    const double b = read.columnWidths.at("B");
    const double c = read.columnWidths.at("C");
    EXPECT_GT(a, 3.0);
    EXPECT_LT(a, 8.0);
    EXPECT_GT(b, 30.0);
    EXPECT_LT(b, 50.0);
    EXPECT_GT(c, 10.0);   // "1.234.567,50"
    EXPECT_LT(c, 16.0);
    EXPECT_EQ(read.columnWidths.count("D"), 0u);   // nothing in it: the standard width
}

TEST_F(WorkbookServerTest, PanesPrintTitlesAndPageTextsReachTheFile)
{
    VX_REQUIRE_OPENPYXL();
    Range("A1").SetValue(COleVariant("Titel"));
    // Selecting A3 before freezing puts the split above row 3, read back as "A3".
    Range("A3").Select();
    Excel::Window window(application.GetActiveWindow());
    window.SetFreezePanes(TRUE);
    Excel::PageSetup page(sheet.GetPageSetup());
    page.SetOrientation(2);
    // Zoom off switches to fitting pages; a height of false reads back as "0".
    page.SetZoom(covFalse);
    page.SetFitToPagesWide(COleVariant(1L));
    page.SetFitToPagesTall(covFalse);
    page.SetPrintTitleRows("$1:$2");
    page.SetLeftHeader("Buchungsjournal");
    // German field codes: &S and &A come back as &P and &N.
    page.SetLeftFooter("&D / &U");
    page.SetRightFooter("Seite &S von &A");
    EXPECT_EQ(page.GetPrintTitleRows(), "$1:$2");
    EXPECT_TRUE(window.GetFreezePanes());

    const vxtest::WorkbookSheet read = SaveAndRead();
    EXPECT_EQ(read.freeze, "A3");
    EXPECT_EQ(read.printTitleRows, "$1:$2");
    EXPECT_EQ(read.orientation, "landscape");
    EXPECT_EQ(read.fitToPage, "1");
    EXPECT_EQ(read.fitWidth, "1");
    EXPECT_EQ(read.fitHeight, "0");
    EXPECT_EQ(read.header, "Buchungsjournal");
    EXPECT_EQ(read.footer.substr(0, 5), "&D / ");
    // The right section follows the '|' that separates the sections in the read-back footer.
    EXPECT_EQ(read.footer.substr(read.footer.find('|')), "|Seite &P von &N");
}

TEST_F(WorkbookServerTest, ValuesReadBackAsTheyWereGiven)
{
    Range("A1").SetValue(COleVariant("Text"));
    Range("B1").SetValue(COleVariant(2.5));
    Range("A2").SetValue(COleVariant(COleDateTime(2025, 12, 31, 0, 0, 0)));
    // A single cell comes back as a plain VT_R8 that the caller must clear.
    VARIANT single = Range("B1").GetValue();
    EXPECT_EQ(single.vt, VT_R8);
    EXPECT_EQ(single.dblVal, 2.5);
    VariantClear(&single);

    COleSafeArray block;
    VARIANT value = Range("A1", "B2").GetValue();
    // Attach takes over the returned array, which has lower bound 1.
    block.Attach(value);
    long lower = 0;
    block.GetLBound(1, &lower);
    EXPECT_EQ(lower, 1);
    const long a1[2] = {1, 1};
    // Indices are {row, column}: {2, 1} is A2.
    const long a2[2] = {2, 1};
    const long b2[2] = {2, 2};
    COleVariant element;
    block.GetElement(a1, &element);
    EXPECT_EQ(vx::Cp1252FromBstr(element.bstrVal), "Text");
    block.GetElement(a2, &element);
    EXPECT_EQ(element.vt, VT_DATE);
    EXPECT_EQ(COleDateTime(element.date).GetDay(), 31);
    block.GetElement(b2, &element);
    // B2 was never written, so it comes back VT_EMPTY.
    EXPECT_EQ(element.vt, VT_EMPTY);
}

TEST_F(WorkbookServerTest, WrongCallsFailAsAutomationDoes)
{
    CString description;
    // A member the server does not have.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { sheet.InvokeHelper(0x7777, DISPATCH_METHOD, VT_EMPTY, nullptr, nullptr); }),
              DISP_E_MEMBERNOTFOUND);
    // A property get asked as a put.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] {
                  static const BYTE parameters[] = VTS_VARIANT;
                  COleVariant value(1L);
                  sheet.InvokeHelper(998, DISPATCH_PROPERTYPUT, VT_EMPTY, nullptr, parameters, &value);
              }),
              DISP_E_MEMBERNOTFOUND);
    // Row 0 does not exist; the server's message reaches description.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { Range("A0"); }, &description), DISP_E_EXCEPTION);
    EXPECT_EQ(description, "\"A0\" ist kein g\xFCltiger Zellbezug.");
    // XFE is one column past the last, XFD.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { Range("XFE1"); }), DISP_E_EXCEPTION);
    EXPECT_EQ(vxtest::AutomationStatusOf([&] {
                  // The same sort as above, but with orientation 2, is refused.
                  Excel::Range data = Range("A1", "B3");
                  data.Sort(COleVariant(Range("A1").m_lpDispatch), 1, covOptional, covOptional, 1, covOptional, 1, 2, covOptional, covOptional,
                            2, 1, 0, 0, 0);
              }, &description),
              DISP_E_EXCEPTION);
    EXPECT_EQ(vxtest::AutomationStatusOf([&] {
                  Excel::Range data = Range("A1", "B3");
                  // The key D1 lies outside the sorted range A1:B3.
                  data.Sort(COleVariant(Range("D1").m_lpDispatch), 1, covOptional, covOptional, 1, covOptional, 1, 2, covOptional, covOptional,
                            1, 1, 0, 0, 0);
              }),
              DISP_E_EXCEPTION);
    // 300 is beyond the widest column the server accepts.
    EXPECT_EQ(vxtest::AutomationStatusOf([&] { Range("A1").SetColumnWidth(COleVariant(300.0)); }), DISP_E_EXCEPTION);
    EXPECT_EQ(vxtest::AutomationStatusOf([&] {
                  Excel::Range column(Range("A1").GetEntireColumn());
                  // Writing one value to an entire column is refused.
                  column.SetValue(COleVariant(1L));
              }),
              DISP_E_EXCEPTION);
}
}
