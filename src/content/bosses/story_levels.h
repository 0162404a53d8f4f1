#pragma once
// The story levels, read from the asset "story_chain" (assets/story/) on first use: each
// line's arena, backdrop, boss, name and reward fighter, chained in file order.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bosses/story_chain.h"
#include "core/level_data.h"

namespace cd::content {

struct StoryLevelLine {
    std::string boss, arena, backdrop, reward, name;
};

// The lines of a chain file, or nothing with `error` naming the wrong line.
std::optional<std::vector<StoryLevelLine>> ReadStoryChain(std::string_view text,
                                                          std::string& error);

// Levels made from the lines, each leading to the next. A name that is not the game's (a
// boss, an arena, a fighter) is logged and left empty: a level without a boss stays locked.
std::vector<std::unique_ptr<BossLevelData>> MakeStoryLevels(
    const std::vector<StoryLevelLine>& lines);

// The game's story levels and what the menus show of them.
const std::vector<std::unique_ptr<BossLevelData>>& StoryLevels();
const BossLevelData* FirstStoryLevel();
const StoryChain& Story();

}  // namespace cd::content
