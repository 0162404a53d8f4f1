// The game in a window at its frame rate, as a player leaves it running: the share of one CPU
// the whole process takes (every thread, audio mixing included), and the frame rate it keeps.
// A match with both fighters on autopilot and the title, at 1280x720 and 2400x1080, with the
// display and renderer the game would choose (under Xvfb: SDL's software renderer) and the
// game loop's frame pacing. Needs DISPLAY (Xvfb counts); says it is skipped without one.
//   ./build/default/crate-duel-bench --benchmark_filter=WindowedCpu
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "content/scenes.h"
#include "core/scene_names.h"
#include "platform/runtime.h"
#include "platform/sdl/frame_pacer.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_display.h"
#include "vs_match.h"

namespace {
constexpr int kFps = 60;
constexpr int kFrames = 300;  // five seconds

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// The window the game would open (after an offscreen benchmark in the same run, too).
std::unique_ptr<eng::sdl::Display> Window(benchmark::State& state) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
    SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    eng::sdl::DisplayOptions o;
    o.width = static_cast<int>(state.range(0)), o.height = static_cast<int>(state.range(1));
    o.sizeGiven = true;
    o.requireScreen = true;
    auto display = std::make_unique<eng::sdl::Display>(o);
    if (display->ok()) return display;
    state.SkipWithError(("no window: " + display->error()).c_str());
    return nullptr;
}

// Paced frames of `frame` with the window's events pumped, as the game loop runs them.
void Measure(benchmark::State& state, const std::function<void()>& frame) {
    eng::sdl::AudioModule().Init();
    eng::sdl::FramePacer pacer;
    double cpu = 0, wall = 0;
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kFrames; ++i) {
            SDL_PumpEvents();
            frame();
            pacer.Wait(kFps);
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpu0;
    }
    eng::sdl::AudioModule().Shutdown();
    state.counters["cpu_share"] = wall > 0 ? cpu / wall : 0;
    state.counters["fps"] = wall > 0 ? kFrames * state.iterations() / wall : 0;
}

bool HaveDisplay(benchmark::State& state) {
    if (std::getenv("DISPLAY")) return true;
    state.SkipWithError("skipped: no display (set DISPLAY, e.g. Xvfb)");
    return false;
}

void BM_WindowedCpu_VsGame(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    bench::VsMatch m;
    if (!m.Open(Window(state))) return;
    state.SetLabel(m.display->RendererName());
    Measure(state, [&] { m.Frame(); });
}

void BM_WindowedCpu_MainMenu(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    std::unique_ptr<eng::sdl::Display> display = Window(state);
    if (!display) return;
    state.SetLabel(display->RendererName());
    cd::RegisterContent();
    eng::Runtime rt;
    rt.draw = [&] { display->DrawFrame(rt); };
    rt.LoadSceneNow(cd::scenes::kMainMenu);
    Measure(state, [&] {
        rt.Frame(1.0f / kFps);
        display->Present();
    });
}

BENCHMARK(BM_WindowedCpu_VsGame)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowedCpu_MainMenu)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
