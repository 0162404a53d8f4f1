// The fox: quick on its feet, and it aims its single shots at the person from a little above.
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"

namespace cd::content {
namespace {

const BossRegistration kBossFox{{
    .fighter = {.rosterPlace = 20,
                .stats = {.name = "BossFox",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {1},
                          .accuracyData = {0.3f},
                          .maxHealthData = {5},
                          .bulletSpeedData = {10},
                          .maxJumpHeightData = {3},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 0.9f},
                .look = {.sprite = "boss_fox", .height = 1.3f, .bodyHeight = 0.9f},
                .portrait = "boss_fox",
                .weapon = &BurstWeapon<BossFoxShooter>},
    .timings = {.minWaitShootTime = 1, .maxWaitShootTime = 2.8f},
}};

}  // namespace
}  // namespace cd::content
