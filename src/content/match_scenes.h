#pragma once
// The scenes of the match flow: the start-up scene, the vs match and the story match.
namespace cd {

// The scene the game starts in.
inline constexpr const char* kStartupScene = "Startup";

void RegisterMatchScenes();

}  // namespace cd
