// The fox: quick on its feet, it aims its single shots at the person from a little above and
// every few seconds teleports to another bush of its woods.
#include "bosses/boss_fox.h"
#include "content/arenas/fox_woods.h"
#include "content/art/palette.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"
#include "content/particle_bursts.h"
#include "content/sounds/sound_library.h"

namespace cd::content {
namespace {

// Its teleport, seen at both ends: smoke and orange sparks where it vanishes, leaves and
// smoke bursting out where it comes out.
const eng::Template& TeleportVanish() {
    static auto t = [] {
        // A ring of smoke where the fox stood, sparks flying off it and a few rising away.
        auto smoke = Burst(Palette::kWhite, 16, 2.5f, 360, 0.6f, 0.5f);
        smoke.emitRadius = 0.5f;
        smoke.sizeOverLife.keys = {{0, 1}, {0.3f, 1.2f}, {1, 0}};
        auto sparks = Burst(Palette::kOrange, 14, 5, 360, 0.5f, 0.2f);
        auto rise = Burst(Palette::kGold, 8, 3, 25, 0.6f, 0.16f);
        rise.gravity = {0, 4};
        return Layered("TeleportVanish", {smoke, sparks, rise}, 0.7f);
    }();
    return t;
}

const eng::Template& TeleportAppear() {
    static auto t = [] {
        auto smoke = Burst(Palette::kWhite, 16, 4, 360, 0.6f, 0.5f);
        auto leaves = Burst(Palette::kGrass, 12, 6, 140, 0.7f, 0.2f);
        leaves.gravity = {0, -6};
        leaves.rotationMax = 90;
        leaves.angularVelocityMin = -360;
        leaves.angularVelocityMax = 360;
        auto light = Burst(Palette::kLime, 8, 4.5f, 140, 0.5f, 0.14f);
        light.gravity = leaves.gravity;
        auto sparks = Burst(Palette::kOrange, 10, 6.5f, 360, 0.35f, 0.18f);
        return Layered("TeleportAppear", {smoke, leaves, light, sparks}, 0.8f);
    }();
    return t;
}

BossFighter& FoxBrain(eng::Entity& boss) {
    auto& fox = boss.AddComponent<BossFox>();
    fox.bushSpawnPositions = FoxBushSpots();
    fox.teleportInVfx = &TeleportVanish();  // where the fox goes into its teleport
    fox.teleportOutVfx = &TeleportAppear();
    return fox;
}

// "teleport in" and "teleport out".
const SoundGroupsRegistration kFoxSounds{"FoxSounds"};

const BossRegistration kBossFox{{
    .fighter = {.rosterPlace = 20,
                .stats = {.name = "BossFox",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {0.7f},
                          .accuracyData = {0.3f},
                          .maxHealthData = {6},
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
