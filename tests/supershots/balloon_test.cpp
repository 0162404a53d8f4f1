// The balloon bomb: the launch, the fuse and its hits, the blast by the supershot hit rule,
// and what the supershot copy and the balloon do afterwards.
#include "supershots/balloon.h"

#include <cmath>

#include "arena/color_screen.h"
#include "content/supershots.h"
#include "core/projectile.h"
#include "supershot_fixture.h"
#include "supershots/balloon_bomb.h"
#include "supershots/fuse_image.h"

namespace cd::testing {
namespace {

// Launches the balloon supershot and follows it through the fuse, the blast and the removal.
// Launch makes a supershot copy, uses it for a fighter or for nobody, and hands back the balloon
// held by the copy's Balloon component. The tests then act on that balloon directly: they damage
// its health, cut boomT short or move its bomb. FramesToBoom steps until boomEvent fires, and its
// count carries the timing checks. The camera is made in the constructor because the shake and the
// limits of the view are checked against it.
class BalloonTest : public SupershotFixture {
  protected:
    BalloonTest() : cam(MakeCam()) {}

    // Fires a balloon supershot as `by`'s side would, and returns the balloon it launched.
    BalloonBomb& Launch(Fighter* by) {
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("BalloonSupershot"));
        copy.GetComponent<Supershot>()->Use(by);
        auto* balloon = copy.GetComponent<Balloon>()->balloonBomb.Get();
        EXPECT_NE(balloon, nullptr);
        return *balloon;
    }

    // A fighter pinned in place (no gravity), so the blast finds it where it was put.
    Fighter& StandingFighter(Side side, eng::Vec2 at, float health) {
        Fighter& f = MakeFighter(side, at);
        BodyOf(f).SetGravityScale(0);
        HealthOf(f).health = health;
        // Initial health is 12 or the given health if that is more, so a fighter put in with 5
        // counts as hurt and one with 12 as full.
        HealthOf(f).initialHealth = std::max(health, 12.0f);
        return f;
    }

    // Steps until the bomb goes off; returns the frames it took, or -1.
    int FramesToBoom(BalloonBomb& launched, int limit = 1000) {
        bool boom = false;
        auto sub = launched.boomEvent.Subscribe([&] { boom = true; });
        // A boom in the first step counts as 1. The default limit of 1000 frames is over 16 s,
        // well past the ten-second fuse.
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (boom) return i;
        }
        return -1;
    }

    Cam& cam;
};

TEST_F(BalloonTest, AnUntouchedFuseBurnsTenSeconds) {
    BalloonBomb& launched = Launch(nullptr);
    const int frames = FramesToBoom(launched);
    // The frame after the fuse stops being positive: about 600 frames of 1/60 s.
    EXPECT_GE(frames, 600);
    EXPECT_LE(frames, 602);
}

TEST_F(BalloonTest, EachHitTakesAQuarterSecondOffTheFuse) {
    BalloonBomb& launched = Launch(nullptr);
    Step();
    Health& hitBox = *launched.health;
    // With this much health the hit box outlasts the hits of these tests, forty at most, so it is
    // the fuse that gives out.
    EXPECT_FLOAT_EQ(hitBox.getHealth(), 1000);
    auto* fuse = launched.entity().GetComponentInChildren<FuseImage>();
    ASSERT_NE(fuse, nullptr);
    const float before = fuse->fillAmount;
    for (int i = 0; i < 20; ++i) hitBox.damage(nullptr, 0.5f, {1, 0, 0});
    Step();
    // Twenty hits: five seconds, half the fuse image, on top of one frame's burn.
    EXPECT_NEAR(fuse->fillAmount, before - 0.5f - 1 / 600.0f, 1e-3f);
    // Two frames have burnt and the hits took 300 frames' worth, so 600 - 300 - 2 = 298 remain.
    const int frames = FramesToBoom(launched);
    EXPECT_NEAR(frames, 300 - 2, 3);
}

TEST_F(BalloonTest, FortyHitsSpendTheWholeFuse) {
    BalloonBomb& launched = Launch(nullptr);
    Step();
    // Forty quarter seconds make the full ten. A hit of 1 costs the fuse the same as the hits of
    // 0.5 in the test above: the count matters, not the damage.
    for (int i = 0; i < 40; ++i) launched.health->damage(nullptr, 1, {1, 0, 0});
    EXPECT_LE(FramesToBoom(launched), 2);
}

TEST_F(BalloonTest, AShotAtTheBalloonShortensItsFuse) {
    BalloonBomb& launched = Launch(nullptr);
    Step();
    const eng::Vec2 at = launched.health->entity().Position();
    eng::Entity& shot = scene().Instantiate(projectileTemplate, at + eng::Vec2{-2, 0});
    shot.GetComponent<Projectile>()->Init(nullptr, {1, 0, 0}, 20);
    const float before = launched.boomT;
    Step(10);
    // Ten frames burn 10/60 s by themselves. The further 0.2 s is less than the quarter second of
    // one hit, so a single hit passes and plain burning does not.
    EXPECT_LT(launched.boomT, before - 10 / 60.0f - 0.2f);
}

TEST_F(BalloonTest, TheBlastFollowsTheHitRuleForEveryoneInRange) {
    SupershotVariable cur, st;
    MakeMan(Side::left, cur, st);
    // Four fighters stand one unit from the origin, where the bomb will be parked, and the fifth
    // stands six units away, out of range.
    Fighter& user = StandingFighter(Side::left, {-1, 0}, 5);
    Fighter& atTwelve = StandingFighter(Side::right, {1, 0}, 12);
    Fighter& atOne = StandingFighter(Side::right, {0, 1}, 1);
    Fighter& atTen = StandingFighter(Side::right, {0, -1}, 10);
    Fighter& farAway = StandingFighter(Side::right, {6, 0}, 5);
    BalloonBomb& launched = Launch(&user);
    Step();
    ASSERT_NE(launched.bomb, nullptr);
    // Park the bomb among them: the blast is centred on the bomb.
    launched.rbody->SetBodyType(eng::BodyType::Kinematic);
    // The balloon and its parts are all stopped before the bomb is moved, or the rope and leftover
    // speed could carry it off the origin.
    launched.rbody->SetVelocity({});
    for (eng::Entity* part : launched.entity().children())
        if (auto* rb = part->GetComponent<eng::Rigidbody>())
            rb->SetBodyType(eng::BodyType::Kinematic), rb->SetVelocity({});
    launched.bomb->SetPosition({0, 0});
    // Less than one frame of 1/60 s, so the next burn spends the fuse.
    launched.boomT = 0.001f;
    SoundLog sounds;
    ASSERT_GT(FramesToBoom(launched, 5), 0);
    // The results fit a blow of 10. 12 leaves 2 and exactly 10 kills; 5 would fall below zero and
    // is left at 1; a fighter already at 1 dies.
    EXPECT_FLOAT_EQ(HealthOf(user).getHealth(), 1);  // the user is not spared
    EXPECT_FLOAT_EQ(HealthOf(atTwelve).getHealth(), 2);
    EXPECT_FALSE(HealthOf(atOne).IsAlive());
    EXPECT_FALSE(HealthOf(atTen).IsAlive());
    EXPECT_FLOAT_EQ(HealthOf(farAway).getHealth(), 5);
    EXPECT_EQ(sounds.Count("explosion"), 1);
    EXPECT_TRUE(cam.shaking);
    Step();
    EXPECT_EQ(launched.bomb, nullptr);
    EXPECT_EQ(launched.entity().FindChild("Bomb"), nullptr);
}

TEST_F(BalloonTest, TheBlastFlashesTheScreenWhite) {
    scene().CreateEntity("ColorScreen").AddComponent<ColorScreen>();
    Step();
    BalloonBomb& launched = Launch(nullptr);
    Step();
    launched.boomT = 0.001f;
    ASSERT_GT(FramesToBoom(launched, 5), 0);
    ASSERT_TRUE(ColorScreen::inst());
    // FramesToBoom returns in the frame of the boom, so this sees the flash at its start.
    EXPECT_EQ(ColorScreen::inst()->CurrentColor(), eng::Color::White());
    StepSeconds(0.15f);
    EXPECT_EQ(ColorScreen::inst()->CurrentColor().a, 0);
}

TEST_F(BalloonTest, TheBalloonDriftsTowardsTheOpponent) {
    for (Side side : {Side::left, Side::right}) {
        Fighter& user = StandingFighter(side, {side == Side::left ? -6.0f : 6.0f, -3}, 3);
        BalloonBomb& launched = Launch(&user);
        EXPECT_EQ(launched.owner.Get(), &user.entity());
        StepSeconds(2);
        // Multiplying by the side's direction folds both sides into one check: for the right side,
        // x = -2 times -1 gives 2.
        EXPECT_GT(launched.entity().Position().x * FaceDirection(side), 1.0f)
            << static_cast<int>(side);
        // The first balloon is removed, and a frame stepped, before the other side launches its
        // own.
        launched.selfDestroy();
        Step();
    }
}

TEST_F(BalloonTest, TheBombHangsBelowTheBalloonAndStaysInViewForTheFuse) {
    BalloonBomb& launched = Launch(nullptr);
    // Half a second short of the ten-second fuse, so the bomb still hangs there.
    StepSeconds(9.5f);
    ASSERT_NE(launched.bomb, nullptr);
    const eng::Vec2 balloon = launched.entity().Position();
    const eng::Vec2 bomb = launched.bomb->Position();
    EXPECT_LT(bomb.y, balloon.y - 1);  // the rope holds it below
    EXPECT_LT(std::fabs(bomb.x - balloon.x), 1.5f);
    EXPECT_LT(balloon.y, cam.TopPos());  // still a threat, not gone off the top
}

TEST_F(BalloonTest, TheSupershotEndsAtTheBoomWhileTheBalloonDriftsOn) {
    SupershotVariable cur, st;
    SupershotMan& man = MakeMan(Side::left, cur, st);
    Fighter& user = StandingFighter(Side::left, {-6, -3}, 3);
    // A pool of one, so whatever the man is given from it is the balloon.
    SupershotStorage pool{{content::SupershotNamed("BalloonSupershot")}};
    Receive(man, pool);
    // Fired through the fighter's input instead of a direct Use, so the slot and the man take part
    // as in a match.
    InputOf(user).UseSupershot();
    Step();
    ASSERT_EQ(LiveCopies().size(), 1u);
    auto balloons = scene().FindAll<BalloonBomb>();
    ASSERT_EQ(balloons.size(), 1u);
    balloons[0]->boomT = 0.001f;
    Step(3);
    EXPECT_TRUE(LiveCopies().empty());
    eng::Handle<BalloonBomb> balloon(balloons[0]);
    EXPECT_TRUE(balloon);
    // Once far outside the view the balloon goes.
    balloon->entity().SetPosition({0, cam.TopPos() + 6.5f});
    Step(2);
    EXPECT_FALSE(balloon);
}

TEST_F(BalloonTest, ABalloonLostOffScreenNeverExplodesAndItsCopyStays) {
    eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("BalloonSupershot"));
    copy.GetComponent<Supershot>()->Use(nullptr);
    // A handle, because the balloon is destroyed during the test and the handle then tests false.
    eng::Handle<BalloonBomb> balloon(copy.GetComponent<Balloon>()->balloonBomb.Get());
    bool boom = false;
    auto sub = balloon->boomEvent.Subscribe([&] { boom = true; });
    // Width is measured from the view's centre, so this is 7 units past the left edge, beyond the
    // limit of 6.
    balloon->entity().SetPosition({cam.Position().x - cam.Width() - 7, 3});
    Step(2);
    EXPECT_FALSE(balloon);
    // Longer than the whole fuse, so a boom still pending would have come by now.
    StepSeconds(11);
    EXPECT_FALSE(boom);
    // The boom is what ends the copy, and there was none.
    EXPECT_EQ(LiveCopies().size(), 1u);
}

}  // namespace
}  // namespace cd::testing
