#pragma once
// What the menus show of one fighter: its template, stats (with the stored unlocked flag),
// portrait and the damage of its shot. The content builds the cards from its roster.
#include <vector>

#include "core/fighter_stats.h"
#include "platform/graphics/image.h"
#include "platform/scene.h"

namespace cd {

struct FighterCard {
    const eng::Template* fighter = nullptr;
    const FighterStats* stats = nullptr;
    const eng::Sprite* portrait = nullptr;
    float damage = 1;

    bool IsUnlocked() const { return stats && stats->IsUnlocked(); }
};

using FighterCards = std::vector<FighterCard>;

// The card of a fighter template; nullptr when it has none.
inline const FighterCard* CardOf(const FighterCards& cards, const eng::Template* fighter) {
    for (const FighterCard& c : cards)
        if (c.fighter == fighter) return &c;
    return nullptr;
}

}  // namespace cd
