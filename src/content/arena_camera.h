#pragma once
// The arena camera: `Cam` driving a drawing camera on the same entity, a shadow camera that
// renders the shadow layer at a third of the resolution, the quad that shows it, and the sky
// that fills the view whatever the screen's aspect.
#include "core/variables.h"
#include "platform/scene.h"

namespace cd::content {

// `follow` is the position the camera follows (null: it stays where it is placed).
eng::Template ArenaCamera(Vector3Variable* follow = nullptr, float halfHeight = 5);

}  // namespace cd::content
