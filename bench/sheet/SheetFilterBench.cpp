// The filter at the sizes the applications use, 100,000 rows of 10 mixed
// columns: building the filter document (next to raw pugixml building the
// same document from the same grid), a number query and a text search with
// loading their rows back into the grid, and the condition list.
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <charconv>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/core/Cp1252.h"
#include "platform/core/NumberText.h"
#include "sheet/Sheet.h"

namespace
{
// The same table size as SheetBenchTable.h, rebuilt here with its own column layout.
constexpr long kRows = 100000;
constexpr long kCols = 10;

// Columns: name, long, amount, date, text, long, amount, check, time, text.
void Build(CVelSheet& sheet)
{
    sheet.vSetMaxColRow(kCols, kRows);
    const char* titles[kCols] = {"Name", "Nr", "Betrag", "Datum", "Text", "Beleg", "Steuer", "Erledigt", "Zeit", "Ort"};
    // Column titles go into header row 0 of columns 1..10, and titles[col - 1] maps them from the
    // 0-based array.
    for (long col = 1; col <= kCols; ++col)
        sheet.vSetStringData(col, 0, titles[col - 1]);
    sheet.vSetStringFormat(1, -2, 24, 1);
    sheet.vSetDoubleFormat(3, -2, 2, 3);
    sheet.vSetCDateFormat(4, -2, 4, 3);
    sheet.vSetStringFormat(5, -2, 32, 1);
    sheet.vSetDoubleFormat(7, -2, 2, 3);
    sheet.vSetCheckFormat(8, -2, 2);
    sheet.vSetTimeFormat(9, -2, 0, 3);
    sheet.vSetStringFormat(10, -2, 16, 1);
    static const CString names[] = {"Meier", "M\xFCller", "Schulze", "Schmidt"};
    static const CString texts[] = {"Miete", "Gehalt Januar", "Bueromaterial", "Umsatzsteuer 19 %"};
    static const CString places[] = {"Bonn", "K\xF6ln", "Hamburg"};
    for (long row = 1; row <= kRows; ++row) {
        VX_TIME time;
        time.bStunde = static_cast<unsigned char>(row % 24);
        time.bMinute = static_cast<unsigned char>(row % 60);
        // row % 4 spreads the four names evenly; rows divisible by 4 get the first one.
        sheet.vSetStringData(1, row, names[row % 4]);
        // Column 2 runs from -349,993 in row 1 to 0 in row 50,000 and 350,000 in row 100,000.
        sheet.vSetLongData(2, row, row * 7 - 350000);
        sheet.vSetDoubleData(3, row, static_cast<double>(row) * 12.34 - 5000.0);
        sheet.vSetCDateData(4, row, CDate(static_cast<short>(row % 28 + 1), static_cast<short>(row % 12 + 1), 2025));
        sheet.vSetStringData(5, row, texts[row % 4]);
        sheet.vSetLongData(6, row, row);
        // Column 7 cycles through 0.00 to 999 × 0.19 = 189.81.
        sheet.vSetDoubleData(7, row, static_cast<double>(row % 1000) * 0.19);
        sheet.vSetCheckData(8, row, static_cast<short>(row % 2));
        sheet.vSetTimeData(9, row, time);
        sheet.vSetStringData(10, row, places[row % 3]);
    }
}

// A filled grid, made once; the searches reload rows from its filter
// document, so each benchmark that changes rows gets a grid of its own.
std::unique_ptr<CVelSheet> FilledSheet()
{
    auto sheet = std::make_unique<CVelSheet>();
    Build(*sheet);
    return sheet;
}

CVelSheet& Shared()
{
    // The shared grid is built on first use and kept until the process ends. Only benchmarks that
    // leave its rows unchanged use it.
    static std::unique_ptr<CVelSheet> sheet = FilledSheet();
    return *sheet;
}

void BM_FilterDocument(benchmark::State& state)
{
    CVelSheet& sheet = Shared();
    for (auto _ : state) {
        // The filter document is rebuilt from the shared grid every iteration. GetFilterXMLDoc
        // returns it so the work is kept.
        sheet.CreateFilterXml("Journal");
        benchmark::DoNotOptimize(sheet.GetFilterXMLDoc());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FilterDocument)->Unit(benchmark::kMillisecond);

// ---- The same document with raw pugixml -----------------------------------------------

void AppendText(pugi::xml_node parent, const char* name, const char* text, std::size_t length)
{
    pugi::xml_node child = parent.append_child(name);
    // With length 0 no text node is added, so an empty value becomes an empty element. RawRow uses
    // this for unchecked boxes.
    if (length > 0)
        child.append_child(pugi::node_pcdata).set_value(text, length);
}

void AppendNumber(pugi::xml_node parent, const char* name, long value)
{
    // 24 bytes hold any 64-bit long in decimal. to_chars writes no terminator, so the length is
    // passed on explicitly.
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    AppendText(parent, name, buffer, static_cast<std::size_t>(end - buffer));
}

void AppendString(pugi::xml_node parent, const char* name, const CString& text)
{
    // Cell text is converted from Windows-1252 to UTF-8 before it reaches the node.
    const std::string utf8 = vx::cp1252::ToUtf8(text.GetString());
    AppendText(parent, name, utf8.data(), utf8.size());
}

void RawRow(CVelSheet& sheet, pugi::xml_node rows, long row, const char* const* names)
{
    // Values are appended grouped by type (texts, longs, amounts, date, check, time), so child
    // order differs from column order. names is indexed by column number.
    pugi::xml_node element = rows.append_child("Row");
    CString text;
    long number = 0;
    double amount = 0;
    CDate date;
    VX_TIME time;
    short check = 0;
    char buffer[48];
    for (long col : {1L, 5L, 10L}) {
        sheet.bGetStringData(col, row, text);
        AppendString(element, names[col], text);
    }
    for (long col : {2L, 6L}) {
        sheet.bGetLongData(col, row, number);
        AppendNumber(element, names[col], number);
    }
    for (long col : {3L, 7L}) {
        sheet.bGetDoubleData(col, row, amount);
        // Amounts are written as fixed text with two decimals, e.g. row 1 in column 3 is 12.34 -
        // 5000 = -4987.66.
        const std::string fixed = vx::FormatFixed(amount, 2);
        AppendText(element, names[col], fixed.data(), fixed.size());
    }
    sheet.bGetCDateData(4, row, date);
    // Dates become year-month-day with a zero time, e.g. 2025-02-02T00:00:00 for row 1.
    const int dateLength = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT00:00:00", date.m_uiJahr,
                                         date.m_bMonat, date.m_bTag);
    AppendText(element, names[4], buffer, static_cast<std::size_t>(dateLength));
    sheet.bGetCheckData(8, row, check);
    // "X" is written only when the check value is 1; any other value gives an empty element.
    AppendText(element, names[8], "X", check == 1 ? 1 : 0);
    sheet.bGetTimeData(9, row, &time);
    const int timeLength = std::snprintf(buffer, sizeof buffer, "%02d:%02d", time.bStunde, time.bMinute);
    AppendText(element, names[9], buffer, static_cast<std::size_t>(timeLength));
    // Three more children follow: the row number, column 1's text colour, and its back colour.
    AppendNumber(element, "Index", row);
    COLORREF back = 0;
    COLORREF colour = 0;
    sheet.vGetColor(1, row, &back, &colour);
    AppendNumber(element, "TextColor", static_cast<long>(colour));
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long>(back)).ptr;
    *end = '\0';
    // last_child() is the TextColor element just appended, so BackColor becomes its attribute.
    element.last_child().append_attribute("BackColor").set_value(buffer);
}

void BM_FilterDocumentRawPugixml(benchmark::State& state)
{
    CVelSheet& sheet = Shared();
    // Index 0 is empty because columns start at 1, so names[col] needs no offset.
    const char* names[kCols + 1] = {"", "Col1", "Col2", "Col3", "Col4", "Col5", "Col6", "Col7", "Col8", "Col9", "Col10"};
    for (auto _ : state) {
        pugi::xml_document document;
        pugi::xml_node declaration = document.append_child(pugi::node_declaration);
        declaration.append_attribute("version").set_value("1.0");
        declaration.append_attribute("encoding").set_value("iso-8859-1");
        pugi::xml_node root = document.append_child("Data");
        root.append_attribute("Title").set_value("Journal");
        root.append_attribute("xml:space").set_value("preserve");
        root.append_attribute("xmlns:dt").set_value("urn:schemas-microsoft-com:datatypes");
        pugi::xml_node fields = root.append_child("Fields");
        CString title;
        for (long col = 1; col <= kCols; ++col) {
            pugi::xml_node field = fields.append_child("Field");
            field.append_attribute("Name").set_value(names[col]);
            // Titles are read from header row 0, where Build put them.
            sheet.bGetCellText(col, 0, title);
            field.append_attribute("Title").set_value(title.GetString());
            field.append_attribute("VSS_FORMAT").set_value("1");
        }
        // Two extra field entries name the Index and TextColor children that RawRow adds to each
        // row.
        for (const char* extra : {"Index", "TextColor"}) {
            pugi::xml_node field = fields.append_child("Field");
            field.append_attribute("Name").set_value(extra);
            field.append_attribute("Title").set_value(extra);
        }
        pugi::xml_node rows = root.append_child("Rows");
        for (long row = 1; row <= kRows; ++row)
            RawRow(sheet, rows, row, names);
        benchmark::DoNotOptimize(document.first_child());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_FilterDocumentRawPugixml)->Unit(benchmark::kMillisecond);

// ---- Searches --------------------------------------------------------------------------------

// One search as the user starts it, with its rows loaded into the grid.
void Search(benchmark::State& state, const char* text)
{
    // The document is built once, before timing. Each iteration then times one full search with
    // SetSearchText and OnSearchBttnClk, and found keeps the grid's row count after the last one.
    auto sheet = FilledSheet();
    sheet->CreateFilterXml("Journal");
    long found = 0;
    for (auto _ : state) {
        sheet->GetFilterState().SetSearchText(text);
        sheet->OnSearchBttnClk();
        found = sheet->lGetMaxRow();
    }
    state.counters["rows_found"] = static_cast<double>(found);
}

// Half the rows have a number of 0 or more.
void BM_NumberQuery(benchmark::State& state)
{
    Search(state, ">=0");
}
BENCHMARK(BM_NumberQuery)->Unit(benchmark::kMillisecond);

// A quarter of the rows hold the name.
void BM_TextSearch(benchmark::State& state)
{
    Search(state, "meier");
}
BENCHMARK(BM_TextSearch)->Unit(benchmark::kMillisecond);

// The selection alone, without loading rows.
void BM_NumberSelection(benchmark::State& state)
{
    CVelSheet& sheet = Shared();
    sheet.CreateFilterXml("Journal");
    long found = 0;
    for (auto _ : state)
        found = sheet.GetFilterXMLDoc()->selectNodes("/Data/Rows/Row[ (Col2>=0 and Col2!='') or "
                                                     "(Col3>=0 and Col3!='') or (Col6>=0 and Col6!='') ]").length();
    state.counters["rows_found"] = static_cast<double>(found);
}
BENCHMARK(BM_NumberSelection)->Unit(benchmark::kMillisecond);

void BM_FilterConditions(benchmark::State& state)
{
    CVelSheet& sheet = Shared();
    // Both arrays are static because the shared grid, which lives until the process ends, is
    // handed their addresses.
    static VELSHEET_COLMAP map[kCols];
    static const char* fields[kCols] = {"NAME", "NR", "BETRAG", "DATUM", "TEXT", "BELEG", "STEUER", "ERL", "ZEIT", "ORT"};
    CWordArray index;
    for (long col = 0; col < kCols; ++col) {
        map[col].pszFieldName = fields[col];
        index.Add(static_cast<WORD>(col));
    }
    sheet.vSetColMap(map);
    sheet.vSetColIndex(&index);
    // The search text is set once, before timing, so the loop measures only GetFilterConditions
    // building the list.
    sheet.GetFilterState().SetSearchText("1.234,5");
    for (auto _ : state) {
        CStringArray conditions;
        sheet.GetFilterConditions(conditions);
        benchmark::DoNotOptimize(conditions.GetSize());
    }
}
// Microseconds, since building the list is far cheaper than the millisecond benchmarks above.
BENCHMARK(BM_FilterConditions)->Unit(benchmark::kMicrosecond);
}
