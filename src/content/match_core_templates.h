#pragma once
// The match core's templates: the projectiles and the damage flash.
#include "content/effects.h"
#include "platform/scene.h"

namespace cd::content {

const eng::Template& BasicProjectile();     // with a muzzle flash and an impact
const eng::Template& NinjaProjectile();     // a spinning star that weaves in flight
const eng::Template& DamageFlashOverlay();  // one per side, spawned by the duel scene

}  // namespace cd::content
