#pragma once
// The match description of a replay, taken from the match set-up as a match starts, and put
// back into it before the replay plays.
#include <string>

#include "replay/replay_file.h"

namespace cd::replay {

MatchDescription DescribeMatch();
// Sets the match up as described; false, with the reason in `error`, when this game lacks a
// fighter, arena, level or perk the replay names.
bool SetUpMatch(const MatchDescription& match, std::string& error);
// The match scene the description plays in.
std::string SceneOf(const MatchDescription& match);

}  // namespace cd::replay
