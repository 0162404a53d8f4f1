#pragma once
// One side's three perk slots and their cache slots, which still hold what the side had
// equipped when its last match ended.
#include <array>

#include "core/perk_slots.h"
#include "perks/perk_base.h"
#include "perks/perk_slot_data.h"

namespace cd {

struct SidePerkSlots : IPerkSlots {
    std::array<PerkSlotData, 3> slots;
    std::array<PerkSlotData, 3> cache;

    void ModifyStats(FighterStats& stats) const override {
        for (const PerkSlotData& slot : slots)
            if (slot.Perk) slot.Perk->ModifyStats(stats);
    }
    void CacheEquipped() override {
        for (std::size_t i = 0; i < slots.size(); ++i) cache[i].Perk = slots[i].Perk;
    }
    void ExpireOnLoss() override {
        LoseEquipped({slots[0].Perk, slots[1].Perk, slots[2].Perk});
        for (PerkSlotData& slot : slots) slot.ExpireOnLoss();
    }
};

}  // namespace cd
