#pragma once
// The robot's own pieces: its big blast, and its brain with the blast and the cannon it
// comes out of.
#include "bosses/boss_fighter.h"
#include "platform/scene.h"

namespace cd::content {

// The blast's timeline in seconds: a warning first (a charge glowing at the cannon and a
// blinking aim line along the lane), then the beam that hurts, then it fades.
struct BlastTimes {
    static constexpr float kBeamOn = 1.0f;
    static constexpr float kBeamOff = 1.6f;
    static constexpr float kDone = 1.8f;
};
// The lane the beam covers, from the cannon along its right axis.
inline constexpr float kBlastLength = 30;
inline constexpr float kBlastThickness = 0.8f;

const eng::Template& RobotBlast();
BossFighter& RobotBrain(eng::Entity& boss);

}  // namespace cd::content
