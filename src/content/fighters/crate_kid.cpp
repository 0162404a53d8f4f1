// The crate kid: short and stocky, in red. Nimble: more jumps and a quick reload, but fragile.
#include "content/fighters/roster.h"

namespace cd::content {
namespace {

const FighterRegistration kCrateKid{{
    .rosterPlace = 10,
    .stats = {.name = "CrateKid",
              .defaultUnlock = true,
              .jumpsAmountData = {3},
              .reloadDurationData = {0.42f},
              .accuracyData = {0.12f},
              .maxHealthData = {3},
              .bulletSpeedData = {11},
              .maxJumpHeightData = {3},
              .cratesAmountData = {3}},
    .bodySize = {0.7f, 1.0f},
    .look = {.sprite = "fighter_red", .height = 1.25f, .bodyHeight = 1.0f},
    .portrait = "fighter_red",
}};

}  // namespace
}  // namespace cd::content
