// The blimp, won from the story's blimp: wide and tough, but with a low jump.
#include "content/fighters/roster.h"

namespace cd::content {
namespace {

const FighterRegistration kBlimp{{
    .rosterPlace = 50,
    .stats = {.name = "Blimp",
              .defaultUnlock = false,
              .jumpsAmountData = {2},
              .reloadDurationData = {0.6f},
              .accuracyData = {0.1f},
              .maxHealthData = {5},
              .bulletSpeedData = {12},
              .maxJumpHeightData = {2.2f},
              .cratesAmountData = {4}},
    .bodySize = {1.4f, 0.9f},
    .look = {.sprite = "boss_blimp", .height = 1.3f, .bodyHeight = 0.9f},
    .portrait = "boss_blimp",
}};

}  // namespace
}  // namespace cd::content
