// The grid's data model at the sizes the applications use: filling and reading
// 100,000 rows of 10 mixed columns, comparing cells, and callback mode over a
// billion rows with a 200-row window.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

#include "sheet/Sheet.h"

namespace
{
constexpr long kRows = 100000;
constexpr long kCols = 10;

class BenchSheet : public CVelSheet
{
public:
    using CVelSheet::iCellCompare;
    using CVelSheet::pGetCellData;
};

long MaxResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Columns: text, long, amount, date, time, check, list, account, text, long.
void Format(BenchSheet& sheet)
{
    sheet.vSetMaxColRow(kCols, kRows);
    const int list = sheet.iNewLabelList(0);
    for (long i = 0; i < 8; ++i)
        sheet.vAddLabelToList(static_cast<short>(list), CString("Eintrag ") + CString('A' + static_cast<char>(i)), i);
    sheet.vSetStringFormat(1, -2, 20, 1);
    sheet.vSetDoubleFormat(3, -2, 2, 3);
    sheet.vSetCDateFormat(4, -2, 4, 3);
    sheet.vSetTimeFormat(5, -2, 0, 3);
    sheet.vSetCheckFormat(6, -2, 2);
    sheet.vSetListFormat(7, -2, static_cast<short>(list), 1);
    VSS_CELLFORMAT account;
    account.hFont = VSS_UNCHANGED_FONT;
    account.crText = VSS_UNCHANGED_COLOR;
    account.crBack = VSS_UNCHANGED_COLOR;
    account.nAlign = 3;
    account.nType = VSS_TYPE_KTONR;
    sheet.vSetFormat(8, -2, &account);
    sheet.vSetStringFormat(9, -2, 40, 1);
}

void FillRow(CVelSheet& sheet, long row)
{
    static const CString texts[] = {"Miete", "Gehalt Januar", "Bueromaterial", "Umsatzsteuer 19 %"};
    VX_TIME time;
    time.bStunde = static_cast<unsigned char>(row % 24);
    time.bMinute = static_cast<unsigned char>(row % 60);
    sheet.vSetStringData(1, row, texts[row % 4]);
    sheet.vSetLongData(2, row, row * 7 - 350000);
    sheet.vSetDoubleData(3, row, static_cast<double>(row) * 12.34 - 5000.0);
    sheet.vSetCDateData(4, row, CDate(static_cast<short>(row % 28 + 1), static_cast<short>(row % 12 + 1), 2025));
    sheet.vSetTimeData(5, row, time);
    sheet.vSetCheckData(6, row, static_cast<short>(row % 3));
    sheet.vSetListData(7, row, row % 9);
    sheet.vSetKtoNrData(8, row, row % 5 == 0 ? -1 : row + 10000);
    sheet.vSetStringData(9, row, texts[(row + 1) % 4]);
    sheet.vSetLongData(10, row, row);
}

void Fill(CVelSheet& sheet)
{
    for (long row = 1; row <= kRows; ++row)
        FillRow(sheet, row);
}

void BM_SizeAndFormat(benchmark::State& state)
{
    for (auto _ : state) {
        BenchSheet sheet;
        Format(sheet);
        benchmark::DoNotOptimize(sheet.lGetMaxRow());
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_SizeAndFormat)->Unit(benchmark::kMillisecond);

void BM_FillTypedSetters(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto sheet = std::make_unique<BenchSheet>();
        Format(*sheet);
        state.ResumeTiming();
        Fill(*sheet);
        state.PauseTiming();
        sheet.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
    state.counters["maxrss_kB"] = static_cast<double>(MaxResidentKilobytes());
}
BENCHMARK(BM_FillTypedSetters)->Unit(benchmark::kMillisecond);

struct FilledSheet
{
    BenchSheet sheet;
    FilledSheet()
    {
        Format(sheet);
        Fill(sheet);
    }
};

FilledSheet& Filled()
{
    static FilledSheet filled;
    return filled;
}

void BM_ReadCellText(benchmark::State& state)
{
    BenchSheet& sheet = Filled().sheet;
    CString text;
    for (auto _ : state) {
        std::size_t bytes = 0;
        for (long row = 1; row <= kRows; ++row) {
            for (long col = 1; col <= kCols; ++col) {
                sheet.bGetCellText(col, row, text);
                bytes += static_cast<std::size_t>(text.GetLength());
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kRows * kCols);
}
BENCHMARK(BM_ReadCellText)->Unit(benchmark::kMillisecond);

// Neighbouring rows of one column, as a sort compares them.
void BM_CompareCells(benchmark::State& state)
{
    BenchSheet& sheet = Filled().sheet;
    const long col = state.range(0);
    for (auto _ : state) {
        int sum = 0;
        for (long row = 1; row < kRows; ++row)
            sum += sheet.iCellCompare(col, sheet.pGetCellData(col, row), sheet.pGetCellData(col, row + 1), 1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * (kRows - 1));
}
// Text, long, amount, date, list.
BENCHMARK(BM_CompareCells)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

// ---- Callback mode -----------------------------------------------------------------

constexpr long kTotal = 1000000000;

long FillFromOwner(CVelSheet* sheet, long first, long last)
{
    for (long row = first; row <= last && row <= kTotal; ++row) {
        sheet->vSetLongData(1, row, row);
        sheet->vSetStringData(2, row, "Buchung");
    }
    return last < kTotal ? last : kTotal;
}

std::unique_ptr<BenchSheet> CallbackSheet(long total)
{
    auto sheet = std::make_unique<BenchSheet>();
    sheet->vSetMaxColRow(2, 1);
    sheet->vSetStringFormat(2, -2, 24, 1);
    sheet->vSetCallbackMode(FillFromOwner, total, 200);
    return sheet;
}

// Paging through the whole billion in jumps: every page is a window move and a
// callback for the exposed rows. Memory must not grow with the total.
void BM_CallbackPageJumps(benchmark::State& state)
{
    auto sheet = CallbackSheet(state.range(0) != 0 ? kTotal : -1);
    const long before = MaxResidentKilobytes();
    long top = 1;
    long value = 0;
    for (auto _ : state) {
        for (long row = top; row < top + 200; ++row)
            sheet->bGetLongData(1, row, value);
        top += 9999991;
        if (top > kTotal - 200)
            top -= kTotal - 400;
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations() * 200);
    state.counters["rss_growth_kB"] = static_cast<double>(MaxResidentKilobytes() - before);
}
BENCHMARK(BM_CallbackPageJumps)->Arg(0)->Arg(1);

// Line-by-line scrolling: the window moves by half a window every 100 rows.
void BM_CallbackLineScroll(benchmark::State& state)
{
    auto sheet = CallbackSheet(-1);
    long row = kTotal - 2000000;  // far out, where the total is still unknown
    long value = 0;
    for (auto _ : state) {
        sheet->bGetLongData(1, row, value);
        if (++row > kTotal)
            row = 1;
    }
    benchmark::DoNotOptimize(value);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CallbackLineScroll);
}
