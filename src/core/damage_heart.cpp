/*
 * Chooses the heart picture by damage, so 0.5 shows the half and 1 the full.
 */
#include "core/damage_heart.h"

#include "platform/animation/animator.h"

namespace cd {

void DamageHeart::Init(float damageAmount) {
    spr = damageAmount < 1 ? sprHalf : sprFull;
    if (anim) anim->SetTrigger(kDoTrigger);
    triggered = true;
}

}  // namespace cd
