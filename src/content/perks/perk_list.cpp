#include "content/perks/perk_list.h"

#include <memory>

#include "content/art/art.h"
#include "core/coins_bank.h"

namespace cd::content {
namespace {

template <class Kind>
PerkDefinition Make(std::vector<std::unique_ptr<PerkBase>>& perks, const char* key,
                    const char* name, int price) {
    auto& perk = perks.emplace_back(std::make_unique<Kind>(key, name, price));
    perk->icon = Art::Sprite(key);
    return {perk.get(), key};
}

}  // namespace

// Prices in coins, at about 10 coins a minute of play (the simulator's measure): the movement
// perks cost about a match, health and the quicker supershot two.
const std::vector<PerkDefinition>& PerkList() {
    static std::vector<std::unique_ptr<PerkBase>> perks;
    static const std::vector<PerkDefinition> list = {
        Make<PerkMaxHealth>(perks, "perk_max_health", "Max health", 25),
        Make<PerkAccuracy>(perks, "perk_accuracy", "Accuracy", 15),
        Make<PerkBulletSpeed>(perks, "perk_bullet_speed", "Bullet speed", 15),
        Make<PerkCratesAmount>(perks, "perk_crates_amount", "Crates amount", 20),
        Make<PerkJumpAmount>(perks, "perk_jump_amount", "Jump amount", 10),
        Make<PerkMaxJumpHeight>(perks, "perk_max_jump_height", "Max jump height", 10),
    };
    return list;
}

std::vector<const PerkBase*> AllPerks() {
    std::vector<const PerkBase*> perks;
    for (const PerkDefinition& definition : PerkList()) perks.push_back(definition.perk);
    return perks;
}

void SettleStoredEconomy() {
    CoinsBank::ClampStored();
    SettleStoredPerks(AllPerks());
}

}  // namespace cd::content
