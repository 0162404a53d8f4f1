#include "perks/perk_base.h"

#include <algorithm>
#include <map>

#include "core/analytics.h"
#include "core/coins_bank.h"
#include "platform/log.h"
#include "platform/settings.h"

namespace cd {
namespace {

eng::Settings& Stored() {
    return eng::Settings::Instance();
}

void Report(const char* event, const PerkBase& perk) {
    Analytics::Custom(event, {{"perk_name", perk.perkName}});
}

// More than any stock can sensibly hold: only an edited or damaged file holds more.
constexpr int kMostInStock = 1'000'000'000;

// A stored count, set back within 0..kMostInStock when it is out of it.
int Clamped(const PerkBase& perk, const std::string& key) {
    const int stored = Stored().GetInt(key, 0);
    if (stored >= 0 && stored <= kMostInStock) return stored;
    const int clamped = stored < 0 ? 0 : kMostInStock;
    eng::Log::Warning("perks: the stored \"" + key + "\" of " + perk.perkName + " is " +
                      std::to_string(stored) + "; it is set to " + std::to_string(clamped));
    Stored().SetInt(key, clamped);
    return clamped;
}

}  // namespace

int PerkBase::Amount() const {
    return Stored().GetInt(amountKey(), 0);
}

void PerkBase::SetAmount(int amount) const {
    Stored().SetInt(amountKey(), amount);
}

int PerkBase::Equipped() const {
    return Stored().GetInt(equippedKey(), 0);
}

bool PerkBase::Buy() const {
    if (!CoinsBank::CanAffordStored(price)) return false;
    CoinsBank::PayWith(price, {{amountKey(), Amount() + 1}});
    Report("perk_purchased", *this);
    return true;
}

bool PerkBase::Use() const {
    if (Amount() <= 0) return false;
    Stored().SetTogether({{amountKey(), Amount() - 1}, {equippedKey(), Equipped() + 1}});
    Report("perk_used", *this);
    return true;
}

void PerkBase::Return() const {
    // A unit returned that was never counted as equipped (a slot filled by hand) still comes
    // back, but the equipped count stays at 0.
    Stored().SetTogether(
        {{amountKey(), Amount() + 1}, {equippedKey(), std::max(0, Equipped() - 1)}});
    Report("perk_returned", *this);
}

void LoseEquipped(const std::vector<const PerkBase*>& perks) {
    std::map<const PerkBase*, int> lost;
    for (const PerkBase* perk : perks)
        if (perk) ++lost[perk];
    std::vector<eng::Settings::Change> changes;
    std::vector<std::string> keys;  // the changes' keys are views into these
    keys.reserve(lost.size());
    for (const auto& [perk, count] : lost) {
        keys.push_back(perk->equippedKey());
        changes.push_back({keys.back(), std::max(0, perk->Equipped() - count)});
    }
    if (!changes.empty()) Stored().SetTogether(changes);
}

void SettleStoredPerks(const std::vector<const PerkBase*>& perks) {
    for (const PerkBase* perk : perks) {
        const int amount = Clamped(*perk, perk->amountKey());
        const int equipped = Clamped(*perk, perk->equippedKey());
        if (equipped > 0)
            Stored().SetTogether(
                {{perk->amountKey(), amount + equipped}, {perk->equippedKey(), 0}});
    }
}

}  // namespace cd
