#pragma once
// The wizard's stage set, as the keep it fights in places it: a bolt that strikes down on the
// trigger "strike" and fades; a circle of runes that opens on "appear" and closes on
// "disappear"; a stream of wind blowing towards -x, still until played.
#include "platform/entity.h"

namespace cd::content {

void BuildLightning(eng::Entity& root);
void BuildFlyOutCircle(eng::Entity& root);
void BuildWindStream(eng::Entity& root, float reach);

}  // namespace cd::content
