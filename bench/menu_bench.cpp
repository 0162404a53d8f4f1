// Pressing Fight: from the drawn main menu to the first drawn frame of "VsGame", offscreen at
// 1280x720. The first load (counter first_ms) also bakes the arena's and fighters' art; the
// timed loads after it are the ones a replay pays. Run it alone for a cold first load:
//   ./build/default/crate-duel-bench --benchmark_filter=VsGameFromMenu
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench_display.h"
#include "content/scenes.h"
#include "platform/input/input.h"
#include "platform/runtime.h"
#include "platform/settings.h"

namespace {
using Clock = std::chrono::steady_clock;

void BM_VsGameFromMenu(benchmark::State& state) {
    std::string home =
        (std::filesystem::temp_directory_path() / "crate-duel-bench-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    eng::Settings::Instance().Open(home);
    cd::RegisterContent();
    {
        std::unique_ptr<eng::sdl::Display> display = bench::OpenDisplay(false, 1280, 720);
        if (!display) {
            state.SkipWithError("no offscreen display");
            return;
        }
        eng::Runtime rt;
        eng::Input::InstallInto(rt);
        rt.draw = [&] { display->DrawFrame(rt); };
        auto fight = [&] {
            rt.LoadSceneNow("VsGame");
            rt.Frame(1.0f / 60);
            display->Present();
        };
        auto backToMenu = [&] {
            rt.LoadSceneNow("MainMenu");
            for (int i = 0; i < 30; ++i) rt.Frame(1.0f / 60);
        };
        backToMenu();
        const auto start = Clock::now();
        fight();
        state.counters["first_ms"] =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        for (auto _ : state) {
            state.PauseTiming();
            backToMenu();
            state.ResumeTiming();
            fight();
        }
    }
    eng::Settings::Instance().Reset();
    std::filesystem::remove_all(home);
}
BENCHMARK(BM_VsGameFromMenu)->Unit(benchmark::kMillisecond);

}  // namespace
