// The robot boss: its big blast goes off only on a platform, holds every other action while
// it plays (those fall due and happen the frame after), and hurts whatever enters it, the
// robot too, once per entry.
#include <gtest/gtest.h>

#include "bosses/boss_on_platform.h"
#include "bosses/boss_robot.h"
#include "bosses/robot_big_shot.h"
#include "platform/time.h"

namespace cd::testing {
namespace {

// Puts the robot on a wide platform with a simple blast template and moves its action timers by
// hand, so that a chosen action falls due at a chosen moment. SetUp lets the robot settle with
// nothing due; a test then calls Due on a timer and steps. Blasts are found by searching the
// scene, and a blast lasts until the test reports the end of its animation. The last test fires a
// blast directly, away from the robot, and carries bodies in and out of it.
class RobotBoss : public BossOnPlatform<BossRobot> {
  protected:
    RobotBoss() {
        // A lane 6 long and 1 thick from the shoot point; the test ends its animation.
        blastTemplate = {"TestBlast", [](eng::Entity& root) {
                             root.AddComponent<eng::Rigidbody>().bodyType =
                                 eng::BodyType::Kinematic;
                             auto& box = root.AddComponent<eng::BoxCollider>();
                             box.size = {6, 1};
                             // A box 6 long centred 3 ahead reaches from the root to 6 in front of
                             // it, so the root is the muzzle end of the lane.
                             box.offset = {3, 0};
                             box.isTrigger = true;
                             root.AddComponent<RobotBigShot>();
                         }};
    }
    void SetUp() override {
        cam = &MakeCam({0, 2}, 8);
        MakePlatform({0, -1}, {30, 0.5f});
        robot = &MakeBoss({4, 0}, [this](BossRobot& r) {
            r.bigShotInst = &blastTemplate;
            r.shootPos = &r.entity().AddChild("cannon");
            r.shootPos->localPosition = {0.7f, 0};
        });
        Step();
        // This comes after the first step, so any times set during that step are overwritten as
        // well.
        NothingDue();
        StepSeconds(0.5f);  // standing on the platform
    }

    void NothingDue() {
        // Times this far ahead are not reached in a test, so the robot acts only when a test makes
        // something due.
        robot->nextJumpTime = robot->nextShootTime = robot->nextSupershotTime = 1e9f;
        robot->nextBigShootTime = 1e9f;
    }
    std::vector<RobotBigShot*> Blasts() { return scene().FindAll<RobotBigShot>(); }
    static void Due(float& when) { when = eng::Time::time; }

    eng::Template blastTemplate;
    Cam* cam = nullptr;
    BossRobot* robot = nullptr;
};

TEST_F(RobotBoss, ABlastDueInTheAirGoesOffOnTheFirstFrameBackOnAPlatform) {
    input->JumpDown();
    ASSERT_TRUE(StepUntil([&] { return !fighter->IsOnGround(); }, 30));
    Due(robot->nextBigShootTime);
    int frames = 0;
    // Each pass checks before it steps, so the step that lands the robot ends the loop unchecked.
    // The blast is then looked for in that very frame. The cap of 600 frames stops a robot that
    // never lands, and the assertion below reports it.
    while (!fighter->IsOnGround() && frames++ < 600) {
        EXPECT_TRUE(Blasts().empty()) << "not in the air";
        Step();
    }
    ASSERT_TRUE(fighter->IsOnGround());
    ASSERT_EQ(Blasts().size(), 1u) << "in the frame it landed";
    EXPECT_TRUE(robot->isShootingBig);
    RobotBigShot& blast = *Blasts()[0];
    EXPECT_EQ(blast.owner.Get(), &fighter->entity());
    EXPECT_EQ(blast.entity().Position(), robot->shootPos->Position());
    // The robot stands on the right and faces left, so the blast's own right axis must point to
    // -x.
    EXPECT_NEAR(blast.entity().Right().x, -1, 1e-5f) << "toward the person's side";
    EXPECT_EQ(blast.entity().parent(), nullptr) << "not carried by the robot";
}

TEST_F(RobotBoss, WhileTheBlastPlaysNothingElseHappensAndWhatFellDueHappensTheFrameAfter) {
    Due(robot->nextBigShootTime);
    Step();
    ASSERT_EQ(Blasts().size(), 1u);
    RobotBigShot& blast = *Blasts()[0];
    input->JumpDown();  // a jump held from before may still be let go
    // The counter is cleared after the press above, so it holds only jumps made while the blast
    // plays.
    jumps = 0;
    Due(robot->nextJumpTime);
    Due(robot->nextShootTime);
    Due(robot->nextSupershotTime);
    StepSeconds(3);
    // The counts cannot be negative, so a sum of zero means that none of the three happened.
    EXPECT_EQ(jumps + shots + supershots, 0);
    EXPECT_EQ(Blasts().size(), 1u) << "no second blast meanwhile";
    EXPECT_FALSE(input->IsJumpDown()) << "the 1 % release goes on";

    // The template has no animation, so the test makes the call that ends the blast.
    blast.ON_DONE_SHOOT_ANIMATION();
    EXPECT_FALSE(robot->isShootingBig);
    // The wait for the next blast counts from the end of this one, not from its start.
    EXPECT_GE(robot->nextBigShootTime, eng::Time::time + BossRobot::minBigShootTime);
    EXPECT_LE(robot->nextBigShootTime, eng::Time::time + BossRobot::maxBigShootTime);
    Step();
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(supershots, 1);
    EXPECT_TRUE(Blasts().empty()) << "the blast removed itself";
}

TEST_F(RobotBoss, TheBlastHurtsWhateverEntersItOncePerEntryTheRobotToo) {
    // Out of the robot's reach: a blast fired from 10 to the left, so test bodies walk in.
    const eng::Vec2 lane{-10, 4};
    eng::Entity& e = scene().Instantiate(blastTemplate, lane);
    auto& blast = *e.GetComponent<RobotBigShot>();
    // The robot is named as the owner, which is what makes its own case below meaningful:
    // ownership must not spare it.
    blast.Init(&fighter->entity(), {1, 0, 0});
    eng::Entity& stray = scene().Instantiate(
        [](eng::Entity& s) {
            s.AddComponent<eng::Rigidbody>().gravityScale = 0;
            s.AddComponent<eng::BoxCollider>().size = {0.5f, 0.5f};
            // With 10 health the body outlives the two hits it takes.
            s.AddComponent<Health>().Init(10);
        },
        "Stray", {0, 6});
    struct Case {
        const char* what;
        eng::Entity* body;
    };
    for (const Case& c :
         {Case{"anything with health", &stray}, Case{"the robot", &fighter->entity()}}) {
        SCOPED_TRACE(c.what);
        Health& health = *c.body->GetComponent<Health>();
        auto& rb = *c.body->GetComponent<eng::Rigidbody>();
        // Without gravity the body stays where it is put, so it enters and leaves the lane only
        // when moved.
        rb.SetGravityScale(0);
        // The lane covers x from -10 to -4 and y from 3.5 to 4.5. The inside point (-7, 4) is at
        // its middle, and the outside point (-7, 7) is well above it.
        const eng::Vec2 outside = lane + eng::Vec2{3, 3}, inside = lane + eng::Vec2{3, 0};
        const auto moveTo = [&](eng::Vec2 p) {
            // A body may still be the child of a platform it stood on, so it is freed before it is
            // placed.
            c.body->SetParent(nullptr);
            c.body->SetPosition(p);
            rb.SetVelocity({});
            Step();
        };
        moveTo(outside);
        const float before = health.getHealth();
        moveTo(inside);
        EXPECT_EQ(health.getHealth(), before - 1);
        EXPECT_TRUE(cam->shaking);
        StepSeconds(1);
        EXPECT_EQ(health.getHealth(), before - 1) << "staying inside is one hit";
        moveTo(outside);
        moveTo(inside);
        EXPECT_EQ(health.getHealth(), before - 2) << "coming back is another";
        moveTo(outside);
    }
}

}  // namespace
}  // namespace cd::testing
