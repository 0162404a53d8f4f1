// The ninja: aimed single shots, and more of them than the fox.
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"

namespace cd::content {
namespace {

const BossRegistration kBossNinja{{
    .fighter = {.rosterPlace = 30,
                .stats = {.name = "BossNinja",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {0.8f},
                          .accuracyData = {0.15f},
                          .maxHealthData = {6},
                          .bulletSpeedData = {11},
                          .maxJumpHeightData = {3},
                          .cratesAmountData = {4}},
                .bodySize = {0.7f, 1},
                .look = {.sprite = "boss_ninja", .height = 1.3f, .bodyHeight = 1},
                .portrait = "boss_ninja",
                .weapon = &BurstWeapon<BossNinjaShooter>},
    .timings = {.minWaitShootTime = 0.7f, .maxWaitShootTime = 2},
}};

}  // namespace
}  // namespace cd::content
