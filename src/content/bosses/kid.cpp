// The kid, the first boss: slow to shoot and easy to hit, but each shot is a pair, and when
// nearly beaten it hides in a bubble-gum bubble that has to be burst first.
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"
#include "content/bosses/kid_pieces.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

// "bubble up" as it hides, "bubble pop" as the bubble bursts.
const SoundGroupsRegistration kKidSounds{"KidSounds"};

const BossRegistration kBossKid{{
    .fighter = {.rosterPlace = 10,
                .stats = {.name = "BossKid",
                          .defaultUnlock = true,
                          .jumpsAmountData = {2},
                          .reloadDurationData = {4},
                          .accuracyData = {0.65f},
                          // With 1 of 4 left it is below 0.3: the bubble comes up
                          // before the last hit instead of with it.
                          .maxHealthData = {4},
                          .bulletSpeedData = {9},
                          .maxJumpHeightData = {1.5f},
                          .cratesAmountData = {4}},
                .bodySize = {0.8f, 0.9f},
                .look = {.sprite = "boss_kid", .height = 1.3f, .bodyHeight = 0.9f},
                .portrait = "boss_kid",
                .weapon = &BurstWeapon<KidShooter>},
    // The brain sets its own jump and shoot waits on its first frame.
    .timings = {},
    .brain = &KidBrain,
}};

}  // namespace
}  // namespace cd::content
