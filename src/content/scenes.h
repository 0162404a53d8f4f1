#pragma once

#include "core/scene_names.h"

namespace cd {
// Registers the game's content with the engine: the sound groups and music, and every scene
// by name. Later calls do nothing more.
void RegisterContent();
// Where the game starts.
inline constexpr const char* kFirstScene = scenes::kStartup;
}  // namespace cd
