// Where the balloon goes: it leaves the game 6 units past the view, and its blast pushes
// everyone away from the balloon, not from the bomb hanging below it.
#include "content/supershots.h"
#include "supershot_fixture.h"
#include "supershots/balloon.h"
#include "supershots/balloon_bomb.h"

namespace cd::testing {
namespace {

class BalloonBounds : public SupershotFixture {
  protected:
    BalloonBounds() : cam(MakeCam()) {}

    // A launched balloon with every body of it held still, so only the test moves things.
    BalloonBomb& HeldBalloon(Fighter* by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("BalloonSupershot"));
        copy.GetComponent<Supershot>()->Use(by);
        BalloonBomb& balloon = *copy.GetComponent<Balloon>()->balloonBomb;
        Step();
        for (eng::Rigidbody* rb : balloon.entity().GetComponentsInChildren<eng::Rigidbody>(true)) {
            rb->SetBodyType(eng::BodyType::Kinematic);
            rb->SetVelocity({});
        }
        return balloon;
    }

    Cam& cam;
};

TEST_F(BalloonBounds, RemovedOnlyMoreThanSixUnitsPastTheViewOnEverySide) {
    const eng::Vec2 sides[] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
    for (eng::Vec2 side : sides) {
        for (float past : {5.5f, 6.5f}) {
            eng::Handle<BalloonBomb> balloon(&HeldBalloon(nullptr));
            // Move the view, not the balloon, so its rope cannot pull it back.
            const eng::Vec2 extent{cam.Width() + past, cam.Height() + past};
            const eng::Vec2 p = balloon->entity().Position();
            cam.entity().SetPosition({p.x - side.x * extent.x, p.y - side.y * extent.y});
            Step(2);
            EXPECT_EQ(!balloon, past > 6) << "side " << side.x << "," << side.y << " past " << past;
            if (balloon) balloon->selfDestroy();
            cam.entity().SetPosition({});
            Step();
        }
    }
}

TEST_F(BalloonBounds, BlastPushesAwayFromTheBalloon) {
    Fighter& target = MakeFighter(Side::right, {2, 0});
    BodyOf(target).SetGravityScale(0);
    HealthOf(target).health = HealthOf(target).initialHealth = 50;
    std::vector<eng::Vec3> pushes;
    auto sub =
        HealthOf(target).damagedEvent.Subscribe([&](eng::Vec3 d, float) { pushes.push_back(d); });
    BalloonBomb& balloon = HeldBalloon(nullptr);
    ASSERT_NE(balloon.bomb, nullptr);
    balloon.bomb->SetPosition({0, 0});
    const eng::Vec2 fromBalloon = (eng::Vec2{2, 0} - balloon.entity().Position()).Normalized();
    ASSERT_GT((fromBalloon - eng::Vec2{1, 0}).Length(), 0.1f)
        << "the balloon must not sit beside the bomb";
    balloon.boomT = 0.001f;
    Step(2);
    sub.Reset();
    ASSERT_EQ(pushes.size(), 1u);
    EXPECT_NEAR(pushes[0].x, fromBalloon.x, 0.02f);
    EXPECT_NEAR(pushes[0].y, fromBalloon.y, 0.02f);
}

}  // namespace
}  // namespace cd::testing
