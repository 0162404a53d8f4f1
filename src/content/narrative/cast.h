#pragma once
// A character of the story scenes: a picture that jumps from place to place with a squash at
// the take-off and the landing.
#include <vector>

#include "content/narrative/narrative_stage.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace cd::content {

struct Hop {
    float at = 0;       // scene time of the take-off
    eng::Vec2 to;       // where it lands
    float height = 2;   // of the arc, above the higher end
    float time = 0.7f;  // in the air
    float spin = 0;     // degrees turned on the way (a tumble)
};

struct CastMember {
    const char* name;
    const char* sprite;
    eng::Vec2 start;
    bool facesLeft = false;
    float scale = 1.3f;
    int layer = NarrativeLayers::kCast;
    std::vector<Hop> hops;  // in time order
};

eng::Template CastTemplate(CastMember member);

}  // namespace cd::content
