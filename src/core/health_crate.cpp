/*
 * Heals the entity that broke the crate and shows the effect one unit above it; a null breaker or
 * one without Health gets nothing.
 */
#include "core/health_crate.h"

#include "core/health.h"
#include "core/sfx.h"
#include "platform/scene.h"

namespace cd {

void HealthCrate::onDestoyed(eng::Entity* damager) {
    Health* health = damager ? damager->GetComponent<Health>() : nullptr;
    if (!health) return;
    if (healedEffectInst)
        scene().Instantiate(*healedEffectInst, damager->Position() + eng::Vec2{0, 1});
    health->heal(1);
    Sfx::PlayAt("heal", damager->Position());
}

}  // namespace cd
