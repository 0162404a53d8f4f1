// The robot, won from the story's robot: armoured, with fast and straight shots.
#include "content/fighters/roster.h"

namespace cd::content {
namespace {

const FighterRegistration kRobot{{
    .rosterPlace = 60,
    .stats = {.name = "Robot",
              .defaultUnlock = false,
              .jumpsAmountData = {2},
              .reloadDurationData = {0.6f},
              .accuracyData = {0.05f},
              .maxHealthData = {4},
              .bulletSpeedData = {15},
              .maxJumpHeightData = {2.4f},
              .cratesAmountData = {4}},
    .bodySize = {0.9f, 1.1f},
    .look = {.sprite = "boss_robot", .height = 1.45f, .bodyHeight = 1.1f},
    .portrait = "boss_robot",
}};

}  // namespace
}  // namespace cd::content
