// Each perk kind's exact change to a stats copy, and the stored stock key.
#include <functional>
#include <memory>

#include "core/fighter_stats.h"
#include "perks/perk_base.h"
#include "perks/perk_slot_data.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace cd {
namespace {

// One row of the table below. The perk comes from a factory, so each test builds its own, and the
// member pointer picks the stat the perk is meant to change from base to expected.
struct PerkCase {
    const char* name;
    std::function<std::unique_ptr<PerkBase>()> make;
    FighterStatData FighterStats::*stat;
    float base, expected;
};

class PerkStats : public testing_support::Harness,
                  public ::testing::WithParamInterface<PerkCase> {};

TEST_P(PerkStats, ChangesOnlyItsStat) {
    const PerkCase& c = GetParam();
    FighterStats stats;
    stats.*c.stat = {c.base};
    // The copy is taken after the base is set and before the perk runs, so any difference from it
    // is the perk's doing.
    FighterStats before = stats;
    c.make()->ModifyStats(stats);
    EXPECT_FLOAT_EQ((stats.*c.stat).Value, c.expected);
    // Everything else is untouched.
    for (auto m :
         {&FighterStats::jumpsAmountData, &FighterStats::reloadDurationData,
          &FighterStats::accuracyData, &FighterStats::maxHealthData, &FighterStats::bulletSpeedData,
          &FighterStats::maxJumpHeightData, &FighterStats::cratesAmountData})
        if (m != c.stat) {
            // The comparison is exact, since an untouched stat must keep its very value. Only
            // stats named in the loop's list are compared, so a new stat has to be added there to
            // be covered.
            EXPECT_EQ((stats.*m).Value, (before.*m).Value);
        }
}

// Builds the perk with its default constructor, so the table tests each kind's built-in amount.
template <class P>
std::function<std::unique_ptr<PerkBase>()> Make() {
    return [] { return std::make_unique<P>(); };
}

// The FromZero rows tell adding from scaling: jumps go 3 to 5 and 0 to 2, health 7 to 9 and 0 to
// 2, while a factor would leave zero at zero. Row names become part of the test names, so they
// must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, PerkStats,
    ::testing::Values(
        PerkCase{"accuracy", Make<PerkAccuracy>(), &FighterStats::accuracyData, 0.2f, 0.12f},
        PerkCase{"bulletSpeed", Make<PerkBulletSpeed>(), &FighterStats::bulletSpeedData, 10, 13},
        PerkCase{"crates", Make<PerkCratesAmount>(), &FighterStats::cratesAmountData, 6, 3},
        PerkCase{"jumps", Make<PerkJumpAmount>(), &FighterStats::jumpsAmountData, 3, 5},
        PerkCase{"jumpsFromZero", Make<PerkJumpAmount>(), &FighterStats::jumpsAmountData, 0, 2},
        PerkCase{"health", Make<PerkMaxHealth>(), &FighterStats::maxHealthData, 7, 9},
        PerkCase{"healthFromZero", Make<PerkMaxHealth>(), &FighterStats::maxHealthData, 0, 2},
        PerkCase{"jumpHeight", Make<PerkMaxJumpHeight>(), &FighterStats::maxJumpHeightData, 3,
                 4.5f}),
    [](const auto& c) { return std::string(c.param.name); });

class PerkStock : public testing_support::Harness {};

TEST_F(PerkStock, AmountLivesUnderTheKeyWithSuffix) {
    PerkMaxHealth perk("heart", "Max Health", 3);
    EXPECT_EQ(perk.amountKey(), "heart_amount");
    EXPECT_FALSE(perk.HasAvailable());
    // The stock is written behind the back of a perk that already exists, so Amount has to look it
    // up in the settings.
    eng::Settings::Instance().SetInt("heart_amount", 2);
    EXPECT_EQ(perk.Amount(), 2);
    EXPECT_TRUE(perk.HasAvailable());
    PerkAccuracy unnamed;
    EXPECT_EQ(unnamed.amountKey(), "FILL IT IN!_amount");
}

TEST_F(PerkStock, ExpiredSlotIsEmpty) {
    PerkAccuracy perk;
    // The slot only points at the perk, which lives on the test's stack. Expiring clears the
    // pointer and must not delete the perk.
    PerkSlotData slot{&perk};
    slot.ExpireOnLoss();
    EXPECT_EQ(slot.Perk, nullptr);
}

}  // namespace
}  // namespace cd
