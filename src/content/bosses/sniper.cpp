// The sniper: shots so fast and straight that they are hard to dodge.
#include "content/bosses/boss_cast.h"

namespace cd::content {
namespace {

const BossRegistration kBossSniper{{
    .fighter = {.rosterPlace = 80,
                .stats = {.name = "BossSniper",
                          .defaultUnlock = false,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {0.8f},
                          .accuracyData = {0.03f},
                          .maxHealthData = {7},
                          .bulletSpeedData = {20},
                          .maxJumpHeightData = {2.4f},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 1.1f},
                .look = {.sprite = "boss_sniper", .height = 1.5f, .bodyHeight = 1.1f},
                .portrait = "boss_sniper"},
    .timings = {.minWaitShootTime = 0.8f, .maxWaitShootTime = 2},
}};

}  // namespace
}  // namespace cd::content
