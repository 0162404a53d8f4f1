#pragma once
// The kid's own pieces: its bubble, and its brain with the bubble handed over.
#include "bosses/boss_fighter.h"
#include "platform/scene.h"

namespace cd::content {

// Wide enough to hold the kid with its blaster: shots it fires start inside.
inline constexpr float kKidBubbleRadius = 0.95f;

const eng::Template& KidBubble();
BossFighter& KidBrain(eng::Entity& boss);

}  // namespace cd::content
