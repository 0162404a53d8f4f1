// The wizard's stages: where each begins and ends by health share, the heal between them, the
// two hovers, the wind that bends the person's shots, and gravity for every fighter.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_wizzard_gravity_listener.h"
#include "bosses/wizzard_fixture.h"
#include "platform/animation/animator.h"
#include "platform/time.h"

namespace cd {
namespace {

using Wizzard = testing::WizzardFight;

// Each stage holds just above its finish share and ends at it, healing to the next start.
TEST_F(Wizzard, StagesEndAtTheirSharesAndHealToTheNext) {
    struct Boundary {
        int stage;
        float finish, nextStart;
    };
    const Boundary boundaries[] = {
        {1, 0.3f, 0.9f}, {2, 0.2f, 0.85f}, {3, 0.16f, 0.8f}, {4, 0.13f, 0.7f}, {5, 0.35f, 0.65f},
    };
    MakeWizzard();
    EXPECT_EQ(stageEvents, std::vector<std::string>{"1 start"});
    for (const Boundary& b : boundaries) {
        SCOPED_TRACE("stage " + std::to_string(b.stage));
        ASSERT_EQ(wizzard->currentStage, b.stage);
        HitDownTo(b.finish + 0.01f);
        Step();
        EXPECT_EQ(wizzard->currentStage, b.stage) << "ended above its share";
        HitDownTo(b.finish);
        Step();
        EXPECT_EQ(wizzard->currentStage, b.stage + 1);
        EXPECT_FLOAT_EQ(Share(), b.nextStart);
    }
    HitDownTo(0.01f);
    EXPECT_EQ(wizzard->currentStage, 6);
    EXPECT_EQ(stageEvents.back(), "6 start") << "the last stage ends only with death";
    HitDownTo(0);
    const std::vector<std::string> all = {"1 start", "1 finish", "2 start", "2 finish",
                                          "3 start", "3 finish", "4 start", "4 finish",
                                          "5 start", "5 finish", "6 start", "6 finish"};
    EXPECT_EQ(stageEvents, all);
}

// Whatever the stage, a hit to 0 kills: the stage's end heals nothing at 0 health, and the
// stage it lands in ends without opening another, so a hovering wizard falls like any fighter.
TEST_F(Wizzard, AHitToZeroKillsInEveryStage) {
    for (int stage = 1; stage <= BossWizzard::kStages; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        MakeWizzard();
        ReachStage(stage);
        ASSERT_EQ(wizzard->currentStage, stage);
        WizzardHealth().damage(nullptr, 1000, {-1, 0, 0});
        StepSeconds(0.5f);
        EXPECT_FALSE(WizzardHealth().IsAlive());
        EXPECT_EQ(Share(), 0);
        EXPECT_EQ(wizzard->currentStage, stage);
        EXPECT_EQ(stageEvents.back(), std::to_string(stage) + " finish");
        EXPECT_EQ(BodyOf(*wizzard->GetComponent<Fighter>()).bodyType, eng::BodyType::Dynamic);
        wizzard->entity().Destroy();
        Step();
        stageEvents.clear();
    }
}

TEST_F(Wizzard, EveryStageEndStrikesLightningAndFlashesWhite) {
    auto& screen = scene().CreateEntity("ColorScreen").AddComponent<ColorScreen>();
    MakeWizzard();
    auto& lightning = scene().CreateEntity("Lightning").AddComponent<eng::Animator>();
    wizzard->lightningAnim = &lightning;
    testing::SoundLog sounds;
    HitDownTo(0.3f);
    EXPECT_TRUE(lightning.IsTriggerSet("strike"));
    Step();
    EXPECT_EQ(screen.CurrentColor(), eng::Color::White());
    StepSeconds(0.2f);
    EXPECT_EQ(screen.CurrentColor(), eng::Color::Clear()) << "the flash lasts 0.1 s";
    ReachStage(6);
    EXPECT_EQ(sounds.Count("thunder"), 5);
}

// Stage 2 lifts the wizard out of reach where it stood; outlasted, it ends after 5 s at the
// health it had, back on the ledge it flew out from, though the hover had dipped below it.
TEST_F(Wizzard, Stage2HoversAndEndsByTimeWithoutAHeal) {
    MakePlatform({4, -1}, {2, 0.4f});
    MakeWizzard({4, 0});
    StepSeconds(1);
    const eng::Vec2 origin = wizzard->entity().Position();
    HitDownTo(0.3f);
    Step();
    auto& body = BodyOf(*wizzard->GetComponent<Fighter>());
    EXPECT_EQ(body.bodyType, eng::BodyType::Kinematic);
    EXPECT_NEAR(wizzard->entity().Position().y, origin.y + 1, 0.1f) << "half its magnitude at once";
    HitDownTo(0.25f);
    StepSeconds(1.5f);
    EXPECT_NEAR(wizzard->entity().Position().x, origin.x, 1e-3f);
    EXPECT_NEAR(wizzard->entity().Position().y, origin.y + (std::sin(1.5f) + 0.5f) * 2, 0.1f);
    EXPECT_EQ(wizzard->currentStage, 2) << "damage above the share leaves it hovering";
    StepSeconds(3.6f);
    EXPECT_EQ(wizzard->currentStage, 3);
    EXPECT_FLOAT_EQ(Share(), 0.25f);
    EXPECT_EQ(body.bodyType, eng::BodyType::Dynamic);
    StepSeconds(1);
    EXPECT_NEAR(wizzard->entity().Position().y, origin.y, 0.05f) << "fell through its ledge";
}

// Stage 4 hovers at the spawn point, wherever the wizard was, for 10 s.
TEST_F(Wizzard, Stage4HoversAtTheSpawnPointForTenSeconds) {
    MakeWizzard({4, 0});
    ReachStage(3);
    wizzard->entity().SetPosition({1, 3});
    ReachStage(4);
    StepSeconds(2);
    EXPECT_NEAR(wizzard->entity().Position().x, 4, 1e-3f);
    EXPECT_NEAR(wizzard->entity().Position().y, (std::sin(2.0f) + 0.5f) * 1, 0.05f);
    StepSeconds(7.9f);
    EXPECT_EQ(wizzard->currentStage, 4);
    StepSeconds(0.2f);
    EXPECT_EQ(wizzard->currentStage, 5);
    EXPECT_FLOAT_EQ(Share(), 0.8f);
}

// The wind bends only the person's shots in front of the wizard, away from its height.
TEST_F(Wizzard, WindBendsOnlyOtherShotsInItsArea) {
    Fighter& person = MakeFighter(Side::left, {-8, 0});
    MakeWizzard({4, 0});
    ReachStage(4);
    Step();
    const float y = wizzard->entity().Position().y;
    struct Shot {
        const char* what;
        eng::Vec2 at;
        bool wizzards;
        float pushed;  // the sign of the push, 0 for none
    };
    const Shot shots[] = {
        {"above, in front", {0, y + 2}, false, 1},  {"below, in front", {-4, y - 3}, false, -1},
        {"at its height", {1, y + 0.2f}, false, 0}, {"its own", {2, y + 3}, true, 0},
        {"behind it", {6, y + 2}, false, 0},        {"beyond the area", {-7.5f, y + 2}, false, 0},
        {"above the area", {0, y + 5}, false, 0},
    };
    std::vector<Projectile*> flying;
    for (const Shot& s : shots) {
        eng::Entity& p = scene().Instantiate(projectileTemplate, s.at);
        flying.push_back(p.GetComponent<Projectile>());
        flying.back()->Init(s.wizzards ? &wizzard->entity() : &person.entity(), {0, 0, 0}, 0);
    }
    Step(3);
    for (std::size_t i = 0; i < std::size(shots); ++i) {
        SCOPED_TRACE(shots[i].what);
        const float vy = flying[i]->rb->velocity().y;
        if (shots[i].pushed == 0)
            EXPECT_EQ(vy, 0);
        else
            EXPECT_GT(vy * shots[i].pushed, 0.1f);
    }
}

// Gravity follows stage 5 for every fighter, the wizard too, and for one made during it.
TEST_F(Wizzard, GravityTurnsForEveryFighterDuringStage5) {
    Fighter& first = MakeFighter(Side::left, {-4, 0});
    MakeWizzard({4, 0});
    Fighter& boss = *wizzard->GetComponent<Fighter>();
    ReachStage(5);
    EXPECT_TRUE(first.IsGravityInverted());
    EXPECT_TRUE(boss.IsGravityInverted());
    first.entity().Destroy();
    Step();
    Fighter& again = MakeFighter(Side::left, {-4, 0});
    ASSERT_NE(again.GetComponent<BossWizzardGravityListener>(), nullptr);
    StepSeconds(0.3f);
    EXPECT_TRUE(again.IsGravityInverted());
    EXPECT_GT(again.entity().Position().y, 0.3f) << "falls upward";
    ReachStage(6);
    for (Fighter* f : {&again, &boss}) EXPECT_FALSE(f->IsGravityInverted());
    StepSeconds(0.5f);
    EXPECT_LT(BodyOf(again).velocity().y, 0) << "falls down again";
}

}  // namespace
}  // namespace cd
