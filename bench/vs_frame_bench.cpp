// A real "VsGame" frame as a player sees it: both fighters on autopilot, crates and coins in
// the air, a balloon bomb up whenever there is none, and the HUD, drawn by the game's display
// and presented. 1280x720 and 2400x1080, on the software renderer (offscreen) and on the
// accelerated one when DISPLAY is set (Mesa's OpenGL under Xvfb counts). "per_floor" is the
// frame against one opaque full-window copy measured in the same run. Run one at a time for
// the memory figure: "peak_rss_mib" is the process's peak so far.
//   ./build/default/crate-duel-bench --benchmark_filter=VsFrame
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "bench_display.h"
#include "core/coins_crate.h"
#include "core/crate.h"
#include "vs_match.h"

namespace {

double PeakRssMib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void VsFrame(benchmark::State& state, bool accelerated) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    bench::VsMatch m;
    if (!m.Open(bench::OpenDisplay(accelerated, width, height))) {
        state.SkipWithError(accelerated ? "no accelerated renderer (set DISPLAY, e.g. Xvfb)"
                                        : "no offscreen display");
        return;
    }
    state.SetLabel(m.display->RendererName());
    double withBalloon = 0, crates = 0, coins = 0;
    bench::FrameClock clock;
    for (auto _ : state) {
        clock.Time([&] { m.Frame(); });
        state.PauseTiming();
        eng::Scene& s = m.rt->scene();
        withBalloon += s.FindFirst<cd::BalloonBomb>() != nullptr;
        crates += static_cast<double>(s.FindAll<cd::Crate>().size());
        coins += static_cast<double>(s.FindAll<cd::CoinsCrate>().size());
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["balloon_share"] = withBalloon / n;
    state.counters["crates"] = crates / n;
    state.counters["coin_crates"] = coins / n;
    state.counters["entities"] = static_cast<double>(m.rt->scene().EntityCount());
    state.counters["peak_rss_mib"] = PeakRssMib();
    clock.Report(state, *m.display);
}

void BM_VsFrame_Software(benchmark::State& s) {
    VsFrame(s, false);
}
void BM_VsFrame_Accelerated(benchmark::State& s) {
    VsFrame(s, true);
}
BENCHMARK(BM_VsFrame_Software)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VsFrame_Accelerated)
    ->Args({1280, 720})
    ->Args({2400, 1080})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
