#pragma once

namespace cd {
// Registers "Duel": two fighters on the first arena exchanging shots.
void RegisterMatchCoreScenes();
}  // namespace cd
