// The aiming autopilot lands more of its shots than the timer autopilot against the same
// opponent: one on a ledge above, who hops now and then, as a person waiting for a shot does.
// And it fires on a tall opponent standing level with it, whose centre is above its gun.
#include <gtest/gtest.h>

#include "core/fighter.h"
#include "core/health.h"
#include "core/reloading_weapon.h"
#include "platform/physics/collider.h"
#include "roster_fixture.h"
#include "testing/aiming_fighter_input.h"

namespace cd::testing {
namespace {

class AimingAutopilot : public RosterArena {
  protected:
    struct Score {
        int fired = 0, landed = 0;
        double Share() const { return fired ? static_cast<double>(landed) / fired : 0; }
    };

    AimingAutopilot() { MakePlatform({5.5f, -0.75f}, {3, 0.5f}); }

    // Three minutes of `shooter` (with the given input) against a kid on the ledge that only
    // hops: long enough that a wide spread's luck over a few dozen shots does not decide it.
    template <class Input>
    Score Play(const char* shooterName) {
        const eng::Template* t = content::Roster().TemplateNamed(shooterName);
        eng::Entity& e = scene().Instantiate(*t, {-5.5f, -1.9f});
        auto& input = e.AddComponent<Input>();
        input.autoplay = !std::is_same_v<Input, AimingFighterInput>;
        auto& shooter = *e.GetComponent<Fighter>();
        wiring.Init(shooter, Side::left);
        Fighter& target = Spawn("CrateKid", Side::right, {5.5f, 0.1f});
        auto& jumper = InputOf(target);
        jumper.autoplay = true;
        jumper.rhythm.minShootGap = jumper.rhythm.maxShootGap = 1e6f;
        jumper.rhythm.minJumpGap = 1.5f;
        jumper.rhythm.maxJumpGap = 4;
        jumper.TurnOn();
        HealthOf(target).health = HealthOf(target).initialHealth = 1e6f;
        Score score;
        eng::Subscription hits =
            HealthOf(target).damagedEvent.Subscribe([&](eng::Vec3, float) { ++score.landed; });
        const ReloadingWeapon& weapon = *e.GetComponent<ReloadingWeapon>();
        float lastShot = weapon.nextShootTime;
        for (int frame = 0; frame < 3 * 60 * 60; ++frame) {
            Step();
            if (weapon.nextShootTime != lastShot) ++score.fired;
            lastShot = weapon.nextShootTime;
        }
        e.Destroy();
        target.entity().Destroy();
        Step();
        return score;
    }
};

TEST_F(AimingAutopilot, LandsMoreOfItsShotsThanTheTimerAutopilot) {
    for (const char* name : {"CrateKid", "Brick", "Fox", "Sniper", "Robot", "Soldier", "Blimp"}) {
        SCOPED_TRACE(name);
        const Score timer = Play<CodeDrivenFighterInput>(name);
        const Score aiming = Play<AimingFighterInput>(name);
        EXPECT_GT(aiming.fired, 10);
        EXPECT_GT(aiming.Share(), 1.3 * timer.Share())
            << "timer " << timer.landed << "/" << timer.fired << ", aiming " << aiming.landed << "/"
            << aiming.fired;
    }
}

// A kid stretched to twice a kid's height stands on the floor: its centre is well above the
// shooter's gun, but its body is across the gun's line. A shooter that never jumps must still
// fire and land its shots.
TEST_F(AimingAutopilot, LandsItsShotsOnATallOpponentStandingLevel) {
    eng::Entity& e =
        scene().Instantiate(*content::Roster().TemplateNamed("CrateKid"), {-5.5f, -1.9f});
    auto& input = e.AddComponent<AimingFighterInput>();
    input.rhythm.minJumpGap = input.rhythm.maxJumpGap = 1e6f;
    Fighter& shooter = *e.GetComponent<Fighter>();
    wiring.Init(shooter, Side::left);
    Fighter& target = Spawn("CrateKid", Side::right, {3, -1.4f});
    auto& body = *target.entity().GetComponent<eng::BoxCollider>();
    body.size.y = 2;
    body.Refresh();
    HealthOf(target).health = HealthOf(target).initialHealth = 1e6f;
    int landed = 0;
    eng::Subscription hits =
        HealthOf(target).damagedEvent.Subscribe([&](eng::Vec3, float) { ++landed; });
    for (int frame = 0; frame < 20 * 60; ++frame) Step();
    EXPECT_TRUE(shooter.IsOnGround());
    EXPECT_TRUE(target.IsOnGround());
    EXPECT_GE(landed, 5);
}

}  // namespace
}  // namespace cd::testing
