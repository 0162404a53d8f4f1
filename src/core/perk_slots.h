#pragma once
// A side's perk slots as the match core sees them: the perks apply themselves to a spawned
// fighter's stats, a finished match keeps a copy for the result screen, and a lost match
// empties them. The perks layer provides the slots themselves.
#include "core/fighter_stats.h"

namespace cd {

class IPerkSlots {
  public:
    virtual ~IPerkSlots() = default;

    // Each equipped perk in slot order, on a fighter's private stats copy.
    virtual void ModifyStats(FighterStats& stats) const = 0;
    // Copies what is equipped into the cache slots.
    virtual void CacheEquipped() = 0;
    // Empties every slot without returning its perk to stock.
    virtual void ExpireOnLoss() = 0;
};

}  // namespace cd
