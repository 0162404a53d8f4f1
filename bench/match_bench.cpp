// A fighter-against-fighter exchange with 100 live projectiles: the whole frame (game logic,
// contact delivery and the physics step) beside raw Box2D stepping a copy of the same bodies,
// interleaved in one loop so machine noise hits both. Counters: "frame_us", "raw_step_us",
// "logic_us" (the frame less the raw step: what the game and the engine add) and the ratios.
//
// The 100 projectiles fly in rows above the fighters' reach (two jumps, spread shots), all of
// a row in one direction so none ever meets another (two projectiles that touch end each
// other, like any trigger), and are wrapped round between frames, outside the timing.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "arena/cam.h"
#include "core/fighter.h"
#include "core/fighter_stats.h"
#include "core/health.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/shooter.h"
#include "platform/log.h"
#include "platform/physics/box2d_access.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"
#include "testing/code_driven_fighter_input.h"

namespace {

constexpr int kLiveProjectiles = 100;
constexpr int kPerRow = 20;
constexpr float kFrame = 1.0f / 60;
constexpr float kDriftSpeed = 12;  // a fighter's shot speed
constexpr float kWrapX = 12;       // inside the view's half width (8 x 16 / 9)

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
                       reload.AddComponent<cd::ReloadingIndicator>().contentTr =
                           &reload.AddChild("bar");
                       auto& s = e.AddComponent<cd::Shooter>();
                       s.view = &view;
                       s.shootPosTr = &muzzle;
                       s.projectileInst = &projectile;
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
        floor.SetPosition({0, -7.5f});
        floor.AddComponent<eng::BoxCollider>().size = {16, 1};
        Spawn(cd::Side::left, {-5, -6.4f});
        Spawn(cd::Side::right, {5, -6.4f});
        ResetDrifting();
        for (int i = 0; i < 60; ++i) {
            runtime->Frame(kFrame);
            WrapDrifting();
        }
    }

    // A fighter that shoots and jumps on a steady rhythm.
    void Spawn(cd::Side side, eng::Vec2 at) {
        eng::Entity& e = runtime->scene().Instantiate(fighter, at);
        auto& in = e.AddComponent<cd::CodeDrivenFighterInput>();
        in.autoplay = true;
        in.rhythm.minShootGap = in.rhythm.maxShootGap = 0.35f;
        in.rhythm.minJumpGap = in.rhythm.maxJumpGap = 1.3f;
        in.rhythm.minJumpHold = in.rhythm.maxJumpHold = 0.15f;
        e.GetComponent<cd::Fighter>()->Init(side);
    }

    // Live shots in the sky: rows from y = 3.5 up (the fighters stand on y = -7 and reach
    // about y = 2 with two jumps and the widest spread), each row flying one way at shot speed.
    void ResetDrifting() {
        eng::Scene& s = runtime->scene();
        for (auto& h : drifting)
            if (h) h->entity().Destroy();
        drifting.clear();
        for (int i = 0; i < kLiveProjectiles; ++i) {
            int row = i / kPerRow;
            eng::Vec2 at{-kWrapX + (i % kPerRow) * (2 * kWrapX / kPerRow), 3.5f + row * 0.9f};
            eng::Entity& e = s.Instantiate(projectile, at);
            auto* p = e.GetComponent<cd::Projectile>();
            p->Init(nullptr, {row % 2 ? 1.0f : -1.0f, 0, 0}, kDriftSpeed);
            drifting.emplace_back(p);
        }
    }

    // Puts shots that reached a side back on the other side; the whole row keeps its spacing.
    void WrapDrifting() {
        for (auto& h : drifting) {
            if (!h) continue;
            eng::Entity& e = h->entity();
            eng::Vec2 p = e.Position();
            if (std::fabs(p.x) > kWrapX) e.SetPosition({p.x - std::copysign(2 * kWrapX, p.x), p.y});
        }
    }

    int LiveDrifting() const {
        int n = 0;
        for (auto& h : drifting) n += h && !h->entity().IsDestroying();
        return n;
    }
};

// Raw Box2D with a copy of every body and fixture of the duel's world, as it is now.
std::unique_ptr<b2World> CopyWorld(b2World& from) {
    auto to = std::make_unique<b2World>(from.GetGravity());
    for (b2Body* b = from.GetBodyList(); b; b = b->GetNext()) {
        b2BodyDef def;
        def.type = b->GetType();
        def.position = b->GetPosition();
        def.angle = b->GetAngle();
        def.linearVelocity = b->GetLinearVelocity();
        def.angularVelocity = b->GetAngularVelocity();
        def.gravityScale = b->GetGravityScale();
        def.fixedRotation = b->IsFixedRotation();
        def.bullet = b->IsBullet();
        def.allowSleep = b->IsSleepingAllowed();
        def.linearDamping = b->GetLinearDamping();
        def.angularDamping = b->GetAngularDamping();
        b2Body* copy = to->CreateBody(&def);
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fd;
            fd.shape = f->GetShape();
            fd.density = f->GetDensity();
            fd.friction = f->GetFriction();
            fd.restitution = f->GetRestitution();
            fd.isSensor = f->IsSensor();
            fd.filter = f->GetFilterData();
            copy->CreateFixture(&fd);
        }
    }
    return to;
}

void WrapRaw(b2World& world) {
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) {
        b2Vec2 p = b->GetPosition();
        if (b->GetType() == b2_dynamicBody && b->GetGravityScale() == 0 && std::fabs(p.x) > kWrapX)
            b->SetTransform({p.x - std::copysign(2 * kWrapX, p.x), p.y}, b->GetAngle());
    }
}

void BM_DuelFrameVersusRawStep(benchmark::State& state) {
    Duel duel;
    std::unique_ptr<b2World> raw = CopyWorld(eng::Box2DAccess::World(eng::Physics()));
    using Clock = std::chrono::steady_clock;
    double frameSeconds = 0, rawSeconds = 0;
    int fewest = duel.LiveDrifting();
    for (auto _ : state) {
        auto t0 = Clock::now();
        duel.runtime->Frame(kFrame);
        auto t1 = Clock::now();
        raw->Step(kFrame, 8, 3);
        auto t2 = Clock::now();
        double frame = std::chrono::duration<double>(t1 - t0).count();
        frameSeconds += frame;
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(frame);
        duel.WrapDrifting();
        WrapRaw(*raw);
        fewest = std::min(fewest, duel.LiveDrifting());
    }
    if (fewest < kLiveProjectiles) {
        state.SkipWithError("live projectiles were lost during the run");
        return;
    }
    double n = static_cast<double>(state.iterations());
    state.counters["frame_us"] = frameSeconds * 1e6 / n;
    state.counters["raw_step_us"] = rawSeconds * 1e6 / n;
    state.counters["logic_us"] = (frameSeconds - rawSeconds) * 1e6 / n;
    state.counters["ratio"] = rawSeconds > 0 ? frameSeconds / rawSeconds : 0;
    state.counters["logic_ratio"] = rawSeconds > 0 ? (frameSeconds - rawSeconds) / rawSeconds : 0;
    state.counters["live_shots_min"] = fewest;
    state.counters["bodies"] = static_cast<double>(eng::Physics().BodyCount());
    state.counters["raw_bodies"] = raw->GetBodyCount();
}
BENCHMARK(BM_DuelFrameVersusRawStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
