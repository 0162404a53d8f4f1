// The wizard, the last boss: the toughest hide, pairs of shots at a steady pace, and six
// stages that turn its keep upside down.
#include "bosses/boss_wizzard.h"
#include "content/arenas/storm_keep.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

// Its stages play on the keep's stage set.
BossFighter& WizzardBrain(eng::Entity& boss) {
    auto& wizzard = boss.AddComponent<BossWizzard>();
    TakeUpStormKeepStage(wizzard);
    return wizzard;
}

// "thunder" as its lightning strikes.
const SoundGroupsRegistration kWizzardSounds{"WizzardSounds"};

const BossRegistration kBossWizzard{{
    .fighter = {.rosterPlace = 90,
                .stats = {.name = "BossWizzard",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {1.9f},
                          .accuracyData = {0.2f},
                          // The least health at which shots of 1 land every stage's end:
                          // at 5 a stage's share fell between two hits.
                          .maxHealthData = {6.5f},
                          .bulletSpeedData = {13},
                          .maxJumpHeightData = {3},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 1.2f},
                .look = {.sprite = "boss_wizzard", .height = 1.8f, .bodyHeight = 1.2f},
                .portrait = "boss_wizzard",
                .weapon = &BurstWeapon<BossWizzardShooter>},
    .timings = {.minWaitShootTime = 1.9f, .maxWaitShootTime = 3.5f},
    .brain = &WizzardBrain,
}};

}  // namespace
}  // namespace cd::content
