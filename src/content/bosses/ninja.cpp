// The ninja: aimed single shots that weave in flight, more of them than the fox, and its
// gravity turned over every few seconds.
#include "bosses/boss_ninja.h"
#include "content/art/palette.h"
#include "content/bosses/boss_cast.h"
#include "content/bosses/boss_weapons.h"
#include "content/particle_bursts.h"

namespace cd::content {
namespace {

// Its gravity turning over: streaks shooting out both ways along the turn.
const eng::Template& GravityFlip() {
    static auto t = [] {
        // Born on a ring round the fighter, so the turn shows at once and not behind it.
        auto up = Burst(Palette::kCyan, 16, 8, 10, 0.65f, 0.24f);
        up.direction = 90;
        up.emitRadius = 0.5f;
        up.drag = 2;
        auto down = up;
        down.direction = -90;
        auto ring = Burst(Palette::kWhite, 18, 3, 360, 0.5f, 0.2f);
        ring.emitRadius = 0.7f;
        return Layered("GravityFlip", {up, down, ring}, 0.7f);
    }();
    return t;
}

void NinjaWeapon(eng::Entity& root, eng::Entity& muzzle) {
    BurstWeapon<BossNinjaShooter>(root, muzzle);
    root.GetComponent<BossNinjaShooter>()->projectileInst = &NinjaProjectile();
}

BossFighter& NinjaBrain(eng::Entity& boss) {
    auto& ninja = boss.AddComponent<BossNinja>();
    ninja.switchVfx = &GravityFlip();
    return ninja;
}

const BossRegistration kBossNinja{{
    .fighter = {.rosterPlace = 30,
                .stats = {.name = "BossNinja",
                          .defaultUnlock = false,
                          .jumpsAmountData = {3},
                          .reloadDurationData = {0.8f},
                          .accuracyData = {0.15f},
                          .maxHealthData = {6.25f},
                          .bulletSpeedData = {13},
                          .maxJumpHeightData = {1.2f},
                          .cratesAmountData = {4}},
                .bodySize = {0.7f, 1},
                .look = {.sprite = "boss_ninja", .height = 1.3f, .bodyHeight = 1},
                .portrait = "boss_ninja",
                .weapon = &NinjaWeapon},
    // The jump and shoot timings are the brain's own, set on its first frame.
    .timings = {},
    .brain = &NinjaBrain,
}};

}  // namespace
}  // namespace cd::content
