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

// Prices in coins. The simulator's autopilot earns about 20 coins a minute (a story match of
// half a minute brings about 11): a movement perk is one story match's coins, health two, so a
// lost match, which takes the equipped perks, costs a few matches' earnings.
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
