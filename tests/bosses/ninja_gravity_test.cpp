// The ninja's gravity switch: every 3 to 7 s, in the air too; after each switch it falls the
// other way, is turned upside down facing as before, and its jumps go the other way.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_ninja.h"
#include "bosses/boss_on_platform.h"
#include "platform/time.h"
#include "testing/empty_effect.h"

namespace cd::testing {
namespace {

class NinjaGravity : public BossOnPlatform<BossNinja> {
  protected:
    void SetUp() override {
        stats.jumpsAmountData.Value = 5;  // refilled once on the floor, then never again
        MakePlatform({0, -1.1f}, {6, 1});
        MakeBoss({0, 0}, [](BossNinja& ninja) { ninja.switchVfx = &EmptyEffect(); });
        Step();
        firstFrame = eng::Time::time;
        ASSERT_TRUE(StepUntil([&] { return fighter->CanJump(); }, 120));
    }
    // Only the switch moves it: no jumps or shots of its own.
    void OnlyItsSwitch() {
        brain->nextJumpTime = brain->nextShootTime = brain->nextSupershotTime = 1e9f;
        brain->minWaitJumpTime = brain->maxWaitJumpTime = brain->maxExtraWaitTime = 1e9f;
    }

    float firstFrame = 0;
};

TEST_F(NinjaGravity, SwitchesEveryThreeToSevenSecondsFromItsFirstFrame) {
    std::vector<float> switches{firstFrame};
    bool inverted = fighter->IsGravityInverted();
    for (int i = 0; i < 200 * 60; ++i) {
        Step();
        if (fighter->IsGravityInverted() != inverted) switches.push_back(eng::Time::time);
        inverted = fighter->IsGravityInverted();
    }
    ASSERT_GE(switches.size(), 29u);
    for (std::size_t i = 1; i < switches.size(); ++i) {
        EXPECT_GE(switches[i] - switches[i - 1], BossNinja::minWaitSwitchTime) << i;
        EXPECT_LE(switches[i] - switches[i - 1], BossNinja::maxWaitSwitchTime + kFrame * 1.01f)
            << i;
    }
}

TEST_F(NinjaGravity, InTheAirEachSwitchTurnsItsFallItsJumpAndItsBodyButNotItsFacing) {
    OnlyItsSwitch();
    auto& body = Body();
    const eng::Vec2 facing = fighter->entity().Right();
    struct Case {
        bool inverted;
        float down;  // the way it falls: -1 toward the floor, +1 toward the ceiling
    };
    for (const Case& c : {Case{true, 1}, Case{false, -1}, Case{true, 1}}) {
        SCOPED_TRACE(c.inverted ? "inverted" : "upright");
        brain->nextSwitchTime = eng::Time::time;
        Step();
        EXPECT_EQ(fighter->IsGravityInverted(), c.inverted);
        EXPECT_NEAR(fighter->entity().Up().y, -c.down, 1e-5f) << "upside down when inverted";
        EXPECT_NEAR(fighter->entity().Right().x, facing.x, 1e-5f) << "it keeps facing the person";
        Step(20);
        EXPECT_GT(body.velocity().y * c.down, 0) << "it falls the new way";
        input->JumpDown();
        Step();
        EXPECT_NEAR(body.velocity().y, -c.down * fighter->maxJumpVelocity, 0.5f)
            << "a jump goes away from where it falls";
        Step(20);
    }
}

}  // namespace
}  // namespace cd::testing
