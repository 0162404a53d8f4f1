#pragma once
// Both machines of an online match that went out of step keep its replay, in the home's
// replays folder, for finding out why: every online match is recorded as it plays, and kept
// only when its check values part.
#include <filesystem>

namespace cd::replay {

void KeepOutOfStepOnlineReplays(const std::filesystem::path& home);

}  // namespace cd::replay
