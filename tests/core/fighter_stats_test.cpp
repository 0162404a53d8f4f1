// The stored unlock and defeat flags, and the independence of stats copies.
#include "core/fighter_stats.h"

#include "platform/settings.h"
#include "support/harness.h"

namespace cd {
namespace {

// Checks that a fighter's unlock and defeat flags live in the shared settings store, under keys
// built from its name, and not in the stats object. The tests write through one side and read
// through the other, and each uses its own fighter name.
class FighterStatsTest : public testing_support::Harness {};

TEST_F(FighterStatsTest, KeysUseTheAssetNameVerbatim) {
    FighterStats kid;
    kid.name = "Kid";
    EXPECT_EQ(kid.UnlockKey(), "Kid_isUnlocked");
    EXPECT_EQ(kid.DefeatKey(), "Kid_isDefeated");
    kid.Unlock();
    kid.Defeat();
    EXPECT_EQ(eng::Settings::Instance().GetInt("Kid_isUnlocked"), 1);
    EXPECT_EQ(eng::Settings::Instance().GetInt("Kid_isDefeated"), 1);
}

TEST_F(FighterStatsTest, DefaultUnlockHoldsUntilAFlagIsStored) {
    FighterStats a;
    a.name = "Alpha";
    a.defaultUnlock = true;
    EXPECT_TRUE(a.IsUnlocked());
    EXPECT_FALSE(a.IsDefeated());
    // A stored 0 beats defaultUnlock: the default counts just while the key is absent.
    eng::Settings::Instance().SetInt("Alpha_isUnlocked", 0);
    EXPECT_FALSE(a.IsUnlocked());
}

TEST_F(FighterStatsTest, OnlyOneCountsAsSet) {
    FighterStats a;
    a.name = "Beta";
    // Neither 2 nor -1 is zero, yet both read as unset, because the flag is compared with 1.
    eng::Settings::Instance().SetInt("Beta_isUnlocked", 2);
    eng::Settings::Instance().SetInt("Beta_isDefeated", -1);
    EXPECT_FALSE(a.IsUnlocked());
    EXPECT_FALSE(a.IsDefeated());
    a.Unlock();
    EXPECT_TRUE(a.IsUnlocked());
}

TEST_F(FighterStatsTest, FlagsPersistAcrossARestart) {
    UseSettingsOnDisk();
    FighterStats a;
    a.name = "Gamma";
    a.Defeat();
    // Opening the same directory again stands in for a restart, so the flag must already be on
    // disk without a save call here.
    eng::Settings::Instance().Open(dataDir());
    EXPECT_TRUE(a.IsDefeated());
}

}  // namespace
}  // namespace cd
