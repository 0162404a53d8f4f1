#pragma once
// The rating prompt over the title, offered after a win on the chosen story level.
#include "core/level_data.h"
#include "platform/scene.h"

namespace cd::content {

const eng::Template& RatePromptTemplate();
// The story level after whose win the prompt is offered (null while the story is too short).
const BossLevelData* RatePromptLevel();

}  // namespace cd::content
