// Sorting 100,000 rows of 10 columns. The grid sort (units, comparisons and
// moving every row of cells) is measured beside an index std::sort of the
// same values with the same comparison, which is the floor any sort of the
// table must pay: once through iCellCompare on the cell records, once over
// the bare amounts in an array.
//
// Every run starts from the same shuffled order: the timer stops while the
// rows are put back in order by a column of random keys.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <vector>

#include "bench/sheet/SheetBenchTable.h"

namespace
{
using namespace sheetbench;

constexpr long kAmountCol = 3;
constexpr long kShuffleCol = 10;  // random keys that restore the starting order
constexpr long kGroupSize = 5;

// The bench table with random amounts and random shuffle keys, in shuffled order.
std::unique_ptr<BenchSheet> ShuffledSheet(bool grouped)
{
    auto sheet = std::make_unique<BenchSheet>();
    Format(*sheet);
    Fill(*sheet);
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> cents(-5000000, 5000000);
    for (long row = 1; row <= kRows; ++row) {
        sheet->vSetDoubleData(kAmountCol, row, cents(random) / 100.0);
        sheet->vSetLongData(kShuffleCol, row, static_cast<long>(random() & 0x7FFFFFFF));
    }
    if (grouped) {
        for (long head = 1; head + kGroupSize - 1 <= kRows; head += kGroupSize)
            sheet->vGroupRows(head, kGroupSize);
    }
    sheet->vSortRows(kShuffleCol, 1);
    return sheet;
}

BenchSheet& Shuffled(bool grouped)
{
    static std::unique_ptr<BenchSheet> plain;
    static std::unique_ptr<BenchSheet> groups;
    std::unique_ptr<BenchSheet>& sheet = grouped ? groups : plain;
    if (!sheet)
        sheet = ShuffledSheet(grouped);
    return *sheet;
}

// ---- Baselines -----------------------------------------------------------------------

// An index std::sort of the rows by the amount column through iCellCompare.
void BM_IndexSortBaseline_CellCompare(benchmark::State& state)
{
    BenchSheet& sheet = Shuffled(false);
    std::vector<VSS_CELLDATA*> cells(static_cast<std::size_t>(kRows) + 1);
    for (long row = 1; row <= kRows; ++row)
        cells[static_cast<std::size_t>(row)] = sheet.pGetCellData(kAmountCol, row);
    std::vector<std::uint32_t> order(static_cast<std::size_t>(kRows));
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 1u);
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            return sheet.iCellCompare(kAmountCol, cells[a], cells[b], 1) < 0;
        });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_IndexSortBaseline_CellCompare)->Unit(benchmark::kMillisecond);

// An index std::sort of the bare amounts, compared as the grid compares
// amounts (no empty cells among them).
void BM_IndexSortBaseline_Values(benchmark::State& state)
{
    BenchSheet& sheet = Shuffled(false);
    std::vector<double> amounts(static_cast<std::size_t>(kRows) + 1);
    for (long row = 1; row <= kRows; ++row)
        sheet.bGetDoubleData(kAmountCol, row, amounts[static_cast<std::size_t>(row)]);
    std::vector<std::uint32_t> order(static_cast<std::size_t>(kRows));
    for (auto _ : state) {
        std::iota(order.begin(), order.end(), 1u);
        std::sort(order.begin(), order.end(),
                  [&](std::uint32_t a, std::uint32_t b) { return amounts[a] < amounts[b]; });
        benchmark::DoNotOptimize(order.data());
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_IndexSortBaseline_Values)->Unit(benchmark::kMillisecond);

// ---- The grid ------------------------------------------------------------------------

template <class TSort>
void RunGridSort(benchmark::State& state, bool grouped, TSort sort)
{
    BenchSheet& sheet = Shuffled(grouped);
    for (auto _ : state) {
        sort(sheet);
        state.PauseTiming();
        sheet.vSortRows(kShuffleCol, 1);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void BM_GridSortByAmount(benchmark::State& state)
{
    RunGridSort(state, false, [](BenchSheet& sheet) { sheet.vSortRows(kAmountCol, 1); });
}
BENCHMARK(BM_GridSortByAmount)->Unit(benchmark::kMillisecond);

// Check, date, amount: the first two keys tie often.
void BM_GridSortThreeKeys(benchmark::State& state)
{
    RunGridSort(state, false, [](BenchSheet& sheet) { sheet.vSortRowsN(6, 4, kAmountCol, 0); });
}
BENCHMARK(BM_GridSortThreeKeys)->Unit(benchmark::kMillisecond);

// 20,000 groups of 5 rows, sorted by the amount of their head rows.
void BM_GridSortGroupsOfFive(benchmark::State& state)
{
    RunGridSort(state, true, [](BenchSheet& sheet) { sheet.vSortRows(kAmountCol, 1); });
}
BENCHMARK(BM_GridSortGroupsOfFive)->Unit(benchmark::kMillisecond);

// Texts: four different ones, compared by the German collation.
void BM_GridSortByText(benchmark::State& state)
{
    RunGridSort(state, false, [](BenchSheet& sheet) { sheet.vSortRows(1, 1); });
}
BENCHMARK(BM_GridSortByText)->Unit(benchmark::kMillisecond);
}
