#pragma once
// The perks the shop offers, in the shop's order, each with its stored key, name, price and
// icon. A perk's key names its stock in the players' stored settings: a shipped key never
// changes.
#include <string>
#include <vector>

#include "perks/perk_base.h"

namespace cd::content {

struct PerkDefinition {
    const PerkBase* perk;
    std::string nameKey;  // its name in the localisation table
};

const std::vector<PerkDefinition>& PerkList();
std::vector<const PerkBase*> AllPerks();

// Once per run, before the menus show a coin or a perk: a damaged balance or stock is set
// back within reach, and the perks equipped when the game last closed go back into stock.
void SettleStoredEconomy();

}  // namespace cd::content
