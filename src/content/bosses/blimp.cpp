// The blimp: a wide target that takes many hits and keeps up a steady fire; it never jumps
// but floats on a slow figure around where it appears.
#include "bosses/boss_blimp.h"
#include "content/bosses/boss_cast.h"

namespace cd::content {
namespace {

const BossRegistration kBossBlimp{{
    .fighter = {.rosterPlace = 60,
                .stats = {.name = "BossBlimp",
                          .defaultUnlock = false,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {0.6f},
                          .accuracyData = {0.12f},
                          .maxHealthData = {7.5f},
                          .bulletSpeedData = {12},
                          .maxJumpHeightData = {2},
                          .cratesAmountData = {4}},
                .bodySize = {1.4f, 0.9f},
                .look = {.sprite = "boss_blimp", .height = 1.15f, .bodyHeight = 0.9f},
                .portrait = "boss_blimp"},
    .timings = {.minWaitJumpTime = 0.8f, .maxWaitJumpTime = 1.6f, .maxExtraWaitTime = 4},
    .brain = &PlainBrain<BossBlimp>,
}};

}  // namespace
}  // namespace cd::content
