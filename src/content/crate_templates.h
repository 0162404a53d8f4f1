#pragma once
// The crates thrown into the arena, their debris and effects, and the coins pop-up.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& CoinsCrateTemplate();
const eng::Template& HealthCrateTemplate();
const eng::Template& CrateDebrisTemplate();
const eng::Template& HealedEffectTemplate();

}  // namespace cd::content
