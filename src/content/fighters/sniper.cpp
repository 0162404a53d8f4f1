// The sniper, won from the story's sniper: very fast, very straight shots and a slow reload.
#include "content/fighters/roster.h"

namespace cd::content {
namespace {

const FighterRegistration kSniper{{
    .rosterPlace = 70,
    .stats = {.name = "Sniper",
              .defaultUnlock = false,
              .jumpsAmountData = {2},
              .reloadDurationData = {0.9f},
              .accuracyData = {0.02f},
              .maxHealthData = {3},
              .bulletSpeedData = {22},
              .maxJumpHeightData = {2.6f},
              .cratesAmountData = {4}},
    .bodySize = {0.8f, 1.1f},
    .look = {.sprite = "boss_sniper", .height = 1.5f, .bodyHeight = 1.1f},
    .portrait = "boss_sniper",
}};

}  // namespace
}  // namespace cd::content
