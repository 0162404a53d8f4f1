// The jetpack lasts two seconds of game time; the clouds last as long as their particles.
#include "content/supershots.h"
#include "log_lines.h"
#include "platform/particles/particle_system.h"
#include "supershot_fixture.h"
#include "supershots/cloud.h"
#include "supershots/jetpack.h"
#include "supershots/many_clouds.h"

namespace cd::testing {
namespace {

// Fires the jetpack and clouds supershots in a scene and checks when each copy ends and what it
// does to the firer. Fire builds a copy from its named template, and Use then starts the effect.
// Tests step the game clock and read LiveCopies, which leaves out copies already being destroyed,
// or watch an EntityHandle turn null. Fire returns a plain reference, so it must not be followed
// once the copy has ended.
class LifetimeTest : public SupershotFixture {
  protected:
    LifetimeTest() {
        MakeCam();
        MakePlatform({0, -4}, {30, 1});  // a floor, so nobody falls out of the test
    }

    eng::Entity& Fire(const char* name, Fighter& by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed(name));
        copy.GetComponent<Supershot>()->Use(&by);
        return copy;
    }
};

// Whether the firer lives on or dies on the way, the jetpack is done at 2 s.
class JetpackTest : public LifetimeTest, public ::testing::WithParamInterface<bool> {};

TEST_P(JetpackTest, IsDoneTwoSecondsAfterFiringWithOneLogLine) {
    Fighter& user = MakeFighter(Side::left, {-3, 0});
    // The counter replaces the log's sink and matches whole lines, so it has to exist before the
    // pack can finish.
    LogLines done("supershot jetpack is done");
    Fire("JetpackSupershot", user);
    StepSeconds(1);
    // The Fighter reference is dead from here on, and nothing below touches it.
    if (GetParam()) user.entity().Destroy();
    // This reaches 1.95 s and the next step 2.05 s, so the pack has to end inside that tenth of a
    // second.
    StepSeconds(0.95f);
    EXPECT_EQ(LiveCopies().size(), 1u);
    EXPECT_EQ(done.count, 0);
    StepSeconds(0.1f);
    EXPECT_TRUE(LiveCopies().empty());
    EXPECT_EQ(done.count, 1);
}

INSTANTIATE_TEST_SUITE_P(FirerDies, JetpackTest, ::testing::Bool(),
                         [](const auto& p) { return p.param ? "Dies" : "Lives"; });

TEST_F(LifetimeTest, TheJetpackLiftsItsFirerAndHoversItUnderTheTopOfTheView) {
    Fighter& user = MakeFighter(Side::left, {-3, -3});
    StepSeconds(0.5f);
    const float standing = user.entity().Position().y;
    Fire("JetpackSupershot", user);
    // Stopping at 1.9 s reads the height while the pack still runs, before any fall could follow.
    StepSeconds(1.9f);
    EXPECT_GT(user.entity().Position().y, standing + 4);
    EXPECT_LT(user.entity().Position().y, 5) << "still in view";
}

TEST_F(LifetimeTest, AFirerKilledInFlightIsNoLongerHeldUnderTheTopOfTheView) {
    Fighter& user = MakeFighter(Side::left, {-3, -3});
    StepSeconds(0.5f);
    Fire("JetpackSupershot", user);
    StepSeconds(0.5f);
    HealthOf(user).damage(nullptr, 100, {1, 0, 0});
    // A handle, since the body may be destroyed during the wait; both that and passing height 5
    // count as flying off.
    const eng::EntityHandle body = &user.entity();
    // A dead fighter flies off as it always does; the pack would have kept it hovering.
    EXPECT_TRUE(StepUntil([&] { return !body.Get() || body->Position().y > 5; }, 90));
}

class CloudsTest : public LifetimeTest {
  protected:
    static eng::ParticleSystem& Particles(eng::Entity& copy) {
        return *copy.GetComponent<Cloud>()->manyClouds->GetComponent<eng::ParticleSystem>();
    }
};

TEST_F(CloudsTest, EachCopyEndsWithItsOwnClouds) {
    Fighter& user = MakeFighter(Side::right, {3, 0});
    eng::Entity& first = Fire("CloudsSupershot", user);
    // The gap staggers the two copies, so the first can end while the second still plays.
    StepSeconds(2);
    eng::Entity& second = Fire("CloudsSupershot", user);
    const eng::EntityHandle earlier = &first, later = &second;
    ASSERT_TRUE(StepUntil([&] { return !earlier.Get(); }, 60 * 30));
    ASSERT_NE(later.Get(), nullptr) << "the later clouds still drift";
    EXPECT_TRUE(Particles(second).IsPlaying());
    ASSERT_TRUE(StepUntil([&] { return !later.Get(); }, 60 * 30));
}

TEST_F(CloudsTest, CloudsThatNeverStopKeepTheirCopy) {
    Fighter& user = MakeFighter(Side::left, {-3, 0});
    eng::Entity& copy = Fire("CloudsSupershot", user);
    // A looping particle system never runs out, and the copy waits for its particles, so a whole
    // minute passes without ending it.
    Particles(copy).settings.loop = true;
    StepSeconds(60);
    EXPECT_EQ(LiveCopies().size(), 1u);
}

TEST_F(CloudsTest, TheBankRollsOverTheFirersOpponent) {
    for (Side side : {Side::left, Side::right}) {
        Fighter& user = MakeFighter(side, {0, 0});
        eng::Entity& copy = Fire("CloudsSupershot", user);
        Step();
        const float x = copy.GetComponent<Cloud>()->manyClouds->entity().Position().x;
        // The firer stands at x 0, so the sign alone tells the side: a left firer's bank must be
        // at positive x, a right firer's must not.
        EXPECT_EQ(x > 0, side == Side::left);
    }
}

}  // namespace
}  // namespace cd::testing
