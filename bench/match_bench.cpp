// A fighter-against-fighter exchange with 100 live projectiles: the whole frame (game logic,
// contact delivery and the physics step) against the physics step alone on the same bodies.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "arena/cam.h"
#include "content/scripted_fighter_input.h"
#include "core/fighter.h"
#include "core/fighter_stats.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/shooter.h"
#include "platform/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace {

constexpr int kLiveProjectiles = 100;
constexpr float kFrame = 1.0f / 60;

struct Duel {
    cd::FighterStats stats;
    eng::Template projectile, fighter;
    std::unique_ptr<eng::Runtime> runtime;
    std::vector<eng::Handle<cd::Projectile>> drifting;

    Duel() {
        eng::Log::SetQuiet(true);
        stats.name = "BenchFighter";
        stats.jumpsAmountData.Value = 2;
        stats.reloadDurationData.Value = 0.3f;
        stats.accuracyData.Value = 0.1f;
        stats.maxHealthData.Value = 1e9f;  // nobody dies: the exchange goes on
        stats.bulletSpeedData.Value = 12;
        stats.maxJumpHeightData.Value = 3;
        stats.cratesAmountData.Value = 3;
        projectile = {"Projectile", [](eng::Entity& e) {
                          e.AddComponent<eng::Rigidbody>().gravityScale = 0;
                          auto& c = e.AddComponent<eng::CircleCollider>();
                          c.radius = 0.15f;
                          c.isTrigger = true;
                          e.AddComponent<cd::Projectile>();
                      }};
        fighter = {"Fighter", [this](eng::Entity& e) {
                       auto& rb = e.AddComponent<eng::Rigidbody>();
                       rb.freezeRotation = true;
                       e.AddComponent<eng::BoxCollider>().size = {0.8f, 1.2f};
                       e.AddComponent<cd::Health>();
                       eng::Entity& view = e.AddChild("view");
                       eng::Entity& muzzle = view.AddChild("muzzle");
                       muzzle.localPosition = {0.7f, 0.1f};
                       eng::Entity& reload = e.AddChild("reload");
                       reload.AddComponent<cd::ReloadingIndicator>().contentTr = &reload.AddChild("bar");
                       auto& s = e.AddComponent<cd::Shooter>();
                       s.view = &view;
                       s.shootPosTr = &muzzle;
                       s.projectileInst = &projectile;
                       auto& in = e.AddComponent<cd::ScriptedFighterInput>();
                       in.shootEvery = 0.35f;
                       in.jumpEvery = 1.3f;
                       auto& f = e.AddComponent<cd::Fighter>();
                       f.view = &view;
                       f.stats = &stats;
                   }};
        eng::Time::Reset();
        eng::Random::Seed(7);
        runtime = std::make_unique<eng::Runtime>();
        eng::Runtime::RegisterScene("BenchDuel", [](eng::Scene&) {});
        runtime->LoadSceneNow("BenchDuel");
        eng::Scene& s = runtime->scene();
        s.CreateEntity("Camera").AddComponent<cd::Cam>().orthographicSize = 8;
        eng::Entity& floor = s.CreateEntity("Floor");
        floor.tag = "Platform";
        floor.SetPosition({0, -3});
        floor.AddComponent<eng::BoxCollider>().size = {16, 1};
        s.Instantiate(fighter, {-5, -2}).GetComponent<cd::Fighter>()->Init(cd::Side::left);
        s.Instantiate(fighter, {5, -2}).GetComponent<cd::Fighter>()->Init(cd::Side::right);
        ResetDrifting();
        for (int i = 0; i < 60; ++i) runtime->Frame(kFrame);

    }

    // Slow shots in the empty sky, so there are always 100 live projectiles besides the
    // exchange; put back before they can leave the view.
    void ResetDrifting() {
        eng::Scene& s = runtime->scene();
        for (auto& h : drifting)
            if (h) h->entity().Destroy();
        drifting.clear();
        for (int i = 0; i < kLiveProjectiles; ++i) {
            eng::Vec2 at{-9.5f + (i % 20) * 1.0f, 2.0f + (i / 20) * 1.0f};
            eng::Entity& e = s.Instantiate(projectile, at);
            auto* p = e.GetComponent<cd::Projectile>();
            p->Init(nullptr, {i % 2 ? 1.0f : -1.0f, 0, 0}, 0.05f);
            drifting.emplace_back(p);
        }
    }
};

void BM_DuelFrame(benchmark::State& state) {
    Duel duel;
    int frames = 0;
    for (auto _ : state) {
        duel.runtime->Frame(kFrame);
        if (++frames % 1200 == 0) {
            state.PauseTiming();
            duel.ResetDrifting();
            state.ResumeTiming();
        }
    }
    state.counters["bodies"] = static_cast<double>(eng::Physics().BodyCount());
}
BENCHMARK(BM_DuelFrame);

void BM_DuelPhysicsStepOnly(benchmark::State& state) {
    Duel duel;
    for (auto _ : state) {
        eng::Physics().Step(kFrame);
    }
    state.counters["bodies"] = static_cast<double>(eng::Physics().BodyCount());
}
BENCHMARK(BM_DuelPhysicsStepOnly);

}  // namespace
