// Exporting 100,000 rows x 10 columns from the grid through the workbook
// server, against libxlsxwriter writing the same cells with the same formats,
// column widths, frozen panes and print titles by itself. The goal: the export
// takes at most 1.3 times as long as the direct writer.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include <xlsxwriter.h>

#include "platform/automation/Automation.h"
#include "platform/sys/HostPath.h"
#include "sheet/Sheet.h"

namespace
{
// Data rows run from 1 to kRows below header row 0. Each pass therefore writes kRows × kColumns =
// 1,000,000 data cells plus 10 headers, and both benchmarks report that product as items
// processed.
constexpr long kRows = 100000;
constexpr long kColumns = 10;   // the row-header column and nine data columns

// mkdtemp replaces the XXXXXX inside the string's own buffer, which is why pattern.data() is
// passed and then returned. If mkdtemp fails, /tmp is used instead.
std::string TemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        return "/tmp";
    return pattern;
}

const std::string& Folder()
{
    // A function-local static creates the folder once per process and sets VX_HOME in the same
    // step. BM_GridExport calls Folder() before it sets the export folder, so the variable is
    // already set by then.
    static const std::string folder = [] {
        std::string home = TemporaryFolder();
        // The last argument 1 makes setenv replace any VX_HOME already in the environment.
        setenv("VX_HOME", (home + "/home").c_str(), 1);
        return home;
    }();
    return folder;
}

void RemoveFiles()
{
    // Errors go into ignored instead of throwing. On an open failure the iterator is already at
    // its end, so the loop does nothing.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(Folder(), ignored)) {
        // Only regular files directly in the folder are removed; subfolders such as home stay.
        if (entry.is_regular_file())
            std::filesystem::remove(entry.path(), ignored);
    }
}

// The kinds of the data columns 1..9.
enum class Kind { Long, Amount, Text, Date, Time, Whole };
// The array is indexed by column number, and column 0 is included. Column 0 is a Text column, and
// it is the only one FillGrid skips when setting string formats and the direct writer centres.
constexpr Kind kKinds[kColumns] = {Kind::Text, Kind::Long, Kind::Amount, Kind::Text, Kind::Date,
                                   Kind::Time, Kind::Whole, Kind::Text,   Kind::Long, Kind::Date};

// Column 0 gets the bare row number. Other columns get row and column, e.g. row 5, column 3 gives
// "Kunde 5/3".
CString TextOf(long column, long row)
{
    CString text;
    if (column == 0)
        text.Format("%ld", row);
    else
        text.Format("Kunde %ld/%ld", row, column);
    return text;
}

// Row 4 in column 2 gives 4 × 1.25 + 2 = 7.0. Amount and Whole columns get the same values and
// differ only in decimals, 2 versus 0.
double AmountOf(long column, long row)
{
    return row * 1.25 + column;
}

// The first argument cycles 1..28, the second 1..12 and the year 2000..2024, independently. Row 30
// gives 3, 7, 2005.
CDate DateOf(long row)
{
    return CDate(static_cast<short>(row % 28 + 1), static_cast<short>(row % 12 + 1), static_cast<short>(2000 + row % 25));
}

void FillGrid(CVelSheet& sheet)
{
    // Columns are 0-based here, so kColumns - 1 = 9 is the last column index. The row maximum
    // kRows leaves row 0 for headers.
    sheet.vSetMaxColRow(kColumns - 1, kRows);
    for (long c = 0; c < kColumns; ++c) {
        CString header;
        header.Format("Spalte %ld", c);
        sheet.vSetStringData(c, 0, header);
        // Formats are set per column by kind, before any data is written. Column 0 is Text but
        // gets no string format because of the c > 0 test.
        switch (kKinds[c]) {
        case Kind::Long: sheet.vSetLongFormat(c, -2, 3); break;
        case Kind::Amount: sheet.vSetDoubleFormat(c, -2, 2, 3); break;
        case Kind::Whole: sheet.vSetDoubleFormat(c, -2, 0, 3); break;
        case Kind::Text: if (c > 0) sheet.vSetStringFormat(c, -2, 24, 1); break;
        case Kind::Date: sheet.vSetCDateFormat(c, -2, 4, 2); break;
        case Kind::Time: sheet.vSetTimeFormat(c, -2, 0, 2); break;
        }
    }
    for (long r = 1; r <= kRows; ++r) {
        for (long c = 0; c < kColumns; ++c) {
            switch (kKinds[c]) {
            case Kind::Long: sheet.vSetLongData(c, r, r * 7 + c); break;
            case Kind::Amount:
            case Kind::Whole: sheet.vSetDoubleData(c, r, AmountOf(c, r)); break;
            case Kind::Text: sheet.vSetStringData(c, r, TextOf(c, r)); break;
            case Kind::Date: sheet.vSetCDateData(c, r, DateOf(r)); break;
            // The hour is r % 24 and the minute is r % 60, e.g. row 75 gives 3:15.
            case Kind::Time: {
                VX_TIME time;
                time.bStunde = static_cast<unsigned char>(r % 24);
                time.bMinute = static_cast<unsigned char>(r % 60);
                sheet.vSetTimeData(c, r, time);
                break;
            }
            }
        }
    }
}

// The grid is filled once, outside the timed loop, so each iteration times only ExportToExcel.
void BM_GridExport(benchmark::State& state)
{
    Folder();
    vx::workbook::WorkbookSettings::SetExportFolder(vx::FromHostPath(Folder()));
    CVelSheet sheet;
    FillGrid(sheet);
    for (auto _ : state) {
        // The call passes nullptr and treats any nonzero return as failure. The iteration is still
        // counted.
        if (sheet.ExportToExcel(nullptr) != 0)
            state.SkipWithError("the export failed");
        // The export files are deleted with timing paused, so deletion cost stays out of the
        // result and each export starts with an empty folder.
        state.PauseTiming();
        RemoveFiles();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

// What the export writes, written directly: the header row centred, each
// column with the grid's width, alignment and the number format of its kind.
void BM_DirectWriter(benchmark::State& state)
{
    // The output goes to the same folder, so RemoveFiles clears it the same way as the export's
    // files.
    const std::string path = Folder() + "/direkt.xlsx";
    for (auto _ : state) {
        // The whole workbook, formats included, is rebuilt inside the timed loop. That matches the
        // export, which also sets up its formats on every run.
        lxw_workbook* workbook = workbook_new(path.c_str());
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Tabelle1");
        lxw_format* header = workbook_add_format(workbook);
        format_set_align(header, LXW_ALIGN_CENTER);
        // One format per column, kept so that every cell of that column is written with it.
        lxw_format* formats[kColumns] = {};
        for (long c = 0; c < kColumns; ++c) {
            lxw_format* format = workbook_add_format(workbook);
            switch (kKinds[c]) {
            case Kind::Long: format_set_num_format(format, "###0"); format_set_align(format, LXW_ALIGN_RIGHT); break;
            case Kind::Amount: format_set_num_format(format, "#,##0.00"); format_set_align(format, LXW_ALIGN_RIGHT); break;
            case Kind::Whole: format_set_num_format(format, "#,##0"); format_set_align(format, LXW_ALIGN_RIGHT); break;
            // Column 0 holds row numbers as text and is centred; the other text columns are
            // left-aligned.
            case Kind::Text: format_set_align(format, c == 0 ? LXW_ALIGN_CENTER : LXW_ALIGN_LEFT); break;
            case Kind::Date:
                format_set_num_format(format, "[$-407]dd\\.mm\\.yyyy;@");
                format_set_align(format, LXW_ALIGN_CENTER);
                break;
            case Kind::Time:
                format_set_num_format(format, "[$-407]h:mm;@");
                format_set_align(format, LXW_ALIGN_CENTER);
                break;
            }
            formats[c] = format;
            // Every column gets width 17.6 and its format as the column default, before any cell
            // is written.
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), 17.6, format);
        }
        for (long c = 0; c < kColumns; ++c) {
            CString text;
            text.Format("Spalte %ld", c);
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), text, header);
        }
        for (long r = 1; r <= kRows; ++r) {
            for (long c = 0; c < kColumns; ++c) {
                const auto column = static_cast<lxw_col_t>(c);
                switch (kKinds[c]) {
                case Kind::Long: worksheet_write_number(sheet, r, column, r * 7 + c, formats[c]); break;
                case Kind::Amount:
                case Kind::Whole: worksheet_write_number(sheet, r, column, AmountOf(c, r), formats[c]); break;
                case Kind::Text: worksheet_write_string(sheet, r, column, TextOf(c, r), formats[c]); break;
                case Kind::Date: {
                    // DateOf's CDate is converted to COleDateTime and then to its DATE serial
                    // number. The column's date number format displays that serial.
                    const COleDateTime date = DateOf(r);
                    worksheet_write_number(sheet, r, column, static_cast<DATE>(date), formats[c]);
                    break;
                }
                case Kind::Time:
                    // A time is written as a fraction of a day, minutes / 1440. Row 75 gives (3 ×
                    // 60 + 15) / 1440 = 195 / 1440 ≈ 0.1354.
                    worksheet_write_number(sheet, r, column, ((r % 24) * 60 + r % 60) / 1440.0, formats[c]);
                    break;
                }
            }
        }
        // The header row is frozen, the cursor starts in the first data row, and row 0 repeats on
        // each printed page.
        worksheet_freeze_panes(sheet, 1, 0);
        worksheet_set_selection(sheet, 1, 0, 1, 0);
        worksheet_repeat_rows(sheet, 0, 0);
        // workbook_close writes the file and frees the workbook. Its result is the only error
        // check in the loop.
        if (workbook_close(workbook) != LXW_NO_ERROR)
            state.SkipWithError("libxlsxwriter failed");
        state.PauseTiming();
        RemoveFiles();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kColumns);
}

// Both benchmarks run exactly three timed iterations in milliseconds. The direct writer is
// registered first, so its time is reported before the export's.
BENCHMARK(BM_DirectWriter)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GridExport)->Unit(benchmark::kMillisecond)->Iterations(3);
}
