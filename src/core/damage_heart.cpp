#include "core/damage_heart.h"

namespace cd {

void DamageHeart::Init(float damageAmount) {
    spr = damageAmount < 1 ? sprHalf : sprFull;
    triggered = true;
}

}  // namespace cd
