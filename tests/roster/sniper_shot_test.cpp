// The sniper's instant hit: through what has no health, into the first thing that has one,
// with its beam drawn to where the shot stopped; and the swing of its rifle.
#include <gtest/gtest.h>

#include <cmath>

#include "core/fighter.h"
#include "core/health.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time.h"
#include "roster/fighter_sniper.h"
#include "roster/sniper_shooter.h"
#include "roster_fixture.h"

namespace cd::testing {
namespace {

struct ShotCase {
    const char* name;
    bool wall, crate, opponent;
    float beamEndX;  // where the beam ends; NAN: the full range
};

class SniperShot : public RosterArena, public ::testing::WithParamInterface<ShotCase> {
  protected:
    // The sniper on the left, its rifle held level and its shot kept from straying.
    Fighter& Sniper() {
        Fighter& sniper = Spawn("Sniper", Side::left, {-6, -1.9f});
        auto* swing = sniper.GetComponent<FighterSniper>();
        swing->rotateSpeed = 0;
        auto& weapon = *sniper.GetComponent<SniperShooter>();
        steady_ = *weapon.stats;
        steady_.accuracyData.Value = 0;
        weapon.InitStats(&steady_);
        return sniper;
    }
    // A post standing across the shot's line, with a health (a crate) or without (a wall).
    Health* Post(float x, bool withHealth) {
        eng::Entity& e = MakePlatform({x, 0}, {0.4f, 6}, "Untagged");
        if (!withHealth) return nullptr;
        auto& h = e.AddComponent<Health>();
        h.Init(3);
        return &h;
    }
    eng::Entity* Beam() { return scene().FindEntity("SniperBeam"); }

  private:
    FighterStats steady_;
};

TEST_P(SniperShot, StopsAtTheFirstThingWithAHealthAndDrawsItsBeamThere) {
    const ShotCase& c = GetParam();
    Fighter& sniper = Sniper();
    if (c.wall) Post(-3, false);
    Health* crate = c.crate ? Post(0, true) : nullptr;
    Fighter* opponent = c.opponent ? &Spawn("CrateKid", Side::right, {4, -1.9f}) : nullptr;
    Step(2);
    SoundLog sounds;
    InputOf(sniper).PressShoot();
    Step();

    if (opponent) {
        EXPECT_EQ(HealthOf(*opponent).getHealth(),
                  HealthOf(*opponent).InitialHealth() - (c.crate ? 0 : 1));
    }
    if (crate) {
        EXPECT_EQ(crate->getHealth(), 2);
    }
    EXPECT_EQ(sounds.Count("shoot sniper"), 1);
    ASSERT_NE(Beam(), nullptr);
    const float length = Beam()->GetComponentInChildren<eng::SpriteRenderer>()->size.x;
    if (std::isnan(c.beamEndX))
        EXPECT_FLOAT_EQ(length, SniperShooter::kRange);
    else
        EXPECT_NEAR((Beam()->Position() + Beam()->Right() * length).x, c.beamEndX, 0.05f);
}

// The posts' near faces: the wall's at -3.2, the crate's at -0.2; the kid's body at 4 - 0.35.
INSTANTIATE_TEST_SUITE_P(
    Cases, SniperShot,
    ::testing::Values(ShotCase{"ThroughAWallIntoTheOpponent", true, false, true, 3.65f},
                      ShotCase{"ACrateInTheWayTakesTheHit", true, true, true, -0.2f},
                      ShotCase{"AWallWithNothingBehindEndsTheBeam", true, false, false, -3.2f},
                      ShotCase{"NothingAtAllDrawsTheFullRange", false, false, false, NAN}),
    [](const auto& shot) { return std::string(shot.param.name); });

class SniperRifle : public RosterArena {};

TEST_F(SniperRifle, SwingsItsAngleEachWayAndReloadsWithTheReloadSound) {
    Fighter& sniper = Spawn("Sniper", Side::left, {-6, -1.9f});
    auto& swing = *sniper.GetComponent<FighterSniper>();
    swing.rotateAngle = 30;
    eng::Entity& gun = *swing.gunTr;
    float lowest = 0, highest = 0;
    for (int i = 0; i < 400; ++i) {  // over a whole swing of 2 pi seconds
        Step();
        lowest = std::min(lowest, gun.localRotation);
        highest = std::max(highest, gun.localRotation);
    }
    EXPECT_NEAR(highest, 30, 0.5f);
    EXPECT_NEAR(lowest, -30, 0.5f);
    SoundLog sounds;
    InputOf(sniper).PressShoot();
    InputOf(sniper).PressShoot();
    EXPECT_EQ(sounds.Count("shoot sniper"), 1);
    EXPECT_EQ(sounds.Count("reload"), 1) << "a shot during the reload says so";
}

}  // namespace
}  // namespace cd::testing
