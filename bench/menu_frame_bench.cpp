// A real title frame as a player sees it: the sky and hills backdrop, the logo, the title and
// the mode buttons, drawn by the game's display and presented, at 1280x720 and 2400x1080 on
// the software renderer. "per_floor" is the frame against one opaque full-window copy
// measured in the same run.
//   ./build/default/crate-duel-bench --benchmark_filter=MenuFrame
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_display.h"
#include "content/scenes.h"
#include "core/scene_names.h"
#include "platform/runtime.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 60;  // the screen's entrance over

void BM_MenuFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    std::unique_ptr<eng::sdl::Display> display = bench::OpenDisplay(false, width, height);
    if (!display) {
        state.SkipWithError("no offscreen display");
        return;
    }
    cd::RegisterContent();
    {
        eng::Runtime rt;
        rt.draw = [&] { display->DrawFrame(rt); };
        rt.LoadSceneNow(cd::scenes::kMainMenu);
        auto frame = [&] {
            rt.Frame(kFrame);
            display->Present();
        };
        for (int i = 0; i < kWarmUpFrames; ++i) frame();
        bench::FrameClock clock;
        for (auto _ : state) clock.Time(frame);
        clock.Report(state, *display);
    }
}
BENCHMARK(BM_MenuFrame)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
