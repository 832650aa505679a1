// Costs of the identifier checks as dialog code pays them.
#include <benchmark/benchmark.h>

#include "ident/BankIdentifierChecks.h"
#include "ident/CCountryCodes.h"
#include "ident/CInputIBAN.h"
#include "ident/CeTINcalc.h"

namespace
{
constexpr const char* kIban = "DE89370400440532013000";

// A fresh object per value, as the dialog wrappers do.
void ConstructAndValidate(benchmark::State& state)
{
    for (auto _ : state) {
        CInputIBAN iban(kIban);
        benchmark::DoNotOptimize(iban.Validate());
    }
}
BENCHMARK(ConstructAndValidate);

// One object reused through SetValue.
void ValidateReused(benchmark::State& state)
{
    CInputIBAN iban;
    for (auto _ : state) {
        iban.SetValue(kIban);
        benchmark::DoNotOptimize(iban.Validate());
    }
}
BENCHMARK(ValidateReused);

// A table with its own copy of the built-in text parsed every time: what
// each construction cost before the parsed document was shared.
void ParseCountryTable(benchmark::State& state)
{
    const std::string text = CCountryCodes::BuiltInXml();
    for (auto _ : state) {
        CCountryCodes table;
        benchmark::DoNotOptimize(table.LoadXML(text.c_str()));
    }
}
BENCHMARK(ParseCountryTable);

void CountryLookup(benchmark::State& state)
{
    const CCountryCodes table(CCountryCodes::BuiltInXml());
    for (auto _ : state)
        benchmark::DoNotOptimize(table.GetNumericCodeByAlpha2Code("YT"));
}
BENCHMARK(CountryLookup);

void CalculateIbanDEBench(benchmark::State& state)
{
    CString iban;
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateIbanDE("37040044", "532013000", iban));
}
BENCHMARK(CalculateIbanDEBench)->Name("CalculateIbanDE");

void CalcETIN(benchmark::State& state)
{
    CeTINcalc calc;
    for (auto _ : state)
        benchmark::DoNotOptimize(calc.CalcETIN("Dr. von M\xFCller-L\xFC" "denscheid", "J\xFCrgen", "19851231"));
}
BENCHMARK(CalcETIN);
}
