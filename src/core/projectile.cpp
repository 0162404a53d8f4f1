/*
 * Flies a shot from launch to its first trigger. OnCreate caches the body and colliders that Init
 * uses, so it has to run first; Init then sets the velocity and the ignored collisions, and raises
 * initializedEvent last. Each frame turns the shot along its velocity, and each physics step
 * removes it once it is well outside the view. A trigger applies damage, a push or both, then
 * destroys the shot.
 */
#include "core/projectile.h"

#include <cmath>

#include "core/arena_view.h"
#include "core/health.h"
#include "core/pushable.h"
#include "core/sfx.h"
#include "core/shield_interface.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace cd {

namespace {
constexpr float kRemoveMargin = 4;
constexpr float kShieldProbeRadius = 0.5f;

// Degrees counter-clockwise from the x axis: (0, 1) gives 90 and (-1, 0) gives 180.
float AngleOf(eng::Vec2 v) {
    return std::atan2(v.y, v.x) * eng::kRad2Deg;
}
}  // namespace

void Projectile::OnCreate() {
    rb = GetComponent<eng::Rigidbody>();
    myColliders = entity().GetComponents<eng::Collider>();
}

void Projectile::Init(eng::Entity* ownerEntity, eng::Vec3 dir, float speed) {
    owner = ownerEntity;
    eng::Vec2 d = dir.xy().Normalized();
    // The direction is normalised first, so speed alone sets how fast the shot goes.
    if (rb) rb->SetVelocity(d * speed);
    eng::Vec2 at = entity().Position();
    if (shootVfx) scene().Instantiate(*shootVfx, at).SetRotation(AngleOf(dir.xy()));
    auto& physics = eng::Physics();
    if (ownerEntity)
        if (auto* ownerCollider = ownerEntity->GetComponent<eng::Collider>())
            for (eng::Collider* mine : myColliders) physics.IgnoreCollision(*ownerCollider, *mine);
    // A shield around the shooter never stops the shooter's own shots.
    for (eng::Collider* c : physics.OverlapCircle(at, kShieldProbeRadius)) {
        auto* shield = c->entity().GetComponent<IShield>();
        if (!shield) continue;
        if (eng::Collider* sc = shield->GetCollider())
            for (eng::Collider* mine : myColliders) physics.IgnoreCollision(*sc, *mine);
    }
    initializedEvent.Raise();
}

void Projectile::ApplyForce(eng::Vec3 force) {
    if (rb) rb->AddForce(force.xy());
}

void Projectile::OnFrame() {
    if (!rb) return;
    eng::Vec2 v = rb->velocity();
    // Near standstill the velocity gives no usable angle, so the last rotation is kept.
    if (v.Length() > 0.1f) entity().SetRotation(AngleOf(v));
}

void Projectile::OnPhysicsStep() {
    IArenaView* cam = IArenaView::Current();
    if (cam && !entity().IsDestroying() && cam->IsBeyondView(entity().Position(), kRemoveMargin))
        entity().Destroy();
}

void Projectile::OnTriggerBegin(eng::Collider& other) {
    // Ends at its first trigger: several overlaps reported in one step still hit once.
    if (hit_ || entity().IsDestroying()) return;
    hit_ = true;
    eng::Vec2 v = rb ? rb->velocity() : eng::Vec2{};
    eng::Vec2 n = v.Normalized();
    eng::Entity& target = other.entity();
    if (auto* health = target.GetComponent<Health>()) {
        health->damage(owner.Get(), damageAmount, {n, 0});
        if (IArenaView* cam = IArenaView::Current()) cam->Shake(0.2f, 0.1f, {n, 0});
    }
    // Not an alternative to the damage above: a target with both Health and Pushable is hurt and
    // pushed.
    if (auto* pushable = target.GetComponent<Pushable>()) {
        // Only the horizontal velocity is passed on: a shot moving at (6, -2) pushes with (6, 0).
        pushable->Push({v.x, 0});
        if (IArenaView* cam = IArenaView::Current()) cam->Shake(0.2f, 0.1f, {n, 0});
    }
    if (hitVfx)
        scene().Instantiate(*hitVfx, entity().Position() + n * 0.4f).SetRotation(AngleOf(n));
    Sfx::PlayAt("hit rock", entity().Position());
    entity().Destroy();
}

}  // namespace cd
