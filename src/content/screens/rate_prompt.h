#pragma once
// The rating prompt over the title, offered after a win on the chosen story level.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& RatePromptTemplate();

}  // namespace cd::content
