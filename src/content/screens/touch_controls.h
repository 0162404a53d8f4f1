#pragma once
// Both sides' touch controls in a match: per side a jump and a shoot button in its bottom
// corner, a respawn button, and a wait-for-touch area over its half, switched by a
// ControlGroup. Each button sits where the player arranged it, and the whole layer shows as
// the touch buttons setting says. Drawn under the HUD, so the supershot buttons stay on top.
#include <array>

#include "core/side.h"
#include "platform/scene.h"

namespace cd {
class InputButton;
}

namespace cd::content {

struct SideTouchControls {
    InputButton* respawnButton = nullptr;
    InputButton* waitForTouchButton = nullptr;
};

// Adds the controls to the scene (the right side's only for two people); index the result by
// the side's number.
std::array<SideTouchControls, 2> AddTouchControls(eng::Scene& scene, bool withRightSide);

}  // namespace cd::content
