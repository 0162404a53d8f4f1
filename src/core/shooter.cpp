/*
 * Fires one projectile from the muzzle and starts the reload. A refused attempt returns before any
 * side effect, so the scene, the sound and the timer stay untouched.
 */
#include "core/shooter.h"

#include "core/fighter_stats.h"
#include "core/projectile.h"
#include "core/sfx.h"
#include "platform/random.h"
#include "platform/time.h"

namespace cd {

bool Shooter::AttemptToShoot() {
    // The stats check also covers StartReload, which dereferences stats without testing it.
    if (!CanShoot() || !stats) return false;
    eng::Vec2 muzzle = shootPosTr ? shootPosTr->Position() : entity().Position();
    eng::Vec2 right = view ? view->Right() : entity().Right();
    // The vertical deviation before normalising is uniform within +/- the accuracy value.
    float r = eng::Random::Value();
    // With r = 0.75 and an accuracy value of 0.2, the offset is 0.25 * 2 * 0.2 = 0.1 upward.
    eng::Vec2 dir = right + eng::Vec2{0, 1} * ((r - 0.5f) * 2 * stats->accuracyData.Value);
    if (projectileInst) {
        eng::Entity& p = scene().Instantiate(*projectileInst, muzzle);
        if (auto* projectile = p.GetComponent<Projectile>())
            projectile->Init(&entity(), {dir, 0}, stats->bulletSpeedData.Value);
    }
    Sfx::PlayAt("shoot", entity().Position());
    StartReload();
    return true;
}

}  // namespace cd
