#pragma once
// The match's pause button and pause window.
#include "platform/scene.h"

namespace cd::content {

const eng::Template& PauseTemplate();

}  // namespace cd::content
