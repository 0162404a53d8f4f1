#pragma once
// The window in which either side picks its fighter.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& CharacterPickTemplate();

}  // namespace cd::content
