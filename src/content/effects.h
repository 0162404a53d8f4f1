#pragma once
// The match's small effects: particle bursts that remove themselves (spawn ring, jump puff,
// land dust, muzzle flash, impact, hurt sparks) and the heart that pops over a hurt or healed
// fighter. Each boss's own effects live beside it in content/bosses/.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& SpawnBurst();
const eng::Template& JumpPuff();
const eng::Template& LandDust();
const eng::Template& MuzzleFlash();
const eng::Template& Impact();
const eng::Template& DamageEffect();
const eng::Template& DamageHeartEffect();
// The look of a healed effect: hearts and sparkles rising, then gone (a `HealedEffect` on the
// same entity removes it; this adds only what is seen).
void BuildHealedLook(eng::Entity& root);

}  // namespace cd::content
