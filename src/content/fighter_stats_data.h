#pragma once
// The fighter kinds' stats assets; every authored stat value lives in fighter_stats_data.cpp.
#include "core/fighter_stats.h"

namespace cd::content {

FighterStats& CrateKidStats();  // nimble: more jumps, quick reload, fragile
FighterStats& BrickStats();     // sturdy: more health, fast shots, one jump less

}  // namespace cd::content
