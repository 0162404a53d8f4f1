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
#include "content/match_assets.h"
#include "content/scenes.h"
#include "content/supershots.h"
#include "core/coins_crate.h"
#include "core/crate.h"
#include "core/fighter.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/sdl/sdl_display.h"
#include "supershots/balloon_bomb.h"
#include "testing/code_driven_fighter_input.h"
#include "testing/code_driven_player_controls.h"

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 600;  // both fighters in, the first crates broken

struct VsMatch {
    std::unique_ptr<eng::sdl::Display> display;
    std::unique_ptr<eng::Runtime> rt;

    bool Open(bool accelerated, int width, int height) {
        display = bench::OpenDisplay(accelerated, width, height);
        if (!display) return false;
        cd::RegisterContent();
        cd::content::TheMatchSetup().mode = cd::GameMode::vs;
        eng::Random::Seed(1);
        rt = std::make_unique<eng::Runtime>();
        rt->draw = [this] { display->DrawFrame(*rt); };
        rt->LoadSceneNow("VsGame");
        for (cd::Player* p : rt->scene().FindAll<cd::Player>()) {
            cd::IPlayerControls* person = p->Controls();
            p->UseControls(p->entity().AddComponent<cd::CodeDrivenPlayerControls>());
            if (auto* c = dynamic_cast<eng::Component*>(person)) c->Destroy();
        }
        for (int i = 0; i < kWarmUpFrames; ++i) Frame();
        return true;
    }

    // The left fighter lets a balloon go whenever none is up.
    void KeepABalloonUp() {
        eng::Scene& s = rt->scene();
        if (s.FindFirst<cd::BalloonBomb>()) return;
        for (cd::Player* p : s.FindAll<cd::Player>()) {
            if (p->side != cd::Side::left || !p->currentFighter) continue;
            auto* input = p->currentFighter->GetComponent<cd::CodeDrivenFighterInput>();
            if (!input) continue;
            cd::content::Slots(cd::Side::left).current.value =
                cd::content::SupershotNamed("BalloonSupershot");
            input->UseSupershot();
        }
    }

    void Frame() {
        KeepABalloonUp();
        rt->Frame(kFrame);
        display->Present();
    }

    ~VsMatch() {
        rt.reset();
        display.reset();
    }
};

double PeakRssMib() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;
}

void VsFrame(benchmark::State& state, bool accelerated) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    VsMatch m;
    if (!m.Open(accelerated, width, height)) {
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
