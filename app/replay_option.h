#pragma once
// crate-duel --replay FILE: the game opens on the stored replay and plays it back, and every
// match the game plays is recorded for the result screen's watch again.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/game_loop.h"

namespace cd {

inline constexpr const char* kReplayUsage = "  --replay FILE          watch a stored replay\n";

// Takes --replay FILE out of `args`, which the engine's options never hear of; false, with the
// reason, when it has no file.
bool TakeReplayOption(std::vector<std::string>& args, std::string& file, std::string& error);

// Joins the game's replays to `options` (the runtime records its matches), and with a `file`
// opens the game on it; false, with the reason, for a file that cannot be watched.
bool JoinReplays(eng::sdl::GameOptions& options, const std::filesystem::path& home,
                 const std::string& file, std::string& error);

}  // namespace cd
