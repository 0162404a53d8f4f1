// Could an online match roll back instead of waiting out an input delay? A rollback saves the
// whole match state every frame and restores it on a late input. This measures the part that
// can be saved at all, the Box2D world's bodies and its contacts' impulses, mid-match, and
// whether that part alone brings the world back: it steps a second of physics, restores, steps
// the same second again and reports how far the bodies end from the first run. The time is one
// save and one restore; counters: "bodies", "contacts", "drift_m", and what no save reaches:
// "entities" (whose components are plain objects with pointers and subscriptions) and
// "routines" (coroutine frames live in the match, which C++ cannot copy).
//   ./build/default/crate-duel-bench --benchmark_filter=RollbackState
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "content/match_assets.h"
#include "content/scenes.h"
#include "core/player.h"
#include "core/player_controls.h"
#include "platform/log.h"
#include "platform/physics/box2d_access.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "testing/code_driven_player_controls.h"

namespace {

struct BodyState {
    b2Body* body;
    b2Transform at;
    b2Vec2 velocity;
    float spin;
    bool awake;
};
struct ContactState {
    b2Contact* contact;
    b2Manifold manifold;
};

struct WorldState {
    std::vector<BodyState> bodies;
    std::vector<ContactState> contacts;

    void Save(b2World& w) {
        bodies.clear();
        contacts.clear();
        for (b2Body* b = w.GetBodyList(); b; b = b->GetNext())
            bodies.push_back({b, b->GetTransform(), b->GetLinearVelocity(), b->GetAngularVelocity(),
                              b->IsAwake()});
        for (b2Contact* c = w.GetContactList(); c; c = c->GetNext())
            contacts.push_back({c, *c->GetManifold()});
    }
    // Only onto the same bodies and contacts: one made or gone meanwhile cannot be put back.
    void Restore() {
        for (const BodyState& s : bodies) {
            s.body->SetTransform(s.at.p, s.at.q.GetAngle());
            s.body->SetLinearVelocity(s.velocity);
            s.body->SetAngularVelocity(s.spin);
            s.body->SetAwake(s.awake);
        }
        for (const ContactState& s : contacts) *s.contact->GetManifold() = s.manifold;
    }
};

void RollbackState(benchmark::State& state) {
    eng::Log::SetQuiet(true);
    cd::RegisterContent();
    cd::content::TheMatchSetup().mode = cd::GameMode::vs;
    eng::Random::Seed(1);
    eng::Runtime rt;
    rt.LoadSceneNow("VsGame");
    for (cd::Player* p : rt.scene().FindAll<cd::Player>()) {
        cd::IPlayerControls* person = p->Controls();
        p->UseControls(p->entity().AddComponent<cd::CodeDrivenPlayerControls>());
        if (auto* c = dynamic_cast<eng::Component*>(person)) c->Destroy();
    }
    for (int i = 0; i < 1200; ++i) rt.Frame(1.0f / 60);  // twenty seconds in
    b2World& world = eng::Box2DAccess::World(rt.physics());

    WorldState saved;
    for (auto _ : state) {
        saved.Save(world);
        saved.Restore();
        benchmark::ClobberMemory();
    }

    // A second of the world alone, twice from the same saved state.
    saved.Save(world);
    auto second = [&] {
        for (int i = 0; i < 60; ++i) world.Step(1.0f / 60, 8, 3);
        std::vector<b2Vec2> at;
        for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) at.push_back(b->GetPosition());
        return at;
    };
    const std::vector<b2Vec2> first = second();
    saved.Restore();
    const std::vector<b2Vec2> again = second();
    float drift = 0;
    for (std::size_t i = 0; i < std::min(first.size(), again.size()); ++i)
        drift = std::max(drift, (first[i] - again[i]).Length());

    state.counters["bodies"] = static_cast<double>(saved.bodies.size());
    state.counters["contacts"] = static_cast<double>(saved.contacts.size());
    state.counters["routines"] = static_cast<double>(rt.RoutineCount());
    state.counters["entities"] = static_cast<double>(rt.scene().EntityCount());
    state.counters["drift_m"] = drift;
}
BENCHMARK(RollbackState)->Unit(benchmark::kMicrosecond);

}  // namespace
