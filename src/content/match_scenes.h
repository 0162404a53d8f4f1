#pragma once
// The scenes of the match flow: the start-up scene, the vs match and the story match.
#include "core/scene_names.h"

namespace cd {

// The scene the game starts in.
inline constexpr const char* kStartupScene = scenes::kStartup;

void RegisterMatchScenes();

}  // namespace cd
