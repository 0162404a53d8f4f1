// The robot's authored blast: its warning hurts nobody, the beam then hurts whoever stands in
// the lane, even a fighter long at rest, and the end of its animation tells the robot and
// removes it.
#include <gtest/gtest.h>

#include "bosses/robot_big_shot.h"
#include "content/bosses/robot_pieces.h"
#include "core/match_fixture.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

using content::BlastTimes;

class RobotBlast : public MatchFixture {};

TEST_F(RobotBlast, WarnsFirstThenHurtsWhoeverStandsInTheLaneAndEndsWithItsAnimation) {
    MakePlatform({0, -1}, {20, 0.5f});
    Fighter& person = MakeFighter(Side::left, {-4, 0});
    StepSeconds(2);  // long at rest on the platform
    Health& health = HealthOf(person);
    const float before = health.getHealth();

    const float start = eng::Time::time;
    eng::Entity& e =
        scene().Instantiate(content::RobotBlast(), person.entity().Position() + eng::Vec2{6, 0.1f});
    auto& blast = *e.GetComponent<RobotBigShot>();
    int done = 0;
    auto sub = blast.doneEvent.Subscribe([&] { ++done; });
    blast.Init(nullptr, {-1, 0, 0});
    const auto stepTo = [&](float t) {
        while (eng::Time::time < start + t) Step();
    };
    stepTo(BlastTimes::kBeamOn - 0.05f);
    EXPECT_EQ(health.getHealth(), before) << "the warning does not hurt";
    stepTo(BlastTimes::kBeamOff - 0.05f);
    EXPECT_EQ(health.getHealth(), before - 1) << "the beam hurts once";
    EXPECT_EQ(done, 0);
    stepTo(BlastTimes::kDone + 0.05f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(scene().FindAll<RobotBigShot>().empty());
    EXPECT_EQ(health.getHealth(), before - 1);
}

}  // namespace
}  // namespace cd::testing
