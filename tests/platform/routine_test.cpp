/*
 * Drives coroutine routines and delayed calls through a stepped runtime and checks the exact frame
 * or clock time at which each one continues. A routine started on the component runs at once up to
 * its first wait, and the harness's steps then move it from wait to wait. Tests observe that
 * progress through the component's log or through locals passed by reference, and through the
 * runtime's routine count, which falls to zero once routines finish or their owner is disabled or
 * destroyed.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/component.h"
#include "platform/time.h"
#include "support/harness.h"

namespace {

struct Owner : eng::Component {
    std::vector<std::string> log;

    // Each wait sits between two log entries, so the log's size tells which wait is pending: one
    // entry means game seconds, two real seconds, three the next frame.
    eng::Routine Timed() {
        log.push_back("begin");
        co_await eng::WaitSeconds{0.5f};
        log.push_back("game");
        co_await eng::WaitRealSeconds{0.5f};
        log.push_back("real");
        co_await eng::NextFrame{};
        log.push_back("frame");
    }
    eng::Routine Child() {
        log.push_back("child-begin");
        co_await eng::NextFrame{};
        log.push_back("child-end");
    }
    eng::Routine Parent() {
        co_await Child();
        log.push_back("parent-after-child");
    }
};

class Routines : public testing_support::Harness {
  protected:
    Owner& owner = scene().CreateEntity("o").AddComponent<Owner>();
};

TEST_F(Routines, RunsAtOnceToFirstWaitThenFollowsTheClocks) {
    owner.StartRoutine(owner.Timed());
    EXPECT_THAT(owner.log, testing::ElementsAre("begin"));
    StepSeconds(0.45f);
    EXPECT_EQ(owner.log.size(), 1u);
    // Together with the 0.45 s already stepped, these frames carry game time past the 0.5 s wait.
    Step(4);
    EXPECT_THAT(owner.log, testing::ElementsAre("begin", "game"));
    eng::Time::timeScale = 0;  // real seconds go on while paused
    // Read in the frame that logged "game", when the real-time wait began, so the later difference
    // measures that wait alone.
    float pausedAt = eng::Time::unscaledTime;
    ASSERT_TRUE(StepUntil([&] { return owner.log.size() == 3; }));
    EXPECT_NEAR(eng::Time::unscaledTime - pausedAt, 0.5f, 0.02f);
    EXPECT_THAT(owner.log, testing::ElementsAre("begin", "game", "real"));
    Step();
    EXPECT_THAT(owner.log, testing::ElementsAre("begin", "game", "real", "frame"));
    EXPECT_EQ(runtime().RoutineCount(), 0u);
}

TEST_F(Routines, TimeScaleZeroFreezesGameSecondsAndDelayedCalls) {
    int called = 0;
    owner.Invoke([&] { ++called; }, 0.2f);
    // Adding 10 here and 1 above shows which call ran: 10 means only the real-time one, 11 means
    // both, once each.
    owner.Invoke([&] { called += 10; }, 0.2f, /*realTime=*/true);
    eng::Time::timeScale = 0;
    StepSeconds(1.0f);
    EXPECT_EQ(called, 10);
    eng::Time::timeScale = 1;
    StepSeconds(0.25f);
    EXPECT_EQ(called, 11);
}

TEST_F(Routines, NestedRoutineRunsToItsEndFirst) {
    owner.StartRoutine(owner.Parent());
    EXPECT_THAT(owner.log, testing::ElementsAre("child-begin"));
    Step();
    EXPECT_THAT(owner.log, testing::ElementsAre("child-begin", "child-end", "parent-after-child"));
}

TEST_F(Routines, WaitNeverEndsInTheFrameItBegan) {
    bool done = false;
    // The flag is a parameter, not a capture: the temporary lambda dies with this statement, while
    // parameters live on in the coroutine's frame.
    owner.StartRoutine([](bool& flag) -> eng::Routine {
        co_await eng::WaitSeconds{0};
        flag = true;
    }(done));
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(Routines, ConditionIsPolledEachFrame) {
    bool gate = false, passed = false;
    owner.StartRoutine([](bool& g, bool& p) -> eng::Routine {
        co_await eng::WaitUntil{[&g] { return g; }};
        p = true;
    }(gate, passed));
    Step(3);
    EXPECT_FALSE(passed);
    gate = true;
    Step();
    EXPECT_TRUE(passed);
}

TEST_F(Routines, StopWithTheirOwnerOnDisableAndDestroy) {
    int ticks = 0;
    auto counter = [](int& n) -> eng::Routine {
        // It never ends by itself, so only its owner can bring the count to zero.
        for (;;) {
            ++n;
            co_await eng::NextFrame{};
        }
    };
    owner.StartRoutine(counter(ticks));
    Step(2);
    owner.SetEnabled(false);
    int atDisable = ticks;
    Step(3);
    EXPECT_EQ(ticks, atDisable);
    owner.SetEnabled(true);
    // A fresh routine gives the destruction below something live to stop.
    owner.StartRoutine(counter(ticks));
    owner.entity().Destroy();
    Step(3);
    EXPECT_EQ(runtime().RoutineCount(), 0u);
}

TEST_F(Routines, ARoutineMayStopItselfOrDisableItsOwner) {
    int after = 0;
    owner.StartRoutine([](Owner& o, int& n) -> eng::Routine {
        co_await eng::NextFrame{};
        o.SetEnabled(false);  // destroys this very routine, but only once it suspends
        ++n;
        co_await eng::NextFrame{};
        ++n;
    }(owner, after));
    Step(3);
    // The increment after disabling runs, the one after the next wait does not.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(runtime().RoutineCount(), 0u);
}

TEST_F(Routines, RefusedOnAnInactiveComponent) {
    owner.entity().SetActive(false);
    EXPECT_EQ(owner.StartRoutine(owner.Timed()), 0u);
    EXPECT_EQ(runtime().RoutineCount(), 0u);
}

}  // namespace
