// The jump model, buffered and short jumps, and what platform contacts do.
#include <gmock/gmock.h>

#include "match_fixture.h"
#include "platform/physics/physics_world.h"

namespace cd::testing {
namespace {

class FighterJump : public MatchFixture {
  protected:
    // A fighter standing on a wide floor, with its first landing done.
    Fighter& Standing(eng::Vec2 at = {0, 0}) {
        MakePlatform({at.x, at.y - 1.1f}, {6, 1});
        Fighter& f = MakeFighter(Side::left, at);
        EXPECT_TRUE(StepUntil([&] { return f.CanJump(); }, 120));
        Step(10);
        return f;
    }
};

TEST_F(FighterJump, GravityAndJumpSpeedsComeFromHeightAndApexTime) {
    Fighter& f = MakeFighter(Side::left, {0, 0});
    Step();
    EXPECT_NEAR(BodyOf(f).gravityScale, 29.63f, 0.01f);
    EXPECT_NEAR(f.maxJumpVelocity, 13.33f, 0.01f);
    EXPECT_NEAR(f.minJumpVelocity, 5.44f, 0.01f);
}

TEST_F(FighterJump, FullJumpPeaksAtTheJumpHeight) {
    Fighter& f = Standing();
    float start = f.entity().Position().y;
    InputOf(f).PressJump();
    // Released in the same frame it was pressed: the release finds no upward speed.
    InputOf(f).ReleaseJump();
    Step();
    EXPECT_NEAR(BodyOf(f).velocity().y, f.maxJumpVelocity, 0.01f);
    float top = start;
    for (int i = 0; i < 60; ++i, Step()) top = std::max(top, f.entity().Position().y);
    EXPECT_NEAR(top - start, 3.0f - f.maxJumpVelocity / 120, 0.05f);
}

TEST_F(FighterJump, ReleaseWhileRisingGivesTheShortJump) {
    Fighter& f = Standing();
    float start = f.entity().Position().y;
    BodyOf(f).SetVelocity({2, 0});
    InputOf(f).PressJump();
    Step();
    InputOf(f).ReleaseJump();
    EXPECT_EQ(BodyOf(f).velocity(), (eng::Vec2{0, f.minJumpVelocity}));
    float top = start;
    for (int i = 0; i < 60; ++i, Step()) top = std::max(top, f.entity().Position().y);
    // The step integrates speed before position, which loses v * dt / 2 of the height.
    EXPECT_NEAR(top - start, 0.5f - f.minJumpVelocity / 120, 0.03f);
}

// Hanging under a ceiling, jumps go "down" with the upright heights, and the facing stays.
TEST_F(FighterJump, UnderInvertedGravityJumpsGoDownWithTheSameHeights) {
    MakePlatform({0, 1.1f}, {6, 1});
    Fighter& f = MakeFighter(Side::right, {0, 0});
    f.SetGravityInverted(true);
    EXPECT_TRUE(StepUntil([&] { return f.CanJump(); }, 120));
    Step(10);
    EXPECT_TRUE(f.IsGravityInverted());
    EXPECT_LT(BodyOf(f).gravityScale, 0);
    EXPECT_NEAR(f.entity().Right().x, -1, 1e-5f) << "a right-side fighter still faces left";
    EXPECT_NEAR(f.entity().Up().y, -1, 1e-5f);

    const float start = f.entity().Position().y;
    InputOf(f).PressJump();
    InputOf(f).ReleaseJump();
    Step();
    EXPECT_NEAR(BodyOf(f).velocity().y, -f.maxJumpVelocity, 0.01f);
    float bottom = start;
    for (int i = 0; i < 60; ++i, Step()) bottom = std::min(bottom, f.entity().Position().y);
    EXPECT_NEAR(start - bottom, 3.0f - f.maxJumpVelocity / 120, 0.05f);

    EXPECT_TRUE(StepUntil([&] { return f.CanJump(); }, 120));
    Step(10);
    InputOf(f).PressJump();
    Step();
    InputOf(f).ReleaseJump();
    EXPECT_NEAR(BodyOf(f).velocity().y, -f.minJumpVelocity, 1e-4f);

    f.SetGravityInverted(false);
    EXPECT_GT(BodyOf(f).gravityScale, 0);
    EXPECT_NEAR(f.entity().Right().x, -1, 1e-5f);
    EXPECT_NEAR(f.entity().Up().y, 1, 1e-5f);
}

TEST_F(FighterJump, ReleaseWhileFallingOrStandingDoesNothing) {
    Fighter& f = Standing();
    InputOf(f).ReleaseJump();
    EXPECT_NEAR(BodyOf(f).velocity().y, 0, 0.01f);
    BodyOf(f).SetVelocity({1, -3});
    InputOf(f).ReleaseJump();
    EXPECT_EQ(BodyOf(f).velocity(), (eng::Vec2{1, -3}));
}

TEST_F(FighterJump, JumpsRunOutInTheAirAndRefillOnLanding) {
    Fighter& f = Standing();
    int used = 0;
    auto sub = Fighter::jumpUsedEvent().Subscribe([&](Side) { ++used; });
    for (int i = 0; i < 3; ++i) {
        InputOf(f).PressJump();
        Step(12);  // past the buffer time, so a refused press is gone
    }
    sub.Reset();
    EXPECT_EQ(used, 2);
    EXPECT_EQ(f.jumpsRemaining, 0);
    EXPECT_TRUE(StepUntil([&] { return f.CanJump(); }, 300));
    EXPECT_EQ(f.jumpsRemaining, 2);
}

// Fighters dropped from the same height land on the same frame after their spawn: the first
// one marks that frame, the next two press jump 0.05 s and 0.2 s before it.
TEST_F(FighterJump, BufferedPressIsCarriedOutOnLandingWithinItsTime) {
    stats.jumpsAmountData.Value = 1;
    auto drop = [&](float x) -> Fighter& {
        MakePlatform({x, -1.1f}, {4, 1});
        return MakeFighter(Side::left, {x, 3});
    };
    Fighter& marker = drop(0);
    int landing = 0;
    while (!marker.CanJump() && landing < 200) Step(), ++landing;
    ASSERT_LT(landing, 200);
    ASSERT_GT(landing, 15);

    Fighter& early = drop(10);     // pressed 3 frames (0.05 s) before landing
    Fighter& tooEarly = drop(20);  // pressed 12 frames (0.2 s) before landing
    int jumps[2] = {};
    for (int frame = 1; frame <= landing + 5; ++frame) {
        if (frame == landing - 3) InputOf(early).PressJump();
        if (frame == landing - 12) InputOf(tooEarly).PressJump();
        float vy[2] = {BodyOf(early).velocity().y, BodyOf(tooEarly).velocity().y};
        Step();
        if (vy[0] <= 10 && BodyOf(early).velocity().y > 10) ++jumps[0];
        if (vy[1] <= 10 && BodyOf(tooEarly).velocity().y > 10) ++jumps[1];
    }
    EXPECT_EQ(jumps[0], 1);
    EXPECT_EQ(early.jumpsRemaining, 0);
    EXPECT_EQ(jumps[1], 0);
    EXPECT_EQ(tooEarly.jumpsRemaining, 1);
    EXPECT_TRUE(tooEarly.IsOnGround());
}

TEST_F(FighterJump, JumpsStatIsTruncatedAndSideContactsRefillToo) {
    stats.jumpsAmountData.Value = 2.9f;
    MakePlatform({2, 0}, {1, 8});  // a wall to the right
    Fighter& f = MakeFighter(Side::left, {0, 0});
    Step();
    f.jumpsRemaining = 0;
    BodyOf(f).SetGravityScale(0);
    BodyOf(f).SetVelocity({6, 0});
    EXPECT_TRUE(StepUntil([&] { return f.CanJump(); }, 60));
    EXPECT_EQ(f.jumpsRemaining, 2);
}

TEST_F(FighterJump, OnlyPlatformsCount) {
    MakePlatform({0, -1.1f}, {6, 1}, "Untagged");
    Fighter& f = MakeFighter(Side::left, {0, 0});
    Step(60);
    EXPECT_EQ(f.jumpsRemaining, 0);
    EXPECT_EQ(f.entity().parent(), nullptr);
}

TEST_F(FighterJump, RidesThePlatformItStandsOnAndLeavesItOnJumping) {
    SoundLog sounds;
    Fighter& f = Standing();
    ASSERT_NE(f.entity().parent(), nullptr);
    EXPECT_EQ(f.entity().parent()->tag, "Platform");
    // The first landing after a spawn plays its effects; standing still does not repeat them.
    EXPECT_EQ(sounds.Count("SFX_Land"), 1);
    InputOf(f).PressJump();
    EXPECT_TRUE(StepUntil([&] { return !f.IsOnGround(); }, 30));
    EXPECT_EQ(f.entity().parent(), nullptr);
    EXPECT_EQ(sounds.Count("SFX_Jump"), 1);
    EXPECT_TRUE(StepUntil([&] { return f.IsOnGround(); }, 200));
    EXPECT_EQ(sounds.Count("SFX_Land"), 2);
}

}  // namespace
}  // namespace cd::testing
