#pragma once
// A fighter's look: its sprite on the `view` child (mirrored with the fighter), a thin ring in
// its side's colour, its shadow, the white silhouette it flashes when hit, its side's marker
// over its head, and the animator that squashes and stretches it on the fighter's triggers
// ("jump", "shoot", "hit", "die") and the "Fighter_Land" state.
//
//   root (Fighter, Animator)
//     view            - the fighter's view; the muzzle hangs here
//       body          - at the feet: squash and stretch, recoil
//         pose        - at the middle: tilts and spins
//           outline (four), sprite, flash, shadow
#include <string_view>

#include "platform/entity.h"

namespace cd::content {

struct FighterLook {
    std::string_view sprite;  // an art name, e.g. "fighter_red"
    float height = 1;         // drawn height in world units (about the collider's)
    float bodyHeight = 1;     // the collider's height: the feet are at -bodyHeight / 2
};

// Adds the drawing and the animator to a fighter whose `view` child already exists.
void AddFighterLook(eng::Entity& root, eng::Entity& view, const FighterLook& look);

}  // namespace cd::content
