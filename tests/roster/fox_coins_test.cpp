// The fox doubles the coins of coins crates while it is in the arena, through the match's
// shared multiplier, and puts it back when it goes.
#include <gtest/gtest.h>

#include "content/match_assets.h"
#include "core/fighter.h"
#include "platform/entity.h"
#include "roster_fixture.h"

namespace cd::testing {
namespace {

class FoxCoins : public RosterArena {
  protected:
    float Multiplier() { return content::CoinsMultiplier().value; }
    void Remove(Fighter& f) {
        f.entity().Destroy();
        Step();
    }
};

TEST_F(FoxCoins, DoublesFromItsFirstFrameAndRestoresWhenItGoesDeathIncluded) {
    Spawn("CrateKid", Side::right, {3, -1.9f});
    Step();
    EXPECT_EQ(Multiplier(), 1) << "another fighter changes nothing";
    Fighter& fox = Spawn("Fox", Side::left, {-3, -1.9f});
    Step();
    EXPECT_EQ(Multiplier(), 2);
    HealthOf(fox).damage(nullptr, 100, {1, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return Multiplier() == 1; }, 600))
        << "the dead fox flew off and its entity went";
    Spawn("Fox", Side::left, {-3, -1.9f});
    Step();
    EXPECT_EQ(Multiplier(), 2) << "the next life doubles again";
}

TEST_F(FoxCoins, WithTwoFoxesTheLastToGoRestores) {
    Fighter& a = Spawn("Fox", Side::left, {-3, -1.9f});
    Fighter& b = Spawn("Fox", Side::right, {3, -1.9f});
    Step();
    Remove(a);
    EXPECT_EQ(Multiplier(), 2) << "one fox is still in the arena";
    Remove(b);
    EXPECT_EQ(Multiplier(), 1);
}

}  // namespace
}  // namespace cd::testing
