#pragma once
// The fox's woods, a story-only arena: the points at which the fox comes out of each of its
// bushes. The bushes publish them on the arena's first frame; the fox's brain teleports
// between them.
#include <vector>

#include "core/variables.h"

namespace cd::content {

std::vector<Vector3Variable*> FoxBushSpots();

}  // namespace cd::content
