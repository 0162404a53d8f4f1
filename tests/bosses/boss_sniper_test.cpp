// The sniper: its aim trails the person's fighter at the same pace at any frame rate, it
// fires only once the aim is on the fighter and its wait has passed, and its shots leave along
// the rifle it turns.
#include "bosses/boss_sniper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_recorder.h"
#include "bosses/boss_sniper_sight.h"
#include "content/bosses/boss_cast.h"
#include "content/match_assets.h"
#include "core/fighter.h"
#include "core/projectile.h"
#include "core/shooter.h"
#include "match/match_test_fixture.h"
#include "platform/graphics/line_renderer.h"
#include "platform/physics/rigidbody.h"
#include "support/harness.h"

namespace cd {
namespace {

// A sniper facing left, as on the right side, with a rifle whose shoot point is its child.
class Sniper : public testing_support::Harness, protected testing::BossRecorder {
  protected:
    void SetUp() override {
        sniper = &Attach<BossSniper>(scene(), [this](eng::Entity& e) {
            e.mirrored = true;
            gun = &e.AddChild("gun");
            gun->AddChild("muzzle").localPosition = {0.8f, 0};
        });
        sniper->entity().localPosition = {5, 0};
        sniper->gunTr = gun;
        sniper->shootPosTr = gun->FindChild("muzzle");
        sniper->playerPositionRef = &player;
    }
    void TearDown() override { StopRecording(); }

    float Gap() const { return eng::Vec2::Distance(player.value.xy(), sniper->aimTargetPos.xy()); }

    BossSniper* sniper = nullptr;
    eng::Entity* gun = nullptr;
    Vector3Variable player;
};

TEST_F(Sniper, HoldsItsFireWhileThePersonMovesFasterThanItsAimFollows) {
    PersonSpawns();
    // Round and round at 4 units a second: the aim trails far behind.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        const float a = eng::Time::time * 2;
        player.value = {-4 + 2 * std::cos(a), 1 + 2 * std::sin(a)};
        Step();
    }
    EXPECT_GT(Gap(), 1);
    EXPECT_TRUE(shots.empty()) << "the first shot was due after 3 to 8 s";
}

TEST_F(Sniper, FiresAtAPersonStandingStillOnceConvergedAndTheWaitPassed) {
    player.value = {-4, 1};
    PersonSpawns();
    Step();
    const float due = sniper->nextShootTime;
    float onTargetAt = -1;
    while (shots.empty() && eng::Time::time < 30) {
        Step();
        if (onTargetAt < 0 && sniper->IsOnTarget()) onTargetAt = eng::Time::time;
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_GT(onTargetAt, 2) << "from the origin, the aim takes a few seconds to arrive";
    EXPECT_GE(shots[0], onTargetAt);
    EXPECT_GT(shots[0], due);
    EXPECT_LT(shots[0] - std::max(onTargetAt, due), 1) << "about ten frames on target";
    EXPECT_TRUE(jumps.empty()) << "it keeps its ground";
}

// The aim lag is a rate per second: the same game time closes the same share of the gap.
TEST_F(Sniper, ItsAimClosesTheSameShareOfTheGapPerSecondAtAnyFrameRate) {
    player.value = {-4, 1};
    const float startGap = Gap();
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        sniper->aimTargetPos = {};
        StepSeconds(1, 1 / fps);
        EXPECT_NEAR(Gap() / startGap, std::exp(-sniper->aimSpeed), 0.01) << fps << " fps";
    }
}

// Turns the rifle toward aim points all round; it points at each and is never upside down.
TEST_F(Sniper, TurnsItsRifleTowardTheAimAndKeepsItsTopUp) {
    for (eng::Vec2 aim : {eng::Vec2{-4, -3}, eng::Vec2{-4, 3}, eng::Vec2{9, 2}, eng::Vec2{8, -4}}) {
        player.value = aim;
        sniper->aimTargetPos = aim;
        Step();
        const eng::Vec2 toAim = (aim - sniper->shootPosTr->Position()).Normalized();
        EXPECT_GT(eng::Vec2::Dot(gun->Right(), toAim), 0.999f) << aim.x << ", " << aim.y;
        EXPECT_GT(gun->Up().y, 0) << aim.x << ", " << aim.y;
    }
}

// The sight runs from the muzzle to the aim point, faint while trailing, bright once on the
// person, and is gone while the sniper's input is off.
TEST_F(Sniper, ItsSightShowsWhereItAimsAndWhetherItIsOnTarget) {
    eng::Entity& e = scene().CreateEntity("sight");
    auto& line = e.AddComponent<eng::LineRenderer>();
    auto& sight = e.AddComponent<SniperSight>();
    sight.sniper = sniper;
    sight.line = &line;
    player.value = {-4, 1};
    struct Case {
        const char* what;
        eng::Vec3 aim;
        eng::Color color;
        float width;
    };
    for (const Case& c : {
             Case{"trailing", {2, 3, 0}, sight.trackingColor, sight.trackingWidth},
             Case{"on target", player.value, sight.onTargetColor, sight.onTargetWidth},
         }) {
        SCOPED_TRACE(c.what);
        sniper->aimTargetPos = c.aim;
        Step();
        ASSERT_EQ(line.points.size(), 2u);
        EXPECT_EQ(line.points[0], sniper->shootPosTr->Position());
        EXPECT_EQ(line.points[1], sniper->aimTargetPos.xy());
        EXPECT_EQ(line.color, c.color);
        EXPECT_EQ(line.width, c.width);
    }
    input->TurnOff();
    Step();
    EXPECT_TRUE(line.points.empty()) << "hidden while the input is off";
}

// The game's sniper, built from its definition: its shots leave along its sight.
class SniperInTheGame : public testing::MatchTest {};

TEST_F(SniperInTheGame, ShootsFromTheRiflesEndAlongItsAim) {
    eng::Entity& boss = scene().Instantiate(*content::Bosses().TemplateNamed("BossSniper"), {5, 0});
    content::Bosses().AttachBrain(boss);
    auto& fighter = *boss.GetComponent<Fighter>();
    wiring.Init(fighter, Side::right);
    boss.GetComponent<eng::Rigidbody>()->gravityScale = 0;
    const eng::Vec2 person{-3, -2};
    content::Values(Side::left).position.value = person;
    auto* sniper = boss.GetComponent<BossSniper>();
    ASSERT_NE(sniper, nullptr);
    sniper->aimTargetPos = person;
    Step();
    ASSERT_TRUE(boss.GetComponent<Shooter>()->AttemptToShoot());
    Projectile* shot = scene().FindFirst<Projectile>();
    ASSERT_NE(shot, nullptr);
    const eng::Vec2 muzzle = sniper->shootPosTr->Position();
    EXPECT_LT(eng::Vec2::Distance(shot->entity().Position(), muzzle), 0.01f);
    const eng::Vec2 flight = shot->rb->velocity().Normalized();
    EXPECT_GT(eng::Vec2::Dot(flight, (person - muzzle).Normalized()), 0.995f)
        << "within the sniper's small spread";
}

}  // namespace
}  // namespace cd
