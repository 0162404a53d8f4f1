#pragma once
// The match flow's templates: arenas with their Level.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& VsFirstArena();    // the first arena, with its spawn points as a Level
const eng::Template& CrateKidFighter();  // the fighters with a person's input source
const eng::Template& BrickFighter();

}  // namespace cd::content
