// The whole game process started at a scene until its first frame is out (written as a PNG
// offscreen, presented on the display windowed) and quit, against the floor: a minimal SDL
// program that opens the same kind of window and does the same with one cleared frame
// (crate-duel-minimal-sdl, built beside the benchmarks). Runs alternate, after one untimed
// run of each (the disk cache, the windowed start's remembered GL answer); "per_floor" is the
// ratio of the medians. Windowed runs need DISPLAY (Xvfb counts) and are skipped without one.
//   ./build/default/crate-duel-bench --benchmark_filter=WholeStart
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "process_runs.h"

namespace {
constexpr int kRuns = 7;

bool RunProcessOk(const std::vector<std::string>& args, const std::vector<std::string>& env) {
    return bench::RunProcess(args, env).ok;
}

void BM_WholeStart(benchmark::State& state, const char* scene, bool windowed) {
    if (windowed && !std::getenv("DISPLAY")) {
        state.SkipWithError("skipped: no display (set DISPLAY, e.g. Xvfb) for a windowed start");
        return;
    }
    std::string home =
        (std::filesystem::temp_directory_path() / "crate-duel-start-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    const std::string shot = home + "/first.png";
    std::vector<std::string> game{"crate-duel", "--scene", scene, "--frames", "1"};
    std::vector<std::string> floor{"crate-duel-minimal-sdl"};
    for (auto* args : {&game, &floor}) {
        if (windowed) {
            args->insert(args->end(), {"--size", "1280x720"});
        } else {
            args->insert(args->end(), {"--screenshot", shot});
            if (args == &game) args->insert(args->end(), {"--size", "1280x720"});
        }
    }
    const std::vector<std::string> env{"CRATE_DUEL_HOME=" + home};
    std::vector<double> gameMs, floorMs, gameMib, floorMib;
    bool ok = RunProcessOk(game, env) && RunProcessOk(floor, env);
    for (auto _ : state) {
        for (int i = 0; i < kRuns && ok; ++i) {
            const bench::ProcessRun g = bench::RunProcess(game, env);
            const bench::ProcessRun f = bench::RunProcess(floor, env);
            ok = g.ok && f.ok;
            gameMs.push_back(g.wallMs), gameMib.push_back(g.peakMib);
            floorMs.push_back(f.wallMs), floorMib.push_back(f.peakMib);
        }
    }
    std::filesystem::remove_all(home);
    if (!ok) {
        state.SkipWithError("the game or the minimal SDL program failed");
        return;
    }
    const double g = bench::Median(gameMs), f = bench::Median(floorMs);
    state.counters["game_ms"] = g;
    state.counters["game_ms_min"] = *std::min_element(gameMs.begin(), gameMs.end());
    state.counters["game_ms_max"] = *std::max_element(gameMs.begin(), gameMs.end());
    state.counters["floor_ms"] = f;
    state.counters["per_floor"] = f > 0 ? g / f : 0;
    state.counters["game_peak_mib"] = bench::Median(gameMib);
    state.counters["floor_peak_mib"] = bench::Median(floorMib);
}
BENCHMARK_CAPTURE(BM_WholeStart, VsGameOffscreen, "VsGame", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeStart, MainMenuOffscreen, "MainMenu", false)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeStart, VsGameWindowed, "VsGame", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_WholeStart, MainMenuWindowed, "MainMenu", true)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
