// The soldier, won from the story's soldier: fires bursts of three, with a slow
// reload and a single high jump.
#include "content/bosses/boss_weapons.h"
#include "content/fighters/roster.h"

namespace cd::content {
namespace {

const FighterRegistration kSoldier{{
    .rosterPlace = 40,
    .stats = {.name = "Soldier",
              .defaultUnlock = false,
              .jumpsAmountData = {1},
              .reloadDurationData = {1.7f},
              .accuracyData = {0.16f},
              .maxHealthData = {4},
              .bulletSpeedData = {11},
              .maxJumpHeightData = {3},
              .cratesAmountData = {4}},
    .bodySize = {0.8f, 1},
    .look = {.sprite = "boss_soldier", .height = 1.35f, .bodyHeight = 1},
    .portrait = "boss_soldier",
    .weapon = &BurstWeapon<SoldierShooter>,
}};

}  // namespace
}  // namespace cd::content
