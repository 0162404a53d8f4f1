#pragma once
// The stats of one fighter kind, with its two stored flags. Live fighters work on copies;
// the flags are always read and written through the shared asset.
#include <string>

#include "platform/stored_keys.h"

namespace cd {

struct FighterStatData {
    float Value = 1;
};

struct FighterStats {
    // The asset's own name: the stored keys are formed from it verbatim.
    std::string name;

    bool defaultUnlock = false;
    FighterStatData jumpsAmountData;
    FighterStatData reloadDurationData;
    FighterStatData accuracyData;
    FighterStatData maxHealthData;
    FighterStatData bulletSpeedData;
    FighterStatData maxJumpHeightData;
    FighterStatData cratesAmountData;

    const std::string& Key() const { return name; }
    std::string UnlockKey() const { return name + stored::kUnlockedSuffix; }
    std::string DefeatKey() const { return name + stored::kDefeatedSuffix; }

    bool IsUnlocked() const;
    bool IsDefeated() const;
    void Unlock() const;
    void Defeat() const;
};

}  // namespace cd
