#pragma once
// The match core's templates: the first arena, two fighters, the projectile and the effects.
#include "content/effects.h"
#include "platform/scene.h"

namespace cd::content {

const eng::Template& FirstArena();         // platforms tagged "Platform", spawns, background
const eng::Template& CrateKidFighter();
const eng::Template& BrickFighter();
const eng::Template& BasicProjectile();    // with a muzzle flash and an impact
const eng::Template& DamageFlashOverlay();  // one per side, spawned by the duel scene

}  // namespace cd::content
