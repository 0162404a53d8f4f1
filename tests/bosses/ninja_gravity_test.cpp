// The ninja's gravity switch: every 3 to 7 s, in the air too; after each switch it falls the
// other way, is turned upside down facing as before, and its jumps go the other way.
#include <gtest/gtest.h>

#include <vector>

#include "bosses/boss_fighter_input.h"
#include "bosses/boss_ninja.h"
#include "core/match_fixture.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

class NinjaGravity : public MatchFixture {
  protected:
    // The ninja as a story spawns it: its input and brain, then Init on the right side.
    Fighter& MakeNinja(eng::Vec2 at) {
        eng::Entity& e = scene().Instantiate(fighterTemplate, at);
        input = &e.AddComponent<BossFighterInput>();
        ninja = &e.AddComponent<BossNinja>();
        auto& f = *e.GetComponent<Fighter>();
        f.Init(Side::right);
        return f;
    }
    // Only the switch moves it: no jumps or shots of its own.
    void OnlyItsSwitch() {
        ninja->nextJumpTime = ninja->nextShootTime = ninja->nextSupershotTime = 1e9f;
        ninja->minWaitJumpTime = ninja->maxWaitJumpTime = ninja->maxExtraWaitTime = 1e9f;
    }
    void SwitchNow() {
        ninja->nextSwitchTime = eng::Time::time;
        Step();
    }

    BossFighterInput* input = nullptr;
    BossNinja* ninja = nullptr;
};

TEST_F(NinjaGravity, SwitchesEveryThreeToSevenSecondsFromItsFirstFrame) {
    for (int seed = 0; seed < 10; ++seed) {
        eng::Random::Seed(seed);
        Fighter& f = MakeNinja({0, 0});
        Step();  // the first frame
        const float firstFrame = eng::Time::time;
        std::vector<float> switches;
        bool inverted = f.IsGravityInverted();
        for (int i = 0; i < 60 * 60; ++i) {
            Step();
            if (f.IsGravityInverted() != inverted) switches.push_back(eng::Time::time);
            inverted = f.IsGravityInverted();
        }
        ASSERT_GE(switches.size(), 8u) << "seed " << seed;
        float last = firstFrame;
        for (float t : switches) {
            EXPECT_GE(t - last, BossNinja::minWaitSwitchTime) << "seed " << seed;
            EXPECT_LE(t - last, BossNinja::maxWaitSwitchTime + kFrame * 1.01f) << "seed " << seed;
            last = t;
        }
        f.entity().Destroy();
        Step();
    }
}

TEST_F(NinjaGravity, InTheAirEachSwitchTurnsItsFallItsJumpAndItsBodyButNotItsFacing) {
    stats.jumpsAmountData.Value = 5;  // refilled once on the floor, then never again
    MakePlatform({0, -1.1f}, {6, 1});
    Fighter& f = MakeNinja({0, 0});
    ASSERT_TRUE(StepUntil([&] { return f.CanJump(); }, 120));
    Fighter::fighterCreatedEvent.Raise(Side::left, nullptr);  // the person is there
    OnlyItsSwitch();
    auto& body = BodyOf(f);
    const eng::Vec2 facing = f.entity().Right();
    struct Case {
        bool inverted;
        float down;  // the way it falls: -1 toward the floor, +1 toward the ceiling
    };
    for (const Case& c : {Case{true, 1}, Case{false, -1}, Case{true, 1}}) {
        SCOPED_TRACE(c.inverted ? "inverted" : "upright");
        SwitchNow();
        EXPECT_EQ(f.IsGravityInverted(), c.inverted);
        EXPECT_NEAR(f.entity().Up().y, -c.down, 1e-5f) << "upside down when inverted";
        EXPECT_NEAR(f.entity().Right().x, facing.x, 1e-5f) << "it keeps facing the person";
        Step(20);
        EXPECT_GT(body.velocity().y * c.down, 0) << "it falls the new way";
        input->JumpDown();
        Step();
        EXPECT_NEAR(body.velocity().y, -c.down * f.maxJumpVelocity, 0.5f) << "a jump goes away";
        Step(20);
    }
}

}  // namespace
}  // namespace cd::testing
