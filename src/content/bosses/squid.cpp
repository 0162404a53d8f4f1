// The squid: the base boss as it is, with a tougher hide and a quicker reload.
#include "bosses/boss_squid.h"
#include "content/bosses/boss_cast.h"

namespace cd::content {
namespace {

const BossRegistration kBossSquid{{
    .fighter = {.rosterPlace = 50,
                .stats = {.name = "BossSquid",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {0.6f},
                          .accuracyData = {0.15f},
                          .maxHealthData = {8},
                          .bulletSpeedData = {12},
                          .maxJumpHeightData = {2},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 1},
                .look = {.sprite = "boss_squid", .height = 1.4f, .bodyHeight = 1},
                .portrait = "boss_squid"},
    .timings = {.minWaitShootTime = 0.4f, .maxWaitShootTime = 1.6f},  // an inky barrage
    .brain = &PlainBrain<BossSquid>,
}};

}  // namespace
}  // namespace cd::content
