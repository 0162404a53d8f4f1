// The fox, won from the story's fox: light and quick, with fast shots and a high triple
// jump but a wide spread; while it is in the arena every coins crate pays double.
#include "content/fighters/roster.h"
#include "content/match_assets.h"
#include "platform/entity.h"
#include "roster/fighter_fox.h"

namespace cd::content {
namespace {

void AddDoubleCoins(eng::Entity& root) {
    root.AddComponent<FighterFox>().coinsMultiplierRef = &CoinsMultiplier();
}

const FighterRegistration kFox{{
    .rosterPlace = 30,
    .stats = {.name = "Fox",
              .defaultUnlock = false,
              .jumpsAmountData = {3},
              .reloadDurationData = {0.45f},
              .accuracyData = {0.14f},
              .maxHealthData = {4},
              .bulletSpeedData = {17},
              .maxJumpHeightData = {3},
              .cratesAmountData = {4}},
    .bodySize = {0.8f, 0.9f},
    .look = {.sprite = "boss_fox", .height = 1.3f, .bodyHeight = 0.9f},
    .portrait = "boss_fox",
    .ability = &AddDoubleCoins,
}};

}  // namespace
}  // namespace cd::content
