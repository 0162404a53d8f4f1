// The kid, the first boss: slow to shoot and easy to hit, but each shot is a pair.
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"

namespace cd::content {
namespace {

const BossRegistration kBossKid{{
    .fighter = {.rosterPlace = 10,
                .stats = {.name = "BossKid",
                          .defaultUnlock = true,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {1.1f},
                          .accuracyData = {0.45f},
                          .maxHealthData = {3},
                          .bulletSpeedData = {9},
                          .maxJumpHeightData = {2.6f},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 0.9f},
                .look = {.sprite = "boss_kid", .height = 1.3f, .bodyHeight = 0.9f},
                .portrait = "boss_kid",
                .weapon = &BurstWeapon<KidShooter>},
    .timings = {.minWaitShootTime = 1.4f, .maxWaitShootTime = 3.5f},
}};

}  // namespace
}  // namespace cd::content
