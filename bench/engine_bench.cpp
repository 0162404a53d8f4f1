// One frame of a scene of N physics entities with components on them, beside raw Box2D
// stepping the same bodies. Both run interleaved in one loop so machine noise hits both; the
// "ratio" counter is engine time over raw time.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>

#include "platform/component.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/random.h"
#include "platform/runtime.h"
#include "platform/time.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kArena = 20;

// The kind of per-frame work a game component does: read its body, nudge it now and then.
struct Wanderer : eng::Component {
    // Used without a null check in both callbacks, so the entity needs a Rigidbody; EngineScene
    // adds one before the Wanderer.
    eng::Rigidbody* body = nullptr;
    float speedSeen = 0;
    void OnCreate() override { body = GetComponent<eng::Rigidbody>(); }
    void OnFrame() override { speedSeen = body->velocity().Length(); }
    void OnPhysicsStep() override {
        // A ball of radius 0.5 resting on the floor has its centre near y = 0.5, so this pushes
        // the bottom layer and leaves higher balls alone.
        if (entity().Position().y < 1) body->AddForce({0, 2});
    }
};

// Lays the balls out in rows of 30, 1.3 apart, which leaves 0.3 between neighbours one unit wide.
// Ball 31 is column 1 of row 1, at (-17.7, 2.8).
eng::Vec2 Spot(int i) {
    return {-kArena + 1 + (i % 30) * 1.3f, 1.5f + (i / 30) * 1.3f};
}

void EngineScene(eng::Scene& scene, int n) {
    auto wall = [&](eng::Vec2 at, eng::Vec2 size) {
        eng::Entity& e = scene.CreateEntity("wall");
        e.SetPosition(at);
        e.AddComponent<eng::BoxCollider>().size = size;
    };
    wall({0, -0.5f}, {2 * kArena, 1});
    // The side walls span y = 0 to 60. A thousand balls fill 34 rows, the highest at 1.5 + 33 *
    // 1.3 = 44.4, so they start below the wall tops.
    wall({-kArena, 30}, {1, 60});
    wall({kArena, 30}, {1, 60});
    for (int i = 0; i < n; ++i) {
        scene.Instantiate(
            [](eng::Entity& e) {
                e.AddComponent<eng::Rigidbody>().gravityScale = 10;
                e.AddComponent<eng::CircleCollider>().radius = 0.5f;
                e.AddComponent<Wanderer>();
            },
            "ball", Spot(i));
    }
}

// Repeats EngineScene's walls, radius and Spot positions with plain Box2D calls. Damping, density
// and friction are written out here but left to component defaults there, so a change on one side
// must be matched on the other or the ratio compares different work.
void RawWorld(b2World& world, int n) {
    auto wall = [&](eng::Vec2 at, eng::Vec2 size) {
        b2BodyDef def;
        def.position.Set(at.x, at.y);
        b2Body* b = world.CreateBody(&def);
        b2PolygonShape box;
        // SetAsBox takes half extents, while wall is given full sizes: the 40 by 1 floor becomes
        // 20 and 0.5.
        box.SetAsBox(size.x / 2, size.y / 2);
        b->CreateFixture(&box, 1);
    };
    wall({0, -0.5f}, {2 * kArena, 1});
    wall({-kArena, 30}, {1, 60});
    wall({kArena, 30}, {1, 60});
    for (int i = 0; i < n; ++i) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.gravityScale = 10;
        def.angularDamping = 0.05f;
        eng::Vec2 p = Spot(i);
        def.position.Set(p.x, p.y);
        b2Body* b = world.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = 0.5f;
        b2FixtureDef fd;
        fd.shape = &circle;
        fd.density = 1;
        fd.friction = 0.4f;
        b->CreateFixture(&fd);
    }
}

void FrameVersusRawBox2D(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::Runtime::RegisterScene("Bench", [n](eng::Scene& s) { EngineScene(s, n); });
    eng::Random::Seed(1);
    eng::Runtime runtime;
    runtime.LoadSceneNow("Bench");
    // Gravity of -1 times the balls' scale of 10 accelerates them downwards at 10.
    b2World raw(b2Vec2(0, -1));
    RawWorld(raw, n);
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        runtime.Frame(kStep);
        auto t1 = Clock::now();
        // The same nudge the Wanderers give, so both worlds keep the same bodies awake.
        for (b2Body* b = raw.GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody && b->GetPosition().y < 1)
                b->ApplyForceToCenter({0, 2}, true);
        // The nudges above fall between t1 and t2, so they count as raw time, as the Wanderers'
        // count inside Frame.
        raw.Step(kStep, 8, 3);
        auto t2 = Clock::now();
        double engine = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += engine;
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the engine's share is reported as the iteration's time, which UseManualTime below
        // relies on; the raw step shows up in the counters alone.
        state.SetIterationTime(engine);
    }
    state.counters["engine_us"] = benchmark::Counter(engineSeconds * 1e6 / state.iterations());
    state.counters["raw_box2d_us"] = benchmark::Counter(rawSeconds * 1e6 / state.iterations());
    state.counters["ratio"] = benchmark::Counter(rawSeconds > 0 ? engineSeconds / rawSeconds : 0);
}
BENCHMARK(FrameVersusRawBox2D)
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
