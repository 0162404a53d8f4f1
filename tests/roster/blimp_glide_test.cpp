// The blimp's glide: its speed cap holds only with no jumps left and jump held, and ends on
// the release or, for a pad that sends none, once the jumps come back.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fighter.h"
#include "platform/physics/rigidbody.h"
#include "roster/fighter_blimp.h"
#include "roster_fixture.h"

namespace cd::testing {
namespace {

class BlimpGlide : public RosterArena {
  protected:
    BlimpGlide() : blimp(Spawn("Blimp", Side::left, {0, -1.9f})) { Step(5); }

    // Both jumps used, then let it fall for a while.
    void UseBothJumps() {
        for (int i = 0; i < 2; ++i) {
            InputOf(blimp).PressJump();
            Step(20);
        }
        ASSERT_EQ(blimp.jumpsRemaining, 0);
    }
    float FallSpeed() { return -BodyOf(blimp).velocity().y; }
    bool Gliding() { return blimp.GetComponent<FighterBlimp>()->isAscending; }

    Fighter& blimp;
};

TEST_F(BlimpGlide, APressWithJumpsLeftIsAPlainJump) {
    InputOf(blimp).PressJump();
    Step(2);
    EXPECT_FALSE(Gliding());
    EXPECT_GT(BodyOf(blimp).velocity().y, 2) << "the jump is not capped";
}

TEST_F(BlimpGlide, WithNoJumpsLeftHoldingJumpCapsTheFallUntilReleased) {
    UseBothJumps();
    InputOf(blimp).PressJump();  // held
    Step(40);
    EXPECT_TRUE(Gliding());
    EXPECT_NEAR(FallSpeed(), 2, 0.05f);
    InputOf(blimp).ReleaseJump();
    Step(15);
    EXPECT_FALSE(Gliding());
    EXPECT_GT(FallSpeed(), 3) << "released, it drops again";
}

TEST_F(BlimpGlide, AGlideThatIsNeverReleasedEndsOnLandingAndTheNextJumpIsFull) {
    UseBothJumps();
    InputOf(blimp).PressJump();  // a pad's press: no release ever comes
    ASSERT_TRUE(StepUntil([&] { return blimp.jumpsRemaining > 0; }, 900));
    Step();
    EXPECT_FALSE(Gliding());
    InputOf(blimp).PressJump();
    Step(2);
    EXPECT_GT(BodyOf(blimp).velocity().y, 2) << "the landing ended the glide";
}

}  // namespace
}  // namespace cd::testing
