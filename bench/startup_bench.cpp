// Start-up to the first frame of "VsGame" or of "MainMenu", split by phase in the order the
// game runs them:
// the settings store, the content registry, the display (video, window, renderer, fonts),
// the input and audio modules, the scene load (art is baked on first use) and the first
// drawn and presented frame. The figures are cold only in a fresh process, so run each alone:
//   ./build/default/crate-duel-bench --benchmark_filter=Startup/MainMenu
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
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_input.h"
#include "platform/settings.h"

namespace {
using Clock = std::chrono::steady_clock;

// Adds the milliseconds since the last mark to the named counter.
class PhaseClock {
  public:
    explicit PhaseClock(benchmark::State& state) : state_(state) {}
    void Mark(const char* phase) {
        const auto now = Clock::now();
        state_.counters[phase] = std::chrono::duration<double, std::milli>(now - last_).count();
        last_ = now;
    }

  private:
    benchmark::State& state_;
    Clock::time_point last_ = Clock::now();
};

void BM_StartupPhases(benchmark::State& state, const char* scene) {
    std::string home =
        (std::filesystem::temp_directory_path() / "crate-duel-bench-XXXXXX").string();
    if (!mkdtemp(home.data())) {
        state.SkipWithError("no temporary directory");
        return;
    }
    for (auto _ : state) {
        const auto start = Clock::now();
        PhaseClock clock(state);
        eng::Settings::Instance().Open(home);
        clock.Mark("settings_ms");
        cd::RegisterContent();
        clock.Mark("content_ms");
        std::unique_ptr<eng::sdl::Display> display = bench::OpenDisplay(false, 1280, 720);
        if (!display) {
            state.SkipWithError("no offscreen display");
            break;
        }
        clock.Mark("display_ms");
        eng::sdl::InputModule().Init();
        eng::sdl::AudioModule().Init();
        clock.Mark("modules_ms");
        {
            eng::Runtime rt;
            eng::Input::InstallInto(rt);
            rt.draw = [&] { display->DrawFrame(rt); };
            rt.LoadSceneNow(scene);
            clock.Mark("scene_ms");
            rt.Frame(1.0f / 60);
            display->Present();
            clock.Mark("first_frame_ms");
        }
        state.counters["total_ms"] =
            std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        eng::sdl::AudioModule().Shutdown();
        eng::sdl::InputModule().Shutdown();
        display.reset();
    }
    std::filesystem::remove_all(home);
}
BENCHMARK_CAPTURE(BM_StartupPhases, VsGame, "VsGame")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupPhases, MainMenu, "MainMenu")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
