#pragma once
// A perk: a stat boost kept in stock and applied to a fighter's private stats copy.
#include <string>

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
    int Amount() const;
    void SetAmount(int amount) const;
    bool HasAvailable() const { return Amount() > 0; }

    virtual void ModifyStats(FighterStats& stats) const = 0;
};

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
