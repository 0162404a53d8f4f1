#pragma once

namespace cd {
// Registers every scene of the game with the runtime, by name.
void RegisterScenes();
// Where the game starts.
inline constexpr const char* kFirstScene = "Startup";
}  // namespace cd
