/*
 * Times converting one short text from Windows-1252 to UTF-8 and back, with both inputs holding
 * characters outside ASCII.
 */
#include <benchmark/benchmark.h>

#include "platform/core/Cp1252.h"

static void BM_Cp1252ToUtf8(benchmark::State& state)
{
    const std::string text = "Gr\xFC\xDF" "e aus M\xFCnchen, Betrag 1.234,56 \x80 ";
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::cp1252::ToUtf8(text));
}
BENCHMARK(BM_Cp1252ToUtf8);

static void BM_Cp1252FromUtf8(benchmark::State& state)
{
    const std::string text = "Grüße aus München, Betrag 1.234,56 € ";
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::cp1252::FromUtf8(text));
}
BENCHMARK(BM_Cp1252FromUtf8);
