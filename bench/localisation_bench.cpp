// Cost of the localisation table: one column read, the first lookup (all eight columns read)
// and a later lookup, all on the packaged table.
#include <benchmark/benchmark.h>

#include "localisation/csv_loader.h"
#include "localisation/localization_system.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace {

using cd::CSVLoader;
using cd::LocalizationSystem;

CSVLoader PackagedTable() {
    CSVLoader loader;
    loader.LoadCSV();
    return loader;
}

// The last column: every row is scanned up to its end.
void ReadOneColumn(benchmark::State& state) {
    const CSVLoader loader = PackagedTable();
    for (auto _ : state) benchmark::DoNotOptimize(loader.GetDictionaryValues("german"));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(loader.csvFile.size()));
}
BENCHMARK(ReadOneColumn)->Unit(benchmark::kMicrosecond);

// What the first text lookup of the process pays: the table copied and read once per language.
void FirstLookup(benchmark::State& state) {
    eng::Settings::Instance().Reset();
    for (auto _ : state) {
        LocalizationSystem::Reset();
        benchmark::DoNotOptimize(LocalizationSystem::GetLocalisedValue("main_menu_story"));
    }
}
BENCHMARK(FirstLookup)->Unit(benchmark::kMicrosecond);

// Every later lookup: one stored-settings read and one map search.
void LaterLookup(benchmark::State& state) {
    eng::Settings::Instance().Reset();
    LocalizationSystem::Reset();
    LocalizationSystem::SetCurrentLanguageIndex(
        static_cast<int>(LocalizationSystem::Language::Korean));
    const std::string key = "controls_setup_hint";
    LocalizationSystem::GetLocalisedValue(key);
    for (auto _ : state) benchmark::DoNotOptimize(LocalizationSystem::GetLocalisedValue(key));
}
BENCHMARK(LaterLookup);

}  // namespace
