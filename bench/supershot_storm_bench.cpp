// The heaviest supershot moment of a "VsGame" frame: both sides' bullet hell at once, both
// sides' fire crates streaking down, and the thrown crates in the air, drawn on the software
// renderer at 1280x720 and presented. Each side fires again as soon as its last one is over.
//   ./build/default/crate-duel-bench --benchmark_filter=SupershotStorm
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_display.h"
#include "content/match_assets.h"
#include "content/scenes.h"
#include "content/supershots.h"
#include "core/crate.h"
#include "core/fighter.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "supershots/bullet_hell_shooter.h"
#include "supershots/single_fire_crate.h"
#include "supershots/supershot.h"
#include "testing/code_driven_fighter_input.h"
#include "testing/code_driven_player_controls.h"
#include "vs_match.h"

namespace {
constexpr const char* kStorm[] = {"BulletHellSupershot", "FireCratesSupershot"};

struct StormMatch : bench::VsMatch {
    bool Open(int width, int height) {
        return VsMatch::Open(bench::OpenDisplay(false, width, height));
    }

    // Whether a copy of `name` fired by the side is still running.
    bool Running(cd::Side side, const std::string& name) {
        for (cd::Supershot* s : rt->scene().FindAll<cd::Supershot>())
            if (s->entity().name == name && s->fighter && s->fighter->MySide() == side &&
                !s->entity().IsDestroying())
                return true;
        return false;
    }

    // Each side's fighter fires the storm's kinds through its own slot, as a person would.
    void KeepTheStormUp() {
        for (cd::Player* p : rt->scene().FindAll<cd::Player>()) {
            cd::Fighter* f = p->currentFighter.Get();
            if (!f) continue;
            auto* input = f->GetComponent<cd::CodeDrivenFighterInput>();
            if (!input) continue;
            for (const char* kind : kStorm) {
                if (Running(p->side, kind)) continue;
                cd::content::Slots(p->side).current.value = cd::content::SupershotNamed(kind);
                input->UseSupershot();
            }
        }
    }

    void BeforeFrame() override { KeepTheStormUp(); }
};

void BM_SupershotStorm_Software(benchmark::State& state) {
    StormMatch m;
    if (!m.Open(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)))) {
        state.SkipWithError("no offscreen display");
        return;
    }
    state.SetLabel(m.display->RendererName());
    double turrets = 0, fireCrates = 0, crates = 0;
    for (auto _ : state) {
        m.Frame();
        state.PauseTiming();
        eng::Scene& s = m.rt->scene();
        turrets += static_cast<double>(s.FindAll<cd::BulletHellShooter>().size());
        fireCrates += static_cast<double>(s.FindAll<cd::SingleFireCrate>().size());
        crates += static_cast<double>(s.FindAll<cd::Crate>().size());
        state.ResumeTiming();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["turrets"] = turrets / n;
    state.counters["fire_crates"] = fireCrates / n;
    state.counters["crates"] = crates / n;
    state.counters["entities"] = static_cast<double>(m.rt->scene().EntityCount());
}

BENCHMARK(BM_SupershotStorm_Software)
    ->Args({1280, 720})
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

}  // namespace
