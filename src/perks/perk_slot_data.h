#pragma once
// One perk slot of a side: the equipped perk or none. Lives in memory for the run only.
namespace cd {

struct PerkBase;

struct PerkSlotData {
    const PerkBase* Perk = nullptr;
    // A lost match empties the slot without returning the perk to stock.
    void ExpireOnLoss() { Perk = nullptr; }
};

}  // namespace cd
