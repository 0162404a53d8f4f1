// The bullet hell: turrets on the centre line at the pattern's heights from where the firer
// stood, one a second, each firing once at the opponent's half, owned by the firer.
#include "supershots/bullet_hell.h"

#include <cmath>

#include "content/supershots.h"
#include "log_lines.h"
#include "supershot_fixture.h"
#include "supershots/bullet_hell_shooter.h"

namespace cd::testing {
namespace {

// Fires the bullet hell with a pattern chosen by each test and follows it from the first turret to
// the line it logs when done. Fire points the supershot at the fixture's own pattern and at the
// fighter positions of the HUD wiring, so a fighter has to stand for a frame before it fires.
// Watch then steps the scene and notes when and where turrets appear. The log line is what the
// tests count for the end, because the copy itself is gone by then.
constexpr const char* kDoneLine = "supershot bullet hell is done";

class BulletHellTest : public SupershotFixture {
  protected:
    BulletHellTest() { MakeCam(); }

    Fighter& Standing(Side side, eng::Vec2 at) {
        Fighter& f = Pinned(side, at);
        Step();  // publishes its position
        return f;
    }

    // Fires the game's bullet hell as `by` would, with `heights` as its pattern.
    BulletHell& Fire(Fighter& by, std::vector<float> heights) {
        // Kept in the fixture, not in a local, because the supershot goes on reading it by address
        // after Fire returns.
        pattern.heights = std::move(heights);
        eng::Entity& copy = scene().Instantiate(*content::SupershotNamed("BulletHellSupershot"));
        auto& hell = *copy.GetComponent<BulletHell>();
        hell.sequenceData = &pattern;
        hell.leftFighterPos = &wiring.hud[0].position;
        hell.rightFighterPos = &wiring.hud[1].position;
        // Use comes last: the sequence starts inside it, and with an empty pattern it also ends
        // there.
        copy.GetComponent<Supershot>()->Use(&by);
        return hell;
    }

    struct Placed {
        float at;  // seconds after firing
        eng::Vec2 where;
    };
    // Steps `seconds`, noting each turret as it appears.
    std::vector<Placed> Watch(float seconds) {
        std::vector<Placed> placed;
        std::vector<BulletHellShooter*> seen;
        // Adding a half rounds to the nearest frame, so 2.9 s gives 174 even if the division comes
        // out a hair below.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        // Looks before each step, so a turret placed during the firing itself is noted at time 0.
        for (int i = 0; i <= frames; ++i) {
            for (BulletHellShooter* t : scene().FindAll<BulletHellShooter>())
                if (std::find(seen.begin(), seen.end(), t) == seen.end()) {
                    seen.push_back(t);
                    placed.push_back({i * kFrame, t->entity().Position()});
                }
            Step();
        }
        return placed;
    }

    BulletHellSequenceData pattern;
};

TEST_F(BulletHellTest, TurretsFollowThePatternOneASecondThenTheSupershotIsDone) {
    Fighter& user = Standing(Side::left, {-4, -1});
    LogLines done(kDoneLine);
    BulletHell& hell = Fire(user, {0, 1, 2});
    const eng::Entity& copy = hell.entity();
    const std::vector<Placed> placed = Watch(2.9f);
    ASSERT_EQ(placed.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // Each wait may end a frame late: it never ends in the frame it began.
        EXPECT_NEAR(placed[i].at, i, kFrame * (i + 0.5f)) << "turret " << i;
        // Heights are added to the firer's own: standing at -1, the pattern 0, 1, 2 gives -1, 0
        // and 1, with x on the centre line.
        EXPECT_EQ(placed[i].where, (eng::Vec2{0, -1.0f + i})) << "turret " << i;
    }
    EXPECT_FALSE(copy.IsDestroying());
    EXPECT_EQ(done.count, 0);
    // Watch stepped 175 frames, about 2.92 s; nine more make 184. The end is due at 180, or up to
    // three frames later if each of the three waits runs late.
    StepSeconds(0.15f);
    EXPECT_TRUE(LiveCopies().empty()) << "done a second after the last turret";
    EXPECT_EQ(done.count, 1);
}

TEST_F(BulletHellTest, AnEmptyPatternIsDoneInsideTheFiring) {
    Fighter& user = Standing(Side::left, {-4, 0});
    // Listening starts before the firing, as the line is logged within that call.
    LogLines done(kDoneLine);
    Fire(user, {});
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(LiveCopies().empty());
    EXPECT_TRUE(scene().FindAll<BulletHellShooter>().empty());
}

class BulletHellSides : public BulletHellTest, public ::testing::WithParamInterface<Side> {};

TEST_P(BulletHellSides, EachTurretFiresOneShotOfTheFirersAtTheOpponentsHalf) {
    const Side side = GetParam();
    // The sign of the opponent's direction, which also puts the firer on its own half: x is -4 for
    // the left side and 4 for the right.
    const float towards = side == Side::left ? 1 : -1;
    Fighter& user = Standing(side, {-4 * towards, 0.5f});
    SoundLog sounds;
    Fire(user, {0});
    Step();
    BulletHellShooter& turret = *scene().FindFirst<BulletHellShooter>();
    EXPECT_NEAR(turret.ShootDirection().x, towards, 1e-5f);
    // 120 frames are two seconds, about twice what a turret needs to appear and aim.
    EXPECT_TRUE(StepUntil([&] { return !Projectiles().empty(); }, 120));
    ASSERT_EQ(Projectiles().size(), 1u);
    Projectile& shot = *Projectiles()[0];
    EXPECT_EQ(shot.Owner(), &user.entity());
    EXPECT_NEAR(shot.rb->velocity().x, 8 * towards, 1e-3f);
    EXPECT_NEAR(shot.rb->velocity().y, 0, 1e-3f);
    EXPECT_EQ(sounds.Count("teleport in"), 1);
    EXPECT_EQ(sounds.Count("teleport out"), 1);
    EXPECT_EQ(sounds.Count("shoot"), 1);
    StepSeconds(1);
    EXPECT_EQ(Projectiles().size(), 1u) << "one shot per turret";
    EXPECT_TRUE(scene().FindAll<BulletHellShooter>().empty()) << "the turret has vanished";
}

INSTANTIATE_TEST_SUITE_P(Side, BulletHellSides, ::testing::Values(Side::left, Side::right),
                         [](const auto& p) { return p.param == Side::left ? "Left" : "Right"; });

TEST_F(BulletHellTest, TheTurretWaitsALittleAfterAppearingBeforeItFires) {
    Fighter& user = Standing(Side::left, {-4, 0});
    Fire(user, {0});
    int frames = 0;
    // The condition counts its own calls. A count one off the frames stepped stays well inside the
    // tolerance of 0.05 s, which is three frames.
    ASSERT_TRUE(StepUntil([&] { return ++frames, !Projectiles().empty(); }, 120));
    // It appears for 0.3 s, then aims for 0.6 s.
    EXPECT_NEAR(frames * kFrame, 0.92f, 0.05f);
}

TEST_F(BulletHellTest, AFirerRemovedMidSequenceLeavesItsTurretsFiringForItsSideOwnedByNobody) {
    Fighter& user = Standing(Side::right, {4, 0});
    LogLines done(kDoneLine);
    Fire(user, {0, 0.5f});
    // Half a second in, the first turret is still aiming and the second has not appeared, so both
    // shots are fired after the firer is gone.
    StepSeconds(0.5f);
    user.entity().Destroy();
    // Reaches 2 s: the second turret comes at about 1 s and needs some 0.92 s to fire.
    StepSeconds(1.5f);
    ASSERT_EQ(Projectiles().size(), 2u) << "the second turret came and fired all the same";
    for (Projectile* shot : Projectiles()) {
        EXPECT_EQ(shot->Owner(), nullptr);
        EXPECT_LT(shot->rb->velocity().x, 0) << "still at the left side";
    }
    StepSeconds(1);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(LiveCopies().empty());
}

}  // namespace
}  // namespace cd::testing
