#pragma once
// The line a screen shows when a web page it tried to open could not be opened; hidden until
// then.
#include "platform/entity.h"
#include "platform/math.h"

namespace cd::content {

eng::Entity& PageNotice(eng::Entity& panel, eng::Vec2 at);

}  // namespace cd::content
