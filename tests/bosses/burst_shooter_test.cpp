// The burst weapons: how many projectiles each burst fires and how far apart, the reload
// counted from a burst's start, the spread, and the aim of the two aiming members.
#include "bosses/burst_shooter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "core/fighter_stats.h"
#include "core/projectile.h"
#include "core/reloading_indicator.h"
#include "core/sfx.h"
#include "platform/physics/rigidbody.h"
#include "platform/time.h"
#include "support/harness.h"
#include "testing/empty_effect.h"

namespace cd {
namespace {

// Fires real shooters against shared stats and watches the results from outside. Make builds and
// wires one member, the "shoot" sound stamps shotTimes once per projectile, and Directions reads
// the headings of the projectiles in the scene. Tests change stats before the shot they want to
// affect.
class BurstShooters : public testing_support::Harness {
  protected:
    void SetUp() override {
        // Longer than the longest burst, so a single attempt yields a single burst. Zero accuracy
        // makes directions exact, and a nonzero speed gives Directions a velocity to normalise.
        stats.reloadDurationData.Value = 5;
        stats.accuracyData.Value = 0;
        stats.bulletSpeedData.Value = 10;
        shotSub = Sfx::playedEvent().Subscribe([this](const std::string& g) {
            if (g == "shoot") shotTimes.push_back(eng::Time::time);
        });
    }
    // The handler writes into this fixture's shotTimes, so the subscription ends here, before the
    // members go.
    void TearDown() override { shotSub.Reset(); }

    // A right-side (mirrored) fighter at the origin with its shoot point in front of it.
    template <class T>
    T& Make(const std::function<void(T&)>& setup = {}) {
        T* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& e) {
                e.mirrored = true;
                eng::Entity& muzzle = e.AddChild("muzzle");
                muzzle.localPosition = {0.5f, 0};
                eng::Entity& reload = e.AddChild("reload");
                reload.AddComponent<ReloadingIndicator>().contentTr = &reload.AddChild("bar");
                made = &e.AddComponent<T>();
                made->shootPosTr = &muzzle;
                made->projectileInst = &projectile;
                made->InitStats(&stats);
                // Runs after the defaults are wired, so a test can override them, as the quicker
                // soldier does with bulletDelay.
                if (setup) setup(*made);
            },
            "Shooter");
        Step();
        return *made;
    }

    // Covers every projectile still in the scene, not just the latest burst, so a test that wants
    // one shot must clear the earlier ones.
    std::vector<eng::Vec2> Directions() const {
        std::vector<eng::Vec2> out;
        for (Projectile* p : const_cast<BurstShooters*>(this)->scene().FindAll<Projectile>())
            out.push_back(p->rb->velocity().Normalized());
        return out;
    }

    FighterStats stats;
    eng::Template projectile{"TestProjectile", [](eng::Entity& e) {
                                 // Without gravity a projectile keeps its launch direction,
                                 // however many frames pass before Directions reads it.
                                 e.AddComponent<eng::Rigidbody>().gravityScale = 0;
                                 auto& p = e.AddComponent<Projectile>();
                                 p.shootVfx = p.hitVfx = &testing::EmptyEffect();
                             }};
    std::vector<float> shotTimes;
    eng::Subscription shotSub;
};

TEST_F(BurstShooters, EachMemberFiresItsCountWithItsPauses) {
    struct Case {
        const char* name;
        std::function<BurstShooter&()> make;
        int projectiles;
        float pause;
    };
    // Each lambda spells out its reference return type, since a deduced one would return the
    // shooter by value and not the one living in the scene. Building inside the lambda also delays
    // each shooter until its row runs.
    const Case cases[] = {
        {"fox", [&]() -> BurstShooter& { return Make<BossFoxShooter>(); }, 1, 0},
        {"ninja", [&]() -> BurstShooter& { return Make<BossNinjaShooter>(); }, 1, 0},
        {"wizzard", [&]() -> BurstShooter& { return Make<BossWizzardShooter>(); }, 2, 0.4f},
        {"kid", [&]() -> BurstShooter& { return Make<KidShooter>(); }, 2, 0.4f},
        {"soldier", [&]() -> BurstShooter& { return Make<SoldierShooter>(); }, 3, 0.5f},
        {"soldier, quicker",
         [&]() -> BurstShooter& {
             return Make<SoldierShooter>([](SoldierShooter& s) { s.bulletDelay = 0.2f; });
         },
         3, 0.2f},
    };
    for (const Case& c : cases) {
        shotTimes.clear();
        BurstShooter& shooter = c.make();
        // Read after Make has stepped and with no frame before the attempt, so the reload must end
        // at exactly start + 5.
        const float start = eng::Time::time;
        ASSERT_TRUE(shooter.AttemptToShoot()) << c.name;
        ASSERT_EQ(shotTimes.size(), 1u) << c.name << ": the first projectile leaves at once";
        EXPECT_FLOAT_EQ(shooter.nextShootTime, start + 5) << c.name << ": reload from the start";
        // The slowest burst spans 2 * 0.5 = 1 s, so 3 s would also expose a surplus projectile.
        StepSeconds(3);
        ASSERT_EQ(shotTimes.size(), static_cast<size_t>(c.projectiles)) << c.name;
        // Single-shot rows skip this loop, which leaves their pause of 0 unused. Shots land on
        // frames, hence the tolerance of a frame and a half.
        for (size_t i = 1; i < shotTimes.size(); ++i)
            EXPECT_NEAR(shotTimes[i] - shotTimes[i - 1], c.pause, kFrame * 1.5f) << c.name;
        shooter.entity().Destroy();
        Step();
    }
}

TEST_F(BurstShooters, ASoldierBurstSpansTwoBulletDelays) {
    auto& soldier = Make<SoldierShooter>();
    soldier.AttemptToShoot();
    StepSeconds(2);
    ASSERT_EQ(shotTimes.size(), 3u);
    // Three shots have two gaps, 1 s in all. The tolerance covers both gaps together, so lateness
    // may not build up from one pause to the next.
    EXPECT_NEAR(shotTimes[2] - shotTimes[0], 2 * 0.5f, kFrame * 1.5f);
}

TEST_F(BurstShooters, AnAttemptAtExactlyTheReloadTimeFailsAndTheNextFrameFires) {
    auto& kid = Make<KidShooter>();
    // Time stands still until Step, so the attempt meets exact equality. The comparison must be
    // strict: the refused attempt fires nothing, and one frame later the same call succeeds.
    kid.nextShootTime = eng::Time::time;
    EXPECT_FALSE(kid.CanShoot());
    EXPECT_FALSE(kid.AttemptToShoot());
    EXPECT_TRUE(shotTimes.empty());
    Step();
    EXPECT_TRUE(kid.AttemptToShoot());
}

TEST_F(BurstShooters, ReloadingAttemptsFailUntilTheReloadEnds) {
    auto& soldier = Make<SoldierShooter>();
    ASSERT_TRUE(soldier.AttemptToShoot());
    // 4.9 s of a 5 s reload gives 4.9 / 5 = 0.98. The next 0.2 s passes the end, and the new shot
    // sends the share back to 0.
    StepSeconds(4.9f);
    EXPECT_FALSE(soldier.AttemptToShoot());
    EXPECT_NEAR(soldier.Reloading01(), 0.98f, 0.01f);
    StepSeconds(0.2f);
    EXPECT_TRUE(soldier.AttemptToShoot());
    EXPECT_FLOAT_EQ(soldier.Reloading01(), 0);
}

TEST_F(BurstShooters, WithNoSpreadEveryProjectileFollowsTheShootPointsRightAxis) {
    Make<SoldierShooter>().AttemptToShoot();
    StepSeconds(1.2f);
    ASSERT_EQ(Directions().size(), 3u);
    for (eng::Vec2 d : Directions()) {
        EXPECT_NEAR(d.x, -1, 1e-4f) << "a right-side fighter shoots towards -x";
        EXPECT_NEAR(d.y, 0, 1e-4f);
    }
}

TEST_F(BurstShooters, SpreadStaysWithinTwiceTheAccuracyForASingleShot) {
    stats.accuracyData.Value = 0.2f;
    // With no reload nextShootTime equals the time of the shot, which still refuses a second one
    // in the same frame, so the loop steps before each attempt.
    stats.reloadDurationData.Value = 0;
    auto& ninja = Make<BossNinjaShooter>();
    float widest = 0;
    for (int i = 0; i < 200; ++i) {
        Step();
        ASSERT_TRUE(ninja.AttemptToShoot());
    }
    // The slope d.y / d.x measures the spread, and fabs drops the sign that comes from shooting
    // towards -x. Two draws of up to 0.2 reach at most 0.4, while a slope above 0.25 can't come
    // from one draw alone.
    for (eng::Vec2 d : Directions()) widest = std::max(widest, std::fabs(d.y / d.x));
    EXPECT_LE(widest, 0.4f + 1e-4f);
    EXPECT_GT(widest, 0.25f) << "the two draws add up beyond one accuracy";
}

TEST_F(BurstShooters, AimingMembersTurnTheirShootPointToThePersonEachFrame) {
    Vector3Variable person{{-6, -3, 0}};
    struct Case {
        const char* name;
        std::function<AimingShooter&()> make;
        eng::Vec2 target;
    };
    // The fox aims 2.4 above the person, at y = -0.6 here, and the ninja at the person's own
    // position.
    const Case cases[] = {
        {"fox",
         [&]() -> AimingShooter& {
             return Make<BossFoxShooter>([&](BossFoxShooter& s) { s.playerPositionRef = &person; });
         },
         {-6, -3 + 2.4f}},
        {"ninja",
         [&]() -> AimingShooter& {
             return Make<BossNinjaShooter>(
                 [&](BossNinjaShooter& s) { s.playerPositionRef = &person; });
         },
         {-6, -3}},
    };
    for (const Case& c : cases) {
        AimingShooter& shooter = c.make();
        Step();
        const eng::Vec2 want = (c.target - shooter.shootPosTr->Position()).Normalized();
        ASSERT_TRUE(shooter.AttemptToShoot()) << c.name;
        const eng::Vec2 got = Directions().back();
        EXPECT_NEAR(got.x, want.x, 1e-3f) << c.name;
        EXPECT_NEAR(got.y, want.y, 1e-3f) << c.name;
        // Moves the person from below the shooter to above it, so an aim that didn't follow would
        // still point down.
        person.value = {-4, 4, 0};
        Step();
        const eng::Vec2 moved = shooter.shootPosTr->Right();
        EXPECT_GT(moved.y, 0) << c.name << ": the aim follows the person";
        shooter.entity().Destroy();
        // Leaves no old projectile for Directions().back() to pick up in the next row. The person
        // goes back too, because both rows share it.
        for (Projectile* p : scene().FindAll<Projectile>()) p->entity().Destroy();
        person.value = {-6, -3, 0};
        Step();
    }
}

TEST_F(BurstShooters, TheTwoShotMembersDoNotAim) {
    auto& kid = Make<KidShooter>();
    // A second of frames would turn an aiming member's shoot point, but the kid's stays on the
    // mirrored axis.
    StepSeconds(1);
    EXPECT_NEAR(kid.shootPosTr->Right().x, -1, 1e-5f);
}

}  // namespace
}  // namespace cd
