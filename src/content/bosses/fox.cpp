// The fox: quick on its feet, it aims its single shots at the person from a little above and
// every few seconds teleports to another bush of its woods.
#include "bosses/boss_fox.h"
#include "content/arenas/fox_woods.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"
#include "content/effects.h"

namespace cd::content {
namespace {

BossFighter& FoxBrain(eng::Entity& boss) {
    auto& fox = boss.AddComponent<BossFox>();
    fox.bushSpawnPositions = FoxBushSpots();
    fox.teleportInVfx = &TeleportVanish();  // where the fox goes into its teleport
    fox.teleportOutVfx = &TeleportAppear();
    return fox;
}

const BossRegistration kBossFox{{
    .fighter = {.rosterPlace = 20,
                .stats = {.name = "BossFox",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {1},
                          .accuracyData = {0.3f},
                          .maxHealthData = {5},
                          .bulletSpeedData = {10},
                          .maxJumpHeightData = {3},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 0.9f},
                .look = {.sprite = "boss_fox", .height = 1.3f, .bodyHeight = 0.9f},
                .portrait = "boss_fox",
                .weapon = &BurstWeapon<BossFoxShooter>},
    // The jump and shoot timings are the brain's own, set on its first frame.
    .timings = {},
    .brain = &FoxBrain,
}};

}  // namespace
}  // namespace cd::content
