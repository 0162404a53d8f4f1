#pragma once
// The fighters' animator: an idle bob and one short clip per fighter trigger. The clips move
// "view/body" (scale, recoil), "view/body/pose" (tilt, spin) and "view/body/pose/flash"
// (the hit silhouette), so any fighter built by AddFighterLook can share it.
#include <memory>

#include "platform/animation/animator_controller.h"

namespace cd::content {

namespace FighterStates {
inline constexpr const char* kIdle = "Fighter_Idle";
inline constexpr const char* kJump = "Fighter_Jump";
inline constexpr const char* kLand = "Fighter_Land";
inline constexpr const char* kShoot = "Fighter_Shoot";
inline constexpr const char* kHit = "Fighter_Hit";
inline constexpr const char* kDie = "Fighter_Die";
}  // namespace FighterStates

std::shared_ptr<const eng::AnimatorController> FighterAnimator();

}  // namespace cd::content
