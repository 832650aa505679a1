/*
 * Times registry reads and writes, private profile reads and host path conversion with Google
 * Benchmark. The global BenchHome is built before any benchmark runs: it makes a temporary
 * directory and points VX_HOME at it, so every test writes its settings there, and it deletes that
 * directory when the program ends.
 */
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/sys/HostPath.h"
#include "platform/sys/PrivateProfile.h"
#include "platform/sys/Registry.h"

namespace
{
// A private settings home for the whole run, removed at exit.
struct BenchHome
{
    std::string path;
    BenchHome()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "vxbench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the buffer itself, which is why the string's own writable
        // storage is passed.
        if (::mkdtemp(pattern.data()))
            path = pattern;
        ::setenv("VX_HOME", path.c_str(), 1);
    }
    ~BenchHome()
    {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};
BenchHome home;

void RegistryRead(benchmark::State& state)
{
    HKEY key = nullptr;
    RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Velmora\\Bench\\Fenster", &key);
    // The size 4 covers "640" and its terminating NUL.
    RegSetValueExA(key, "Breite", 0, REG_SZ, reinterpret_cast<const BYTE*>("640"), 4);
    char buffer[64];
    for (auto _ : state) {
        HKEY open = nullptr;
        // The key path and value name are spelled in another case than when they were created.
        RegOpenKeyExA(HKEY_CURRENT_USER, "SOFTWARE\\VELMORA\\BENCH\\FENSTER", 0, KEY_READ, &open);
        DWORD size = sizeof buffer;
        RegQueryValueExA(open, "breite", nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
        RegCloseKey(open);
        benchmark::DoNotOptimize(buffer);
    }
    RegCloseKey(key);
}
BENCHMARK(RegistryRead);

// Each write is on the disk when the call returns: this is the cost of that.
void RegistryWrite(benchmark::State& state)
{
    HKEY key = nullptr;
    RegCreateKeyA(HKEY_CURRENT_USER, "Software\\Velmora\\Bench\\Schreiben", &key);
    DWORD counter = 0;
    for (auto _ : state) {
        // Changing the value on each pass keeps every write distinct.
        ++counter;
        RegSetValueExA(key, "Zaehler", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&counter), sizeof counter);
    }
    RegCloseKey(key);
}
BENCHMARK(RegistryWrite);

// A profile of the size the applications keep: sections of twenty keys.
void IniRead(benchmark::State& state)
{
    const auto sections = static_cast<int>(state.range(0));
    // Filled before timing: Arg(1) gives 20 keys, Arg(20) gives 400. The timed read always fetches
    // the last key of the first section.
    for (int s = 0; s < sections; ++s) {
        for (int k = 0; k < 20; ++k) {
            WritePrivateProfileStringA(("Abschnitt" + std::to_string(s)).c_str(), ("Schluessel" + std::to_string(k)).c_str(),
                                       "Ein Wert mittlerer Laenge", "bench.ini");
        }
    }
    char buffer[256];
    for (auto _ : state) {
        GetPrivateProfileStringA("Abschnitt0", "Schluessel19", "", buffer, sizeof buffer, "bench.ini");
        benchmark::DoNotOptimize(buffer);
    }
}
BENCHMARK(IniRead)->Arg(1)->Arg(20);

void PathCaseResolution(benchmark::State& state)
{
    // Only ToHostPath is timed; the path is built and the profile written outside the loop.
    std::string windows = vx::FromHostPath(home.path).Std() + "\\WINDOWS\\BENCH.INI";
    WritePrivateProfileStringA("a", "b", "c", "bench.ini");
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::ToHostPath(windows.c_str()));
}
BENCHMARK(PathCaseResolution);
}
