#pragma once
// Shared value assets: one public value, no notification. Writers overwrite it (mostly every
// frame) and readers poll it, so no component needs a direct link to another.
#include <cstdint>

#include "platform/math.h"
#include "platform/scene.h"

namespace cd {

struct FloatVariable {
    float value = 0;
};

struct IntVariable {
    std::int32_t value = 0;
};

// A fighter template (an entity tree whose root carries a Fighter), or none.
struct FighterVariable {
    const eng::Template* value = nullptr;
};

struct Vector3Variable {
    eng::Vec3 value;
};

}  // namespace cd
