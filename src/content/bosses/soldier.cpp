// The soldier: sturdy, and every shot is a burst of three, though the bursts come seldom.
#include "bosses/boss_soldier.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"

namespace cd::content {
namespace {

const BossRegistration kBossSoldier{{
    .fighter = {.rosterPlace = 40,
                .stats = {.name = "BossSoldier",
                          .defaultUnlock = false,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {1.5f},
                          .accuracyData = {0.2f},
                          .maxHealthData = {6},
                          .bulletSpeedData = {11},
                          .maxJumpHeightData = {2.4f},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 1},
                .look = {.sprite = "boss_soldier", .height = 1.35f, .bodyHeight = 1},
                .portrait = "boss_soldier",
                .weapon = &BurstWeapon<SoldierShooter>},
    // Its brain fixes its own jump and shoot waits on its first frame.
    .timings = {},
    .brain = &PlainBrain<BossSoldier>,
}};

}  // namespace
}  // namespace cd::content
