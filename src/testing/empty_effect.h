#pragma once
// Stands in for an effect (a puff, a flash, a heart) in fixtures that wire one but do not
// look at it: an entity with nothing on it.
#include "platform/scene.h"

namespace cd::testing {

inline const eng::Template& EmptyEffect() {
    static const eng::Template effect{"TestEffect", [](eng::Entity&) {}};
    return effect;
}

}  // namespace cd::testing
