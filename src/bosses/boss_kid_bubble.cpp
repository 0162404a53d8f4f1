/*
 * Ties the bubble's health to its hit animation and its end, and moves it onto its owner each
 * frame.
 */
#include "bosses/boss_kid_bubble.h"

#include "bosses/boss_kid.h"
#include "core/health.h"
#include "core/sfx.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace cd {

void BossKidBubble::OnCreate() {
    animator = GetComponent<eng::Animator>();
    collider_ = GetComponent<eng::Collider>();
    health = GetComponent<Health>();
    // Without a Health nothing is subscribed, so OnDie never runs and the bubble never bursts.
    if (!health) return;
    health->Init(maxHealth);
    subs_.push_back(health->damagedEvent.Subscribe([this](eng::Vec3, float) {
        if (animator) animator->SetTrigger(kHitTrigger);
    }));
    subs_.push_back(health->diedEvent.Subscribe([this](eng::Entity*) { OnDie(); }));
}

void BossKidBubble::OnDestroy() {
    subs_.clear();
}

// Once the kid is gone the bubble stays where it last was.
void BossKidBubble::OnFrame() {
    if (BossKid* kid = owner.Get()) entity().SetPosition(kid->entity().Position());
}

void BossKidBubble::OnDie() {
    if (destroyEffect) scene().Instantiate(*destroyEffect, entity().Position());
    Sfx::Play("bubble pop");
    // Raised before Destroy, so listeners hear of the burst while the bubble's entity is still
    // there.
    destroyedEvent.Raise();
    entity().Destroy();
}

}  // namespace cd
