#pragma once
// The autopilot's shopping before each match, with the shop's own calls: each empty slot of
// the side takes the first perk of the shop's list that is not equipped yet, bought first when
// none is in stock and the coins cover it. A lost match empties the slots, so the next
// match shops again.
#include "content/match_assets.h"
#include "content/perks/perk_list.h"
#include "perks/perk_base.h"

namespace cd {

struct PerkShopper {
    double coinsSpent = 0;
    int perksUsed = 0;

    void Equip(Side side) {
        const std::vector<const PerkBase*> perks = content::AllPerks();
        auto& slots = content::Values(side).perks.slots;
        auto equipped = [&](const PerkBase* perk) {
            for (const PerkSlotData& slot : slots)
                if (slot.Perk == perk) return true;
            return false;
        };
        for (PerkSlotData& slot : slots) {
            if (slot.Perk) continue;
            for (const PerkBase* perk : perks) {
                if (equipped(perk)) continue;
                if (!perk->HasAvailable()) {
                    if (!perk->Buy()) continue;
                    coinsSpent += perk->price;
                }
                if (perk->Use()) {
                    slot.Perk = perk;
                    ++perksUsed;
                }
                break;
            }
        }
    }
};

}  // namespace cd
