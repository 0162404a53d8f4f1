#pragma once
// The collect pass: every active, enabled component of the scene that is a Drawable adds its
// commands, in creation order; then the list is sorted for drawing.
#include "platform/graphics/draw_list.h"

namespace eng {
class Scene;
void CollectDrawables(const Scene& scene, DrawList& list);
}  // namespace eng
