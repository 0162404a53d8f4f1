#pragma once
// The in-match HUD: per side the hearts, jumps, crate pack bar, score, the fighter info or
// the respawn prompt, and the two supershot buttons with their slot icons; in the middle the
// coin balance. Reads only the shared values of content/match_assets.h and the supershot
// slots of content/supershots.h.
#include "core/side.h"
#include "platform/scene.h"

namespace cd::content {

// The HUD canvas of a match of that mode. Add it once to a match scene (it needs no
// references from the scene).
const eng::Template& HudTemplate(GameMode mode = GameMode::vs);

// The coins pop-up shown where coins are earned ("+N" and a coin, rising and fading).
const eng::Template& CoinsEarnedEffectTemplate();

}  // namespace cd::content
