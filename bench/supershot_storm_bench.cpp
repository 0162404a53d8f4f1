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

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 600;  // both fighters in, the first crates thrown
constexpr const char* kStorm[] = {"BulletHellSupershot", "FireCratesSupershot"};

struct StormMatch {
    std::unique_ptr<eng::sdl::Display> display;
    std::unique_ptr<eng::Runtime> rt;

    bool Open(int width, int height) {
        display = bench::OpenDisplay(false, width, height);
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

    void Frame() {
        KeepTheStormUp();
        rt->Frame(kFrame);
        display->Present();
    }

    ~StormMatch() {
        rt.reset();
        display.reset();
    }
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
