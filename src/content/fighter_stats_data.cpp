/*
 * Fills one stats object per fighter kind on the first request and hands out that same object
 * afterwards.
 */
#include "content/fighter_stats_data.h"

namespace cd::content {

// The reference is mutable and the object lasts for the whole run, so a value changed through it
// is seen by every later caller; nothing here restores the numbers below.
FighterStats& CrateKidStats() {
    static FighterStats s = [] {
        FighterStats f;
        f.name = "CrateKid";
        f.defaultUnlock = true;
        f.jumpsAmountData.Value = 3;
        f.reloadDurationData.Value = 0.45f;
        f.accuracyData.Value = 0.12f;
        f.maxHealthData.Value = 3;
        f.bulletSpeedData.Value = 11;
        f.maxJumpHeightData.Value = 3;
        f.cratesAmountData.Value = 3;
        return f;
    }();
    return s;
}

FighterStats& BrickStats() {
    static FighterStats s = [] {
        FighterStats f;
        f.name = "Brick";
        f.defaultUnlock = true;
        f.jumpsAmountData.Value = 2;
        f.reloadDurationData.Value = 0.66f;
        f.accuracyData.Value = 0.06f;
        f.maxHealthData.Value = 4;
        f.bulletSpeedData.Value = 14;
        f.maxJumpHeightData.Value = 2.6f;
        f.cratesAmountData.Value = 4;
        return f;
    }();
    return s;
}

}  // namespace cd::content
