// The grid's data model at the sizes the applications use: filling and reading
// 100,000 rows of 10 mixed columns, comparing cells, and callback mode over a
// billion rows with a 200-row window.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/sheet/SheetBenchTable.h"

namespace
{
using namespace sheetbench;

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
