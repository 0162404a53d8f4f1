#pragma once
// The vertical stray of a roster weapon's shot, as the burst weapons draw it: uniform within
// plus or minus the fighter's accuracy value, added to the shot's direction along world up.
#include "core/fighter_stats.h"
#include "platform/math.h"
#include "platform/random.h"

namespace cd {

inline constexpr eng::Vec2 kWorldUp{0, 1};

inline float Spread(const FighterStats& stats) {
    return (eng::Random::Value() - 0.5f) * 2 * stats.accuracyData.Value;
}

}  // namespace cd
