// The runtime's joins for matches that record and play back: a hook before a scene is built,
// clocks restarted as a match starts, and frames paced by a replay rather than the display.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

// One routine waits on game time and the other on real time. Each records its name only once its
// wait is over, so an empty list means both are still waiting.
struct Waiter : eng::Component {
    std::vector<std::string> done;
    eng::Routine Wait() {
        co_await eng::WaitSeconds{1.0f};
        done.push_back("game");
    }
    eng::Routine WaitReal() {
        co_await eng::WaitRealSeconds{1.0f};
        done.push_back("real");
    }
};

// OnFrame uses the pointer unchecked, so a test must set it before the first frame runs. The text
// carries deltaTime, which shows the step each frame was given.
struct Counter : eng::Component {
    std::vector<std::string>* log = nullptr;
    void OnFrame() override { log->push_back("frame " + std::to_string(eng::Time::deltaTime)); }
};

class MatchJoins : public testing_support::Harness {};

TEST_F(MatchJoins, SceneBuildingIsRaisedBetweenTheOldSceneAndTheNewBuild) {
    std::vector<std::string> log;
    eng::Runtime::RegisterScene("Built", [&](eng::Scene& s) {
        // The lookup goes through the runtime's current scene while the new one is being built.
        // The bool prints as 1 when the old entity can no longer be found.
        log.push_back("build, old gone: " + std::to_string(scene().FindEntity("old") == nullptr));
        s.CreateEntity("new");
    });
    scene().CreateEntity("old");
    eng::Subscription building = runtime().sceneBuildingEvent.Subscribe(
        [&](const std::string& name) { log.push_back("building " + name); });
    eng::Subscription loaded = runtime().sceneLoadedEvent.Subscribe(
        [&](const std::string& name) { log.push_back("loaded " + name); });
    ASSERT_TRUE(runtime().LoadSceneNow("Built"));
    EXPECT_THAT(log, ElementsAre("building Built", "build, old gone: 1", "loaded Built"));
}

TEST_F(MatchJoins, RestartedClocksKeepWhatTheWaitsHaveLeft) {
    auto& w = scene().CreateEntity("w").AddComponent<Waiter>();
    // Moves the clocks well past zero before the waits begin. A wait stored as an end time of
    // about 6 and left alone by the restart would then need some 6 more seconds instead of half a
    // second.
    StepSeconds(5);
    w.StartRoutine(w.Wait());
    w.StartRoutine(w.WaitReal());
    StepSeconds(0.5f);
    runtime().RestartClocks();
    EXPECT_EQ(eng::Time::time, 0);
    EXPECT_EQ(eng::Time::unscaledTime, 0);
    EXPECT_EQ(eng::Time::fixedTime, 0);
    // 0.5 s before the restart plus 0.4 s after it makes 0.9 s, short of the 1 s wait; the 0.2 s
    // below brings it to 1.1 s. Both waits may end in the same frame, so their order is left open.
    StepSeconds(0.4f);
    EXPECT_TRUE(w.done.empty());
    StepSeconds(0.2f);
    EXPECT_THAT(w.done, testing::UnorderedElementsAre("game", "real"));
}

TEST_F(MatchJoins, APacedFramePlaysTheStepsItIsHandedThenDrawsOnce) {
    std::vector<std::string> log;
    scene().CreateEntity("c").AddComponent<Counter>().log = &log;
    Step();
    // Drops the entry of the ordinary frame above, so the record starts with the paced one.
    log.clear();
    runtime().draw = [&] { log.push_back("draw"); };
    runtime().pollInput = [&] { log.push_back("input"); };
    eng::Subscription ended = runtime().stepEndedEvent.Subscribe([&] { log.push_back("end"); });
    // Binary fractions, which floats hold exactly, so the printed text can be compared as it
    // stands.
    std::vector<float> handOut = {0.03125f, 0.0625f};
    // The runtime keeps asking until it gets a negative step. The first call carries the real
    // 0.125 s and the later ones 0, so that time is handed over once. Here the answers are
    // 0.03125, 0.0625 and -1: two steps, each with its own input poll and end event, then one
    // draw.
    runtime().pace = [&](float real) {
        log.push_back("pace " + std::to_string(real));
        if (handOut.empty()) return -1.0f;
        const float step = handOut.front();
        handOut.erase(handOut.begin());
        return step;
    };
    runtime().Frame(0.125f);
    EXPECT_THAT(log, ElementsAre("pace 0.125000", "input", "frame 0.031250", "end", "pace 0.000000",
                                 "input", "frame 0.062500", "end", "pace 0.000000", "draw"));
    // No step this frame: the devices are heard and the last picture drawn again, nothing
    // moves.
    log.clear();
    const float time = eng::Time::time;
    const long frames = eng::Time::frameCount;
    // The list is used up, so the first answer is already -1. Input is still polled once, though
    // above the closing -1 brought no further poll.
    runtime().Frame(0.125f);
    EXPECT_THAT(log, ElementsAre("pace 0.125000", "input", "draw"));
    EXPECT_EQ(eng::Time::time, time);
    EXPECT_EQ(eng::Time::frameCount, frames);
}

// A match's bodies meet a world with no past: Box2D's order of bodies and contacts follows
// whatever the world held before.
TEST_F(MatchJoins, APhysicsWorldStartsAfreshOnlyOnceItsBodiesAreGone) {
    eng::Entity& crate = scene().CreateEntity("crate");
    crate.AddComponent<eng::Rigidbody>();
    crate.AddComponent<eng::BoxCollider>();
    Step();
    eng::Physics().SetGravity({0, -3});
    // Refused while a body lives, and the count below shows that the refusal left that body in
    // place.
    EXPECT_FALSE(eng::Physics().StartAfresh());
    EXPECT_EQ(eng::Physics().BodyCount(), 1u);
    crate.Destroy();
    Step();
    ASSERT_TRUE(eng::Physics().StartAfresh());
    // Gravity is a setting rather than part of the world's past, so the value set above has to
    // survive the new world.
    EXPECT_EQ(eng::Physics().gravity().y, -3);
    eng::Entity& next = scene().CreateEntity("next");
    next.AddComponent<eng::Rigidbody>();
    next.AddComponent<eng::BoxCollider>();
    // With gravity 3, one second of falling covers about 3 / 2 = 1.5 units, clearly past the -1
    // checked for.
    StepSeconds(1);
    EXPECT_LT(next.Position().y, -1) << "bodies fall in the new world";
}

}  // namespace
