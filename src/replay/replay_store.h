#pragma once
// Replays on disk: one file read or written whole, and the data directory's "replays" folder,
// which keeps the last kKept matches. Every write is crash-safe (atomic_file.h): a kill leaves
// the old file or the new one.
#include <filesystem>
#include <optional>
#include <string>

#include "replay/replay_file.h"

namespace cd::replay {

inline constexpr int kKept = 20;
inline constexpr const char* kFolder = "replays";
inline constexpr const char* kExtension = ".cdreplay";

// Nothing, with the reason in `error`, when the file cannot be read or is no whole replay.
std::optional<Replay> ReadReplayFile(const std::filesystem::path& file, std::string& error);
// Empty on success, else why it failed.
std::string WriteReplayFile(const std::filesystem::path& file, const Replay& replay);

// Writes the replay as the newest in `home`'s replays folder and removes all but the newest
// kKept; the new file's path, or empty with the reason in `error`.
std::filesystem::path KeepReplay(const std::filesystem::path& home, const Replay& replay,
                                 std::string& error);
// The kept replays, oldest first.
std::vector<std::filesystem::path> KeptReplays(const std::filesystem::path& home);

}  // namespace cd::replay
