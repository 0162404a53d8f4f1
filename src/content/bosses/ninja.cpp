// The ninja: aimed single shots that weave in flight, more of them than the fox, and its
// gravity turned over every few seconds.
#include "bosses/boss_ninja.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"
#include "content/effects.h"

namespace cd::content {
namespace {

void NinjaWeapon(eng::Entity& root, eng::Entity& muzzle) {
    BurstWeapon<BossNinjaShooter>(root, muzzle);
    root.GetComponent<BossNinjaShooter>()->projectileInst = &NinjaProjectile();
}

BossFighter& NinjaBrain(eng::Entity& boss) {
    auto& ninja = boss.AddComponent<BossNinja>();
    ninja.switchVfx = &GravityFlip();
    return ninja;
}

const BossRegistration kBossNinja{{
    .fighter = {.rosterPlace = 30,
                .stats = {.name = "BossNinja",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {0.8f},
                          .accuracyData = {0.15f},
                          .maxHealthData = {5},
                          .bulletSpeedData = {11},
                          .maxJumpHeightData = {3},
                          .cratesAmountData = {4}},
                .bodySize = {0.7f, 1},
                .look = {.sprite = "boss_ninja", .height = 1.3f, .bodyHeight = 1},
                .portrait = "boss_ninja",
                .weapon = &NinjaWeapon},
    // The jump and shoot timings are the brain's own, set on its first frame.
    .timings = {},
    .brain = &NinjaBrain,
}};

}  // namespace
}  // namespace cd::content
