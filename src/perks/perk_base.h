#pragma once
// A perk: a stat boost kept in stock and applied to a fighter's private stats copy. Its stock
// and the units equipped in slots are stored; each purchase, use and return is one stored
// write of every value it changes, so a process killed at any moment never makes or loses a
// perk or a coin.
#include <string>
#include <vector>

#include "core/fighter_stats.h"
#include "platform/graphics/image.h"
#include "platform/stored_keys.h"

namespace cd {

struct PerkBase {
    const eng::Sprite* icon = nullptr;
    std::string key = "FILL IT IN!";
    std::string perkName = "Perk Name";
    int price = 1;

    PerkBase() = default;
    PerkBase(std::string k, std::string n, int p)
        : key(std::move(k)), perkName(std::move(n)), price(p) {}
    virtual ~PerkBase() = default;

    std::string amountKey() const { return key + stored::kPerkAmountSuffix; }
    std::string equippedKey() const { return key + stored::kPerkEquippedSuffix; }
    int Amount() const;
    void SetAmount(int amount) const;
    bool HasAvailable() const { return Amount() > 0; }
    int Equipped() const;

    // One unit for `price` coins. False, with nothing spent or sent, when the coins are short:
    // the caller tells the player.
    bool Buy() const;
    // One unit out of stock into a slot. False, changing nothing, when none is in stock: a
    // stock never goes below 0.
    bool Use() const;
    // One unit from a slot back into stock.
    void Return() const;

    virtual void ModifyStats(FighterStats& stats) const = 0;
};

// The perks of a lost match's slots leave them for good: no longer equipped, and not back in
// stock. One write for them all.
void LoseEquipped(const std::vector<const PerkBase*>& perks);

// Done once at start, before any perk is shown: the units equipped in the last run go back
// into stock (slots do not outlive a run), and a stored stock or equipped count that is
// negative or absurd is set back within reach, with a warning.
void SettleStoredPerks(const std::vector<const PerkBase*>& perks);

struct PerkAccuracy : PerkBase {
    using PerkBase::PerkBase;
    void ModifyStats(FighterStats& stats) const override { stats.accuracyData.Value *= 0.6f; }
};

struct PerkBulletSpeed : PerkBase {
    using PerkBase::PerkBase;
    void ModifyStats(FighterStats& stats) const override { stats.bulletSpeedData.Value *= 1.3f; }
};

struct PerkCratesAmount : PerkBase {
    using PerkBase::PerkBase;
    void ModifyStats(FighterStats& stats) const override { stats.cratesAmountData.Value *= 0.5f; }
};

struct PerkJumpAmount : PerkBase {
    using PerkBase::PerkBase;
    void ModifyStats(FighterStats& stats) const override { stats.jumpsAmountData.Value += 2; }
};

struct PerkMaxHealth : PerkBase {
    using PerkBase::PerkBase;
    void ModifyStats(FighterStats& stats) const override { stats.maxHealthData.Value += 2; }
};

struct PerkMaxJumpHeight : PerkBase {
    using PerkBase::PerkBase;
    void ModifyStats(FighterStats& stats) const override { stats.maxJumpHeightData.Value *= 1.5f; }
};

}  // namespace cd
