/*
 * Micro-benchmarks for the platform string types: Format, case-insensitive comparison and Collate
 * on texts with bytes above 0x7F, Tokenize, growing a CStringArray, and Lookup in a
 * CMapStringToString of 10,000 keys.
 */
#include <benchmark/benchmark.h>

#include "platform/core/CMapStringToString.h"
#include "platform/core/CString.h"
#include "platform/core/CStringArray.h"

static void BM_CStringFormat(benchmark::State& state)
{
    CString text;
    for (auto _ : state) {
        text.Format("%s %d %.2f", "Betrag", 1234, 56.78);
        benchmark::DoNotOptimize(text.GetString());
    }
}
BENCHMARK(BM_CStringFormat);

static void BM_CStringCompareNoCase(benchmark::State& state)
{
    const CString left("M\xFCller-L\xFC" "denscheid Stra\xDF" "e 12");
    const CString right("M\xDCLLER-L\xDC" "DENSCHEID STRA\xDF" "E 12");
    for (auto _ : state)
        benchmark::DoNotOptimize(left.CompareNoCase(right));
}
BENCHMARK(BM_CStringCompareNoCase);

static void BM_CStringCollate(benchmark::State& state)
{
    const CString left("\xC4pfel und Birnen");
    const CString right("Apfelmus und Birnen");
    for (auto _ : state)
        benchmark::DoNotOptimize(left.Collate(right));
}
BENCHMARK(BM_CStringCollate);

static void BM_CStringTokenize(benchmark::State& state)
{
    const CString line("Konto;Name;Betrag;Datum;Belegnummer;Text;Steuerschl\xFCssel;Kostenstelle");
    for (auto _ : state) {
        int position = 0;
        int count = 0;
        // Each Tokenize call advances position past the returned token. Counting stops once it
        // sets position to -1, so a token returned together with -1 is not counted.
        for (CString token = line.Tokenize(";", position); position != -1; token = line.Tokenize(";", position))
            ++count;
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_CStringTokenize);

static void BM_StringArrayAdd(benchmark::State& state)
{
    const CString item("Eintrag");
    for (auto _ : state) {
        CStringArray array;
        // state.range(0) is the count from Arg, 1000 or 100000, and each count is reported as a
        // separate run. The array is rebuilt every iteration, so growth starts from empty each
        // time.
        for (int i = 0; i < state.range(0); ++i)
            array.Add(item);
        benchmark::DoNotOptimize(array.GetData());
    }
}
BENCHMARK(BM_StringArrayAdd)->Arg(1000)->Arg(100000);

static void BM_MapStringLookup(benchmark::State& state)
{
    CMapStringToString map;
    // The 10,000 keys are inserted before timing. Each key is stored as its own value.
    for (int i = 0; i < 10000; ++i) {
        CString key;
        key.Format("Schl\xFCssel%d", i);
        map.SetAt(key, key);
    }
    CString value;
    int i = 0;
    for (auto _ : state) {
        CString key;
        // i cycles through all 10,000 keys, so every lookup is a hit. Building the key with Format
        // is part of the timed cost.
        key.Format("Schl\xFCssel%d", i++ % 10000);
        benchmark::DoNotOptimize(map.Lookup(key, value));
    }
}
BENCHMARK(BM_MapStringLookup);
