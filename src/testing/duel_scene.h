#pragma once

namespace cd {
// Registers "Duel": two autoplaying fighters on the first arena exchanging shots, for tests
// and benchmarks of the match core.
void RegisterDuelScene();
}  // namespace cd
