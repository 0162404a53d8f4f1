#pragma once
// The versus result screen: each side's fighter and score, the coins won, and play again.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& VsGameOverTemplate();

}  // namespace cd::content
