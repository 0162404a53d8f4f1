// The robot's laser: attached to the robot, hurting in ticks what has a health and stays in
// it, never the robot itself, and never losing a tick to a wall.
#include <gtest/gtest.h>

#include "core/fighter.h"
#include "core/health.h"
#include "platform/entity.h"
#include "platform/time.h"
#include "roster/fighter_robot.h"
#include "roster/fighter_robot_laser.h"
#include "roster_fixture.h"

namespace cd::testing {
namespace {

class RobotLaser : public RosterArena {
  protected:
    RobotLaser()
        : robot(Spawn("Robot", Side::left, {-4, -1.9f})),
          target(Spawn("CrateKid", Side::right, {2, -1.9f})) {
        Step(5);
    }
    FighterRobotLaser* Laser() { return scene().FindFirst<FighterRobotLaser>(); }
    float Lost() { return HealthOf(target).InitialHealth() - HealthOf(target).getHealth(); }

    Fighter& robot;
    Fighter& target;
};

TEST_F(RobotLaser, TicksTheTargetInsideItWhateverElseIsInTheBeam) {
    // A wall without health inside the beam, before the target; the robot's own body is in
    // it too, at the beam's root.
    MakePlatform({-1, -1.5f}, {0.3f, 0.6f}, "Untagged");
    Step();
    SoundLog sounds;
    InputOf(robot).PressShoot();
    ASSERT_NE(Laser(), nullptr);
    EXPECT_TRUE(Laser()->entity().IsDescendantOf(&robot.entity())) << "it rides on the robot";
    StepSeconds(0.3f);
    EXPECT_NEAR(Lost(), 0.2f * 3, 0.2f + 1e-4f) << "0.2 every 0.1 s";
    EXPECT_EQ(HealthOf(robot).getHealth(), HealthOf(robot).InitialHealth());
    InputOf(robot).PressShoot();
    EXPECT_EQ(sounds.Count("reload"), 0) << "a press during the reload is silent";
}

TEST_F(RobotLaser, WhatLeavesTheBeamStopsTakingTicksAndTheLaserGoesWhenItsAnimationEnds) {
    InputOf(robot).PressShoot();
    ASSERT_NE(Laser(), nullptr);
    bool done = false;
    eng::Subscription sub = Laser()->doneEvent.Subscribe([&] { done = true; });
    StepSeconds(0.15f);
    EXPECT_GT(Lost(), 0);
    target.entity().SetPosition({2, 3});  // out of the beam, above it
    BodyOf(target).SetVelocity({0, 0});
    Step(2);
    const float left = Lost();
    ASSERT_TRUE(StepUntil([&] { return Laser() == nullptr; }, 120));
    EXPECT_EQ(Lost(), left);
    EXPECT_TRUE(done);
    EXPECT_EQ(dynamic_cast<FighterRobot&>(robot).currentLaser, nullptr);
}

}  // namespace
}  // namespace cd::testing
