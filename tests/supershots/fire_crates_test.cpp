// The fire crates: thrown from the top of the view above the firer towards the mirrored point
// at height 0, gone once past the point 10 units beyond it, burning by the hit rule on the way.
#include "supershots/fire_crates.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/supershots.h"
#include "supershot_fixture.h"
#include "supershots/single_fire_crate.h"

namespace cd::testing {
namespace {

class FireCratesTest : public SupershotFixture {
  protected:
    FireCratesTest() : cam(MakeCam()) {}

    FireCrates& Fire(Fighter& by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("FireCratesSupershot"));
        copy.GetComponent<Supershot>()->Use(&by);
        return *copy.GetComponent<FireCrates>();
    }

    std::vector<SingleFireCrate*> Crates() {
        std::vector<SingleFireCrate*> out;
        for (SingleFireCrate* crate : scene().FindAll<SingleFireCrate>())
            if (!crate->entity().IsDestroying()) out.push_back(crate);
        return out;
    }

    Cam& cam;
};

TEST_F(FireCratesTest, ThreeCratesFlyFromAboveTheFirerToTheMirroredPointAndVanishPastIt) {
    Fighter& user = Pinned(Side::left, {-6, -2});
    const eng::Vec2 start{-6, 5}, aim{6, 0};
    const eng::Vec2 dir = (aim - start).Normalized();
    const eng::Vec2 end = aim + dir * 10;
    Fire(user);
    std::vector<float> thrownAt;
    std::vector<std::pair<eng::Handle<SingleFireCrate>, eng::Vec2>> flying;  // with where last seen
    std::vector<eng::Vec2> vanishedAt;
    for (int frame = 0; frame < 400; ++frame) {
        for (SingleFireCrate* crate : Crates()) {
            if (std::any_of(flying.begin(), flying.end(),
                            [&](const auto& f) { return f.first.Get() == crate; }))
                continue;
            flying.emplace_back(crate, crate->entity().Position());
            thrownAt.push_back(frame * kFrame);
            EXPECT_LE(eng::Vec2::Distance(crate->entity().Position(), start), 0.5f + 1e-4f);
            EXPECT_NEAR(crate->targetPos.x, end.x, 1e-4f);
            EXPECT_NEAR(crate->targetPos.y, end.y, 1e-4f);
        }
        for (auto& [crate, at] : flying)
            if (crate.Get()) at = crate->entity().Position();
        Step();
        for (auto& [crate, at] : flying)
            if (crate.Get() == nullptr && at != eng::Vec2{})
                vanishedAt.push_back(std::exchange(at, {}));
    }
    ASSERT_EQ(thrownAt.size(), 3u);
    EXPECT_NEAR(thrownAt[0], 0, 1e-4f);
    // Each wait may end a frame late: it never ends in the frame it began.
    EXPECT_NEAR(thrownAt[1], 0.34f, kFrame * 1.5f);
    EXPECT_NEAR(thrownAt[2], 0.68f, kFrame * 2.5f);
    ASSERT_EQ(vanishedAt.size(), 3u);
    // Each went a frame's flight past the far point at most, off its line by its scatter.
    for (eng::Vec2 at : vanishedAt) EXPECT_LT(eng::Vec2::Distance(at, end), 0.5f + 7 * kFrame);
    EXPECT_TRUE(Crates().empty()) << "all gone past the far point";
}

TEST_F(FireCratesTest, EveryCrateFliesAtSevenAlongTheSameLineAndTheSupershotEndsAfterTheLast) {
    Fighter& user = Pinned(Side::right, {5, 0});
    Fire(user);
    Step();
    ASSERT_EQ(Crates().size(), 1u);
    const eng::Vec2 v = Crates()[0]->rbody->velocity();
    EXPECT_NEAR(v.Length(), 7, 1e-3f);
    const eng::Vec2 expected = (eng::Vec2{-5, 0} - eng::Vec2{5, 5}).Normalized();
    EXPECT_NEAR(v.x / 7, expected.x, 1e-4f);
    EXPECT_NEAR(v.y / 7, expected.y, 1e-4f);
    StepSeconds(0.95f);
    EXPECT_EQ(LiveCopies().size(), 1u);
    StepSeconds(0.1f);
    EXPECT_TRUE(LiveCopies().empty()) << "done 0.34 s after the third crate, at 1.02 s";
    EXPECT_FALSE(Crates().empty()) << "the crates fly on";
}

TEST_F(FireCratesTest, AFirerOnTheCentreLineThrowsStraightDown) {
    Fighter& user = Pinned(Side::left, {0, -3});
    Fire(user);
    Step();
    const eng::Vec2 v = Crates().at(0)->rbody->velocity();
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, -7, 1e-3f);
}

TEST_F(FireCratesTest, ACrateWithNowhereToFlyGoesAtOnceInsteadOfHangingInTheAir) {
    // The view's top at height 0 and the firer on the centre line: the aim point is the start.
    cam.entity().SetPosition({0, -5});
    Step();
    Fighter& user = Pinned(Side::left, {0, -3});
    Fire(user);
    Step();
    for (SingleFireCrate* crate : scene().FindAll<SingleFireCrate>()) {
        EXPECT_FALSE(std::isnan(crate->rbody->velocity().x));
        EXPECT_FALSE(std::isnan(crate->entity().Rotation()));
    }
    Step();
    EXPECT_TRUE(Crates().empty());
}

struct BurnCase {
    float health;
    float left;  // after one crate
};

class FireCrateBurns : public FireCratesTest, public ::testing::WithParamInterface<BurnCase> {};

TEST_P(FireCrateBurns, ACrateHitsWhatItPassesOnceByTheHitRuleAndFliesOn) {
    Fighter& user = Pinned(Side::left, {-6, -3});
    Fire(user).cratesAmount = 1;
    // The firer steps into its own crate's path, halfway along: it is burnt like anyone.
    user.entity().SetPosition({0, 2.5f});
    HealthOf(user).health = GetParam().health;
    HealthOf(user).initialHealth = std::max(GetParam().health, 3.0f);
    std::vector<eng::Entity*> damagers;
    auto sub = HealthOf(user).diedEvent.Subscribe([&](eng::Entity* d) { damagers.push_back(d); });
    StepSeconds(2);
    EXPECT_FLOAT_EQ(HealthOf(user).getHealth(), GetParam().left);
    if (GetParam().left <= 0) {
        EXPECT_EQ(damagers, std::vector<eng::Entity*>{nullptr});
    }
}

INSTANTIATE_TEST_SUITE_P(Health, FireCrateBurns,
                         ::testing::Values(BurnCase{1.5f, 1}, BurnCase{1, 0}, BurnCase{2, 0},
                                           BurnCase{3, 1}, BurnCase{5, 3}));

}  // namespace
}  // namespace cd::testing
