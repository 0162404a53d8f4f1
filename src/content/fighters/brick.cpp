// Brick, the wizard: tall and thin, in blue, his hat above the collider. Sturdy: more health
// and faster shots, but one jump less, a slower reload and a wider spread.
#include "content/fighters/roster.h"

namespace cd::content {
namespace {

const FighterRegistration kBrick{{
    .rosterPlace = 20,
    .stats = {.name = "Brick",
              .defaultUnlock = true,
              .jumpsAmountData = {2},
              .reloadDurationData = {0.45f},
              .accuracyData = {0.12f},
              .maxHealthData = {4},
              .bulletSpeedData = {14},
              .maxJumpHeightData = {2.4f},
              .cratesAmountData = {4}},
    .bodySize = {1.0f, 1.2f},
    .look = {.sprite = "fighter_blue", .height = 1.65f, .bodyHeight = 1.2f},
    .portrait = "fighter_blue",
}};

}  // namespace
}  // namespace cd::content
