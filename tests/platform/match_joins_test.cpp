// The runtime's joins for matches that record and play back: a hook before a scene is built,
// clocks restarted as a match starts, and frames paced by a replay rather than the display.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/component.h"
#include "platform/time.h"
#include "support/harness.h"

namespace {

using testing::ElementsAre;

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

struct Counter : eng::Component {
    std::vector<std::string>* log = nullptr;
    void OnFrame() override { log->push_back("frame " + std::to_string(eng::Time::deltaTime)); }
};

class MatchJoins : public testing_support::Harness {};

TEST_F(MatchJoins, SceneBuildingIsRaisedBetweenTheOldSceneAndTheNewBuild) {
    std::vector<std::string> log;
    eng::Runtime::RegisterScene("Built", [&](eng::Scene& s) {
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
    StepSeconds(5);
    w.StartRoutine(w.Wait());
    w.StartRoutine(w.WaitReal());
    StepSeconds(0.5f);
    runtime().RestartClocks();
    EXPECT_EQ(eng::Time::time, 0);
    EXPECT_EQ(eng::Time::unscaledTime, 0);
    EXPECT_EQ(eng::Time::fixedTime, 0);
    StepSeconds(0.4f);
    EXPECT_TRUE(w.done.empty());
    StepSeconds(0.2f);
    EXPECT_THAT(w.done, testing::UnorderedElementsAre("game", "real"));
}

TEST_F(MatchJoins, APacedFramePlaysItsStepsDrawingOnlyTheLast) {
    std::vector<std::string> log;
    scene().CreateEntity("c").AddComponent<Counter>().log = &log;
    Step();
    log.clear();
    runtime().draw = [&] { log.push_back("draw"); };
    runtime().pollInput = [&] { log.push_back("input"); };
    eng::Subscription ended = runtime().stepEndedEvent.Subscribe([&] { log.push_back("end"); });
    std::vector<float> handOut = {0.03125f, 0.0625f};
    runtime().pace = [&](float real, std::vector<float>& steps) {
        log.push_back("pace " + std::to_string(real));
        steps = handOut;
    };
    runtime().Frame(0.125f);
    EXPECT_THAT(log, ElementsAre("pace 0.125000", "input", "frame 0.031250", "end", "input",
                                 "frame 0.062500", "draw", "end"));
    // No step this frame: the devices are heard and the last picture drawn again, nothing
    // moves.
    log.clear();
    handOut.clear();
    const float time = eng::Time::time;
    const long frames = eng::Time::frameCount;
    runtime().Frame(0.125f);
    EXPECT_THAT(log, ElementsAre("pace 0.125000", "input", "draw"));
    EXPECT_EQ(eng::Time::time, time);
    EXPECT_EQ(eng::Time::frameCount, frames);
}

}  // namespace
