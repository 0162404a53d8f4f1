// The lava ceiling: the sheet slides down until its lower edge hangs at height 2, stays five
// seconds, then rises away; the supershot ends as it starts to rise. It burns anybody inside.
#include "supershots/lava.h"

#include <algorithm>
#include <cmath>

#include "content/supershots.h"
#include "supershot_fixture.h"
#include "supershots/lava_ceiling.h"

namespace cd::testing {
namespace {

// Drives the lava ceiling through its whole course and checks its place, its burns and its end.
// Fire uses the supershot and returns the sheet, a separate entity that outlives the copy that
// made it. Counted from firing, the sheet descends until 3 s, hangs until 8 s, when the copy ends,
// and is gone by about 9.4 s. The burn tests depend on that clock: they wait 3.5 s so the sheet
// hangs still, then move a target in and out of it.
class LavaTest : public SupershotFixture {
  protected:
    LavaTest() { MakeCam(); }  // the view's top edge at 5

    // Hides the fixture's two-argument version and adds a step. The initial health is never set
    // under 3, so a target given 1.5 counts as wounded, while one given 6 starts at its full 6.
    Fighter& Pinned(Side side, eng::Vec2 at, float health = 3) {
        Fighter& f = SupershotFixture::Pinned(side, at);
        Step();  // the fighter takes its stats' health as it starts
        HealthOf(f).health = health;
        HealthOf(f).initialHealth = std::max(health, 3.0f);
        return f;
    }

    Lava& Fire(Fighter& by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("LavaCeilingSupershot"));
        copy.GetComponent<Supershot>()->Use(&by);
        return *copy.GetComponent<LavaCeiling>()->lava.Get();
    }

    static float Height(const Lava& lava) { return lava.viewRend->Bounds().h; }
    // The entity's position is the sheet's centre: a sheet 4 high centred at 4 has its lower edge
    // at 2.
    static float LowerEdge(const Lava& lava) {
        return lava.entity().Position().y - Height(lava) / 2;
    }
};

TEST_F(LavaTest, DescendsForThreeSecondsHoldsFiveAndTheSupershotEndsAsItRises) {
    Fighter& user = Pinned(Side::left, {-4, -3});
    Lava& lava = Fire(user);
    // The sheet destroys itself at the end, so only the handle may be asked about it then, not the
    // reference.
    const eng::EntityHandle sheet = &lava.entity();
    const float h = Height(lava);
    // For a sheet 4 high this puts the centre at 12 and the lower edge at 10, well over the view's
    // top at 5.
    EXPECT_FLOAT_EQ(lava.entity().Position().y, 5 + h + 3) << "parked wholly above the view";
    StepSeconds(1.5f);
    EXPECT_GT(LowerEdge(lava), 2.5f) << "still on its way down";
    StepSeconds(1.5f);
    EXPECT_NEAR(LowerEdge(lava), 2, 0.1f) << "a frame short of its place at most";
    // This reaches 7.9 s, just inside the hold; the next 0.2 s crosses the 8 s mark where the copy
    // ends.
    StepSeconds(4.9f);
    EXPECT_NEAR(LowerEdge(lava), 2, 0.1f);
    EXPECT_EQ(LiveCopies().size(), 1u);
    StepSeconds(0.2f);
    EXPECT_TRUE(LiveCopies().empty()) << "done as it starts to withdraw";
    StepSeconds(0.7f);
    ASSERT_NE(sheet.Get(), nullptr);
    EXPECT_GT(LowerEdge(lava), 3) << "rising";
    StepSeconds(0.8f);
    EXPECT_EQ(sheet.Get(), nullptr) << "gone 1.4 s after it started up";
}

class LavaHeights : public LavaTest, public ::testing::WithParamInterface<float> {};

TEST_P(LavaHeights, TheLowerEdgeSettlesAtTheGivenHeightWhateverTheSheetsHeight) {
    eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("LavaCeilingSupershot"));
    const eng::Template& sheet = *copy.GetComponent<LavaCeiling>()->lavaInst;
    copy.Destroy();  // only its template was wanted
    Lava& lava = *scene().Instantiate(sheet, {0, 20}).GetComponent<Lava>();
    // The height must be set before Init, which works out both end positions from it. A height of
    // 4 gives 12 for the top and 4 for the bottom; 7 gives 15 and 5.5.
    lava.viewRend->size.y = GetParam();
    lava.Init({1, 2});
    EXPECT_FLOAT_EQ(lava.topPos.y, 5 + GetParam() + 3);
    EXPECT_FLOAT_EQ(lava.bottomPos.y, 2 + GetParam() / 2);
    StepSeconds(3.1f);
    EXPECT_NEAR(LowerEdge(lava), 2, 0.1f);
    // The sheet was created at x 0, so 1 can only have come from Init.
    EXPECT_FLOAT_EQ(lava.entity().Position().x, 1);
}

INSTANTIATE_TEST_SUITE_P(SheetHeight, LavaHeights, ::testing::Values(2.0f, 4.0f, 7.0f));

TEST_F(LavaTest, BurnsBothSidesAboveHeightTwoAndNobodyBelow) {
    Fighter& user = Pinned(Side::left, {-4, 3.5f});
    Fighter& enemy = Pinned(Side::right, {4, 3.5f});
    Fighter& under = Pinned(Side::right, {2, 0.5f});
    HealthOf(user).health = HealthOf(enemy).health = HealthOf(under).health = 3;
    Fire(user);
    // Longer than the sheet's whole life, so the 3 to 1 drop below is one burn of 2 for the entire
    // stay.
    StepSeconds(10);
    EXPECT_FLOAT_EQ(HealthOf(user).getHealth(), 1) << "the firer is no safer";
    EXPECT_FLOAT_EQ(HealthOf(enemy).getHealth(), 1);
    EXPECT_FLOAT_EQ(HealthOf(under).getHealth(), 3) << "below height 2 the whole time";
}

struct BurnCase {
    float health;
    float left;
};

class LavaBurns : public LavaTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(LavaBurns, OneBurnPerEntryByTheHitRule) {
    Fighter& user = Pinned(Side::left, {-4, -3});
    Fighter& target = Pinned(Side::right, {4, -3}, GetParam().health);
    Fire(user);
    StepSeconds(3.5f);
    target.entity().SetPosition({4, 3.5f});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(HealthOf(target).getHealth(), GetParam().left) << "one burn while inside";
}

// The burn is nominally 2. Health 1.5 lies between 1 and 2, so it loses 0.5 and stays at 1; health
// 1 takes the full 2 and reads 0, not -1; 2 drops to 0 and 6 to 4.
INSTANTIATE_TEST_SUITE_P(Health, LavaBurns,
                         ::testing::Values(BurnCase{1.5f, 1}, BurnCase{1, 0}, BurnCase{2, 0},
                                           BurnCase{6, 4}));

TEST_F(LavaTest, LeavingAndComingBackBurnsAgain) {
    Fighter& user = Pinned(Side::left, {-4, -3});
    Fighter& target = Pinned(Side::right, {4, -3}, 6);
    Fire(user);
    StepSeconds(3.5f);
    target.entity().SetPosition({4, 3.5f});
    StepSeconds(0.3f);
    target.entity().SetPosition({4, -3});
    // Time spent outside makes the return a new entry; two burns of 2 then take 6 down to 2.
    StepSeconds(0.3f);
    target.entity().SetPosition({4, 3.5f});
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(HealthOf(target).getHealth(), 2);
}

TEST_F(LavaTest, SomethingAtTheLavasVeryCentreIsPushedNowhereRatherThanByNaN) {
    Fighter& user = Pinned(Side::left, {-4, -3});
    Lava& lava = Fire(user);
    StepSeconds(3.2f);
    // The fixture's own version is named because it takes no step: the subscription below must be
    // in place before the first contact.
    Fighter& target = SupershotFixture::Pinned(Side::right, lava.entity().Position());
    // Starting from ones shows that the event really fired, and a NaN would fail the comparison
    // too, since it equals nothing.
    eng::Vec3 pushed{1, 1, 1};
    auto sub = HealthOf(target).damagedEvent.Subscribe([&](eng::Vec3 d, float) { pushed = d; });
    Step(2);
    EXPECT_EQ(pushed, (eng::Vec3{0, 0, 0}));
}

}  // namespace
}  // namespace cd::testing
