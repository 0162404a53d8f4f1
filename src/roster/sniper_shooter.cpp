/*
 * Fires the sniper's instant shot: AttemptToShoot picks a strayed direction, Fire finds where it
 * stops and deals the damage, and DrawBeam stretches a picture over that same distance.
 */
#include "roster/sniper_shooter.h"

#include <cmath>

#include "core/arena_view.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/entity.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/scene.h"
#include "roster/spread.h"

namespace cd {

bool SniperShooter::AttemptToShoot() {
    // Refused before any effect, so a failed press makes no sound and starts no reload.
    if (!CanShoot() || !stats) return false;
    eng::Entity& muzzle = shootPosTr ? *shootPosTr : entity();
    const eng::Vec2 from = muzzle.Position();
    const eng::Vec2 dir = muzzle.Right() + kWorldUp * Spread(*stats);
    const eng::Vec2 end = Fire(from, dir);
    DrawBeam(from, dir, (end - from).Length());
    Sfx::Play("shoot sniper");
    StartReload();
    return true;
}

eng::Vec2 SniperShooter::Fire(eng::Vec2 from, eng::Vec2 dir) {
    const std::vector<eng::RaycastHit> hits = eng::Physics().RaycastAll(from, dir, kRange);
    // Spread changes the length of dir, so a miss is measured along the unit vector and ends
    // kRange, 40 units, away.
    const eng::Vec2 unit = dir.Normalized();
    if (hits.empty()) return from + unit * kRange;
    if (IArenaView* cam = IArenaView::Current()) cam->Shake(kShakeForce, kShakeDuration, {unit, 0});
    // One victim per shot: the loop returns at the first hit that has a health.
    for (const eng::RaycastHit& hit : hits) {
        auto* health = hit.collider->entity().GetComponent<Health>();
        if (!health) continue;
        health->damage(&entity(), 1, {dir, 0});
        return hit.point;
    }
    // Nothing hit has a health, so the beam ends at the first hit.
    return hits.front().point;
}

void SniperShooter::DrawBeam(eng::Vec2 from, eng::Vec2 dir, float length) {
    if (!shootEffectInst) return;
    eng::Entity& beam = scene().Instantiate(*shootEffectInst, from);
    beam.SetRotation(std::atan2(dir.y, dir.x) * eng::kRad2Deg);
    if (auto* picture = beam.GetComponentInChildren<eng::SpriteRenderer>()) {
        picture->size.x = length;
        // The picture is drawn round its middle: half the length out, it starts at the gun.
        picture->entity().localPosition.x = length / 2;
    }
}

}  // namespace cd
