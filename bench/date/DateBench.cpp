// Day-number conversions and calendar weeks over the whole valid range, next to
// the standard library's calendar conversions as the reference point. Each
// iteration walks all 438,656 valid days.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "date/Date.h"

namespace
{
using namespace std::chrono;

constexpr long kLastDay = 438655; // 31 December 3000
// Day number n is measured from this date. 1 January 1800 plus 438,655 days is 31 December 3000,
// so the chrono loops cover the same span as kLastDay.
constexpr sys_days kDayZero = sys_days{year{1800} / January / 1};

const std::vector<CDate>& AllValidDates()
{
    // Built once through a function-local static and shared by every CDate benchmark. The
    // TageZuDatum calls that fill it are not timed in them.
    static const std::vector<CDate> dates = [] {
        std::vector<CDate> all;
        all.reserve(kLastDay + 1);
        for (long n = 0; n <= kLastDay; ++n)
            all.emplace_back(TageZuDatum(n));
        return all;
    }();
    return dates;
}

void SetDaysProcessed(benchmark::State& state)
{
    // Each iteration walks all kLastDay + 1 = 438,656 days, and that count goes into items
    // processed.
    state.SetItemsProcessed(state.iterations() * (kLastDay + 1));
}

void BM_TageZuDatum_DatumZuTagen(benchmark::State& state)
{
    for (auto _ : state) {
        long sum = 0;
        // Every day is converted there and back and the results summed. DoNotOptimize on the sum
        // keeps the round trips from being dropped.
        for (long n = 0; n <= kLastDay; ++n)
            sum += DatumZuTagen(TageZuDatum(n));
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_TageZuDatum_DatumZuTagen)->Unit(benchmark::kMillisecond);

void BM_Chrono_SysDaysYearMonthDay(benchmark::State& state)
{
    for (auto _ : state) {
        long sum = 0;
        for (long n = 0; n <= kLastDay; ++n) {
            const sys_days day = kDayZero + days{n};
            // Passing n through DoNotOptimize on each step stops the compiler from computing the
            // loop's results ahead of time.
            benchmark::DoNotOptimize(n);
            const year_month_day ymd{day};
            sum += (sys_days{ymd} - kDayZero).count();
        }
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_Chrono_SysDaysYearMonthDay)->Unit(benchmark::kMillisecond);

void BM_DatumZuTagen(benchmark::State& state)
{
    const std::vector<CDate>& dates = AllValidDates();
    for (auto _ : state) {
        long sum = 0;
        for (const CDate& date : dates)
            sum += DatumZuTagen(date);
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_DatumZuTagen)->Unit(benchmark::kMillisecond);

void BM_Chrono_YearMonthDayToSysDays(benchmark::State& state)
{
    // The year_month_day values are made before timing, as AllValidDates does for the CDate
    // benchmarks, so only the conversion back to days is measured.
    std::vector<year_month_day> dates;
    dates.reserve(kLastDay + 1);
    for (long n = 0; n <= kLastDay; ++n)
        dates.emplace_back(kDayZero + days{n});
    for (auto _ : state) {
        long sum = 0;
        for (const year_month_day& ymd : dates)
            sum += (sys_days{ymd} - kDayZero).count();
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_Chrono_YearMonthDayToSysDays)->Unit(benchmark::kMillisecond);

void BM_Kalenderwoche(benchmark::State& state)
{
    const std::vector<CDate>& dates = AllValidDates();
    for (auto _ : state) {
        long sum = 0;
        for (const CDate& date : dates)
            sum += date.Kalenderwoche();
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_Kalenderwoche)->Unit(benchmark::kMillisecond);

// The ISO week with the standard library: the week of the Thursday of the
// date's week, counted from that year's 1 January.
void BM_Chrono_IsoWeek(benchmark::State& state)
{
    for (auto _ : state) {
        long sum = 0;
        for (long n = 0; n <= kLastDay; ++n) {
            const sys_days day = kDayZero + days{n};
            benchmark::DoNotOptimize(n);
            // iso_encoding counts Monday as 1 and Sunday as 7, so subtracting it minus 1 gives the
            // week's Monday, and adding 3 gives its Thursday. 1 January 1800 was a Wednesday (3),
            // so Monday is 30 December 1799 and Thursday is 2 January 1800.
            const sys_days thursday = day - days{weekday{day}.iso_encoding() - 1} + days{3};
            const sys_days newYear{year_month_day{thursday}.year() / January / 1};
            // Continuing that example, 2 January minus 1 January is 1 day, and 1 / 7 + 1 gives
            // week 1.
            sum += (thursday - newYear).count() / 7 + 1;
        }
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_Chrono_IsoWeek)->Unit(benchmark::kMillisecond);

void BM_Wochentag(benchmark::State& state)
{
    const std::vector<CDate>& dates = AllValidDates();
    for (auto _ : state) {
        long sum = 0;
        for (const CDate& date : dates)
            sum += date.Wochentag();
        benchmark::DoNotOptimize(sum);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_Wochentag)->Unit(benchmark::kMillisecond);

// Sorting compares packed values: the comparison must stay a plain integer test.
void BM_CompareAdjacentDates(benchmark::State& state)
{
    const std::vector<CDate>& dates = AllValidDates();
    for (auto _ : state) {
        long ordered = 0;
        // Each pass makes 438,655 comparisons of neighbours, one fewer than the day count reported
        // as items.
        for (std::size_t i = 1; i < dates.size(); ++i)
            ordered += dates[i - 1] < dates[i];
        benchmark::DoNotOptimize(ordered);
    }
    SetDaysProcessed(state);
}
BENCHMARK(BM_CompareAdjacentDates)->Unit(benchmark::kMillisecond);
}
