#pragma once

namespace cd {
// Registers every scene of the game with the runtime, by name.
void RegisterScenes();
}  // namespace cd
