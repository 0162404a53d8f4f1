#pragma once
// A bush of the fox's woods as it is seen: a leafy picture that shakes and sheds leaves when
// the fox vanishes from it or bursts out of it.
#include "core/variables.h"
#include "platform/entity.h"

namespace cd::content {

// Makes `bush` (standing on a ledge's top) a fox bush that publishes `spawn`'s position into
// `spot`.
void BuildRustlingBush(eng::Entity& bush, eng::Entity& spawn, Vector3Variable& spot);

}  // namespace cd::content
