#pragma once
// What a match needs of the supershots: the pool a received supershot is drawn from (every
// kind registered by its own file in content/supershots/), each side's two slot values, and
// the managers.
#include <string_view>
#include <vector>

#include "core/side.h"
#include "platform/graphics/image.h"
#include "platform/scene.h"
#include "supershots/supershot_storage.h"
#include "supershots/supershot_variable.h"

namespace cd::content {

// A side's two slots, shared by its SupershotMan and its HUD.
struct SupershotSlots {
    SupershotVariable current;
    SupershotVariable stashed;
};

// The pool a received supershot is drawn from, uniformly.
const SupershotStorage& SupershotPool();
// A registered kind by its template's name ("ShieldSupershot"); nullptr for none.
const SupershotTemplate* SupershotNamed(std::string_view name);

// One SupershotMan per side, wired to its slots and the pool. Add it once to a match scene.
const eng::Template& SupershotMen();

// What an empty slot shows.
const eng::Sprite* EmptySupershotIcon();

}  // namespace cd::content
