/*
 * Builds a breakable barrier on a Health component: creation finds the health and collider, Init
 * exempts the owner, and the health's death event ends it.
 */
#include "supershots/shield_itself.h"

#include "core/fighter.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace cd {

void ShieldItself::OnCreate() {
    health = GetComponent<Health>();
    if (health) {
        health->Init(1);
        diedSub_ =
            health->diedEvent.Subscribe([this](eng::Entity* damager) { onHealthDie(damager); });
    }
    myCollider = GetComponent<eng::Collider>();
}

void ShieldItself::OnDestroy() {
    diedSub_.Reset();
}

void ShieldItself::Init(Fighter* owner) {
    // Needs the collider that OnCreate looked up; with a null owner no collision is exempted.
    if (!owner || !myCollider) return;
    if (auto* ownerCollider = owner->entity().GetComponent<eng::Collider>())
        eng::Physics().IgnoreCollision(*ownerCollider, *myCollider);
}

void ShieldItself::onHealthDie(eng::Entity*) {
    if (destroyEffect) scene().Instantiate(*destroyEffect, entity().Position());
    // Raised before Destroy is called, so listeners run while the barrier is still whole.
    doneEvent.Raise();
    Sfx::PlayAt("shield out", entity().Position());
    entity().Destroy();
}

}  // namespace cd
