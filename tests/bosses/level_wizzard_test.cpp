// The wizard's arena: its two circling platforms run through stage 3 only, and the stage-5
// platforms show for stage 5 only, letting go of the fighters on them first.
#include "bosses/level_wizzard.h"

#include <gtest/gtest.h>

#include "arena/circle_platform_mover.h"
#include "bosses/boss_wizzard.h"
#include "bosses/boss_wizzard_gravity_listener.h"
#include "bosses/level_wizzard_st5_platform.h"
#include "core/match_fixture.h"

namespace cd {
namespace {

// Builds a small arena with two circling platforms and two fixed top platforms, then drives it by
// raising numbered stage start and finish events. The constructor wires the same platforms into
// the level components and takes one step, so each test begins with the arena already running. The
// tests then read the platforms back through movers and tops, where index 0 is the left one at x =
// -3 and index 1 the right one at x = 3.
class WizzardArena : public testing::MatchFixture {
  protected:
    WizzardArena() {
        scene().Instantiate(
            [this](eng::Entity& root) {
                auto& level = root.AddComponent<LevelWizzard>();
                auto& st5 = root.AddComponent<LevelWizzardSt5Platform>();
                for (float x : {-3.0f, 3.0f}) {
                    eng::Entity& p = root.AddChild("Circling");
                    p.tag = "Platform";
                    p.localPosition = {x, 0};
                    p.AddComponent<eng::Rigidbody>().bodyType = eng::BodyType::Kinematic;
                    p.AddComponent<eng::BoxCollider>().size = {2, 0.4f};
                    eng::Entity& center = root.AddChild("Center");
                    // The centre sits one unit above the platform's starting point, which gives
                    // the circle a radius of 1.
                    center.localPosition = {x, 1};
                    auto& mover = p.AddComponent<CirclePlatformMover>();
                    mover.centerTr = &center;
                    mover.moveSpeed = 4;
                    movers.push_back(&mover);
                    eng::Entity& top = root.AddChild("Top");
                    top.tag = "Platform";
                    top.localPosition = {x, 3};
                    top.AddComponent<eng::BoxCollider>().size = {2, 0.4f};
                    tops.push_back(&top);
                }
                // The loop visits x = -3 before x = 3, so the first entry pushed is the left
                // platform.
                level.stage3PlatformMoverLeft = movers[0];
                level.stage3PlatformMoverRight = movers[1];
                // Both components get the same two top platforms, so what one does to them the
                // other sees too.
                level.stage5TopPlatformLeft = st5.leftPlaftform = tops[0];
                level.stage5TopPlatformRight = st5.rightPlaftform = tops[1];
            },
            "WizzardArena");
        Step();
    }
    std::vector<CirclePlatformMover*> movers;
    std::vector<eng::Entity*> tops;
};

TEST_F(WizzardArena, PlatformsCircleThroughStage3AndComeHome) {
    // A fighter has appeared on each side, and still the platforms must wait for the stage event.
    Fighter::fighterCreatedEvent().Raise(Side::left, nullptr);
    Fighter::fighterCreatedEvent().Raise(Side::right, nullptr);
    StepSeconds(1);
    for (auto* m : movers) EXPECT_FALSE(m->isRunning) << "waits for stage 3";
    BossWizzard::StartEvent(3).Raise();
    StepSeconds(1);
    for (auto* m : movers) {
        EXPECT_TRUE(m->isRunning);
        EXPECT_GT(eng::Vec2::Distance(m->entity().Position(), m->originalPosition), 0.5f);
    }
    BossWizzard::FinishEvent(3).Raise();
    StepSeconds(1);
    for (auto* m : movers) {
        EXPECT_FALSE(m->isRunning);
        EXPECT_LT(eng::Vec2::Distance(m->entity().Position(), m->originalPosition), 1e-3f);
    }
}

TEST_F(WizzardArena, Stage5PlatformsShowOnlyDuringStage5AndLetGoOfTheirRiders) {
    for (auto* top : tops) EXPECT_FALSE(top->activeSelf()) << "hidden from the start";
    BossWizzard::StartEvent(5).Raise();
    // No step lies between the raise and this check, so the platforms have to be shown inside the
    // event call itself.
    for (auto* top : tops) EXPECT_TRUE(top->activeSelf());
    Fighter& rider = MakeFighter(Side::left, {-3, 2.2f});
    BossWizzardGravityListener::GiveTo(rider);
    // The rider is parented by hand, so the test does not depend on it landing on the platform
    // first.
    rider.entity().SetParent(tops[0]);
    BossWizzard::FinishEvent(5).Raise();
    for (auto* top : tops) EXPECT_FALSE(top->activeSelf());
    // The rider must be detached before the platform is switched off, because a child of an
    // inactive entity is inactive too and the fighter would vanish with it.
    EXPECT_EQ(rider.entity().parent(), nullptr);
    EXPECT_TRUE(rider.entity().ActiveInHierarchy()) << "switched off with its platform";
}

}  // namespace
}  // namespace cd
