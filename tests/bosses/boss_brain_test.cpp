// The boss brain and its input: commands reach the fighter only while the person's fighter
// lives, on the randomised timers, with the 1 % jump release.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bosses/boss_recorder.h"
#include "support/harness.h"

namespace cd {
namespace {

// Runs the base brain with no real fighter: the recorder raises the created and died events by
// hand, and notes what the input sends.
class BossBrain : public testing_support::Harness, protected testing::BossRecorder {
  protected:
    void SetUp() override { brain = &Attach<BossBaseBrain>(scene()); }
    // The subscriptions hold lambdas that write into this fixture, so they go before its members
    // are destroyed.
    void TearDown() override { StopRecording(); }

    // Keeps the brain's own jump timer out of the way.
    void NoJumpsOfItsOwn() {
        // The due time stops the jump already drawn, and the waits below stop later draws. Callers
        // step one frame first, so the brain's first-frame set-up is over before these values go
        // in.
        brain->nextJumpTime = 1e9f;
        brain->minWaitJumpTime = brain->maxWaitJumpTime = brain->maxExtraWaitTime = 1e9f;
    }

    BossBaseBrain* brain = nullptr;
};

TEST_F(BossBrain, PressesNothingWhileThePersonHasNoFighterButKeepsDrawingItsTimers) {
    Step();
    const float firstShotDue = brain->nextShootTime;
    // Twelve seconds outlast the longest wait, 10 s for a supershot, so each timer falls due at
    // least once.
    StepSeconds(12);
    EXPECT_TRUE(jumps.empty() && shots.empty() && supershots.empty());
    EXPECT_GT(brain->nextShootTime, firstShotDue) << "the shoot timer was redrawn";

    PersonSpawns();
    StepSeconds(12);
    EXPECT_FALSE(jumps.empty());
    EXPECT_FALSE(shots.empty());
    EXPECT_FALSE(supershots.empty());

    PersonDies();
    const size_t jumpsBefore = jumps.size(), shotsBefore = shots.size();
    StepSeconds(12);
    EXPECT_EQ(jumps.size(), jumpsBefore);
    EXPECT_EQ(shots.size(), shotsBefore);
    EXPECT_EQ(switches, 0) << "a boss never switches supershots";
}

TEST_F(BossBrain, TheRightSidesFightersDoNotMakeItReady) {
    Fighter::fighterCreatedEvent().Raise(Side::right, nullptr);
    // Longer than the longest jump wait of 3 s and shot wait of 2.5 s, so silence here means the
    // event was ignored.
    StepSeconds(5);
    EXPECT_TRUE(jumps.empty() && shots.empty());
}

TEST_F(BossBrain, CommandsAreDeadWhileTheInputIsOff) {
    PersonSpawns();
    input->TurnOff();
    StepSeconds(12);
    EXPECT_TRUE(jumps.empty() && shots.empty() && supershots.empty());
}

TEST_F(BossBrain, AHeldJumpIsLetGoWithAOnePercentChanceEachFrame) {
    Step();
    NoJumpsOfItsOwn();
    PersonSpawns();
    long heldFrames = 0;
    const int holds = 300;
    for (int i = 0; i < holds; ++i) {
        input->JumpDown();
        // Ends only when the brain lets go, which it does only while the person's fighter is in;
        // without PersonSpawns above, this would loop forever.
        while (input->IsJumpDown()) {
            Step();
            ++heldFrames;
        }
    }
    EXPECT_EQ(releases, holds);
    const double mean = static_cast<double>(heldFrames) / holds;
    // A 1 % chance per frame averages 100 frames. Over 300 holds the mean strays by about 6, so
    // the bounds leave some two and a half times that on either side.
    EXPECT_GT(mean, 85);
    EXPECT_LT(mean, 115);
}

TEST_F(BossBrain, AReleaseAfterThePersonDiedDoesNothingAndIsTriedAgainLater) {
    Step();
    NoJumpsOfItsOwn();
    PersonSpawns();
    input->JumpDown();
    PersonDies();
    StepSeconds(10);
    EXPECT_TRUE(input->IsJumpDown()) << "the release has no effect while not ready";
    EXPECT_EQ(releases, 0);
    PersonSpawns();
    EXPECT_TRUE(StepUntil([&] { return !input->IsJumpDown(); }, 3000));
    EXPECT_EQ(releases, 1);
    input->JumpDown();
    input->JumpDown();
    EXPECT_EQ(jumps.size(), 3u) << "a press while jump is held is raised again";
}

TEST_F(BossBrain, TimersKeepToTheirRanges) {
    PersonSpawns();
    StepSeconds(600);
    // Presses can come late but not early, so only the upper bounds get this allowance.
    const float frame = kFrame * 1.01f;  // a press comes on the first frame after its time
    struct Case {
        const char* what;
        std::vector<float> gaps;
        float min, max;
    };
    for (const Case& c :
         {Case{"jump", Gaps(jumps), 0.4f, 3}, Case{"shoot", Gaps(shots), 0.6f, 2.5f},
          Case{"supershot", Gaps(supershots), 4, 10}}) {
        // Even at 10 s apart, 600 s hold enough supershots to pass. Stopping here also keeps
        // min_element from being dereferenced on an empty list.
        ASSERT_GT(c.gaps.size(), 30u) << c.what;
        EXPECT_GE(*std::min_element(c.gaps.begin(), c.gaps.end()), c.min) << c.what;
        EXPECT_LE(*std::max_element(c.gaps.begin(), c.gaps.end()), c.max + frame) << c.what;
    }
    // About one jump gap in ten is a long pause, beyond the usual second.
    const auto jumpGaps = Gaps(jumps);
    // An ordinary gap of up to 1 s can stretch by a frame, so only gaps beyond that count as long
    // pauses.
    const double longShare =
        std::count_if(jumpGaps.begin(), jumpGaps.end(), [&](float g) { return g > 1 + frame; }) /
        static_cast<double>(jumpGaps.size());
    EXPECT_GT(longShare, 0.05);
    EXPECT_LT(longShare, 0.15);
}

}  // namespace
}  // namespace cd
