// The cost of one analytics report on the game's thread, which must never hold up a frame:
// the report is only pushed for the worker, whatever the worker is doing with the disk.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "core/privacy_manager.h"
#include "platform/settings.h"
#include "services/analytics/game_analytics.h"

namespace {

namespace fs = std::filesystem;

// A report shaped like the game's largest, game start.
const cd::AnalyticsParams kParams{{"mode", std::string("story")},
                                  {"left_char", std::string("CrateKid")},
                                  {"right_char", std::string("BossKid")},
                                  {"story_boss", std::string("Kid")}};

void AnalyticsReport(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "crate-duel-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return state.SkipWithError("no temp directory");
    eng::Settings::Instance().Reset();
    cd::PrivacyManager::AcceptPolicy();
    {
        cd::AnalyticsOptions options;
        options.home = pattern;
        cd::GameAnalytics service(options);
        for (auto _ : state) service.Standard(cd::StandardEvent::GameStart, kParams);
    }  // the worker's catching up, after the loop, is not the game's cost
    eng::Settings::Instance().Reset();
    fs::remove_all(pattern);
}
BENCHMARK(AnalyticsReport);

// The floor: copying the report's parameters, which any hand-over to a worker must do.
void AnalyticsReportFloor(benchmark::State& state) {
    for (auto _ : state) {
        cd::AnalyticsParams copy = kParams;
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(AnalyticsReportFloor);

}  // namespace
