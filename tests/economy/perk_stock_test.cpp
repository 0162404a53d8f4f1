// Buying, equipping and returning perks: what each costs, what it reports, and what a damaged
// store or a closed game leaves behind.
#include <gtest/gtest.h>

#include "core/coins_bank.h"
#include "perks/perk_base.h"
#include "perks/side_perk_slots.h"
#include "platform/settings.h"
#include "support/harness.h"
#include "testing/analytics_recorder.h"

namespace cd {
namespace {

// SetCoins writes the stored balance directly and Coins reads it back through the bank, so the
// tests need no CoinsBank component. The perk's counts live in the settings as well, and the
// recorder collects what each action reports.
class PerkStock : public testing_support::Harness {
  protected:
    static void SetCoins(double coins) {
        eng::Settings::Instance().SetDouble(stored::kCoinsAmount, coins);
    }
    static double Coins() { return CoinsBank::StoredAmount(); }
    // Keeps the order of the reports, so a comparison with a list checks sequence and number at
    // once.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& report : analytics.reports()) names.push_back(report.name);
        return names;
    }

    // The price of 10 is what the coin cases below are built around.
    PerkAccuracy perk{"accuracy", "Sharp eye", 10};
    AnalyticsRecorder analytics;
};

TEST_F(PerkStock, BuyingPaysThePriceOnlyWhenTheCoinsCoverIt) {
    struct Case {
        double coins;
        bool bought;
        double coinsAfter;
        int stockAfter;
    };
    // One coin short, the exact price and more than enough: 9 buys nothing and stays 9, 10 goes
    // down to 0, and 25 leaves 15.
    for (Case c : {Case{9, false, 9, 0}, Case{10, true, 0, 1}, Case{25, true, 15, 1}}) {
        // The perk and the store are shared by the cases, so the stock is emptied again; otherwise
        // the unit bought with 10 coins would still count in the case with 25.
        perk.SetAmount(0);
        SetCoins(c.coins);
        // Reports pile up over the loop, so each case compares with the count before it: one more
        // for a purchase, none for a refusal.
        const auto before = analytics.reports().size();
        EXPECT_EQ(perk.Buy(), c.bought) << c.coins;
        EXPECT_EQ(Coins(), c.coinsAfter) << c.coins;
        EXPECT_EQ(perk.Amount(), c.stockAfter) << c.coins;
        ASSERT_EQ(analytics.reports().size(), before + (c.bought ? 1 : 0)) << c.coins;
        if (c.bought) {
            const auto& report = analytics.reports().back();
            EXPECT_EQ(report.name, "perk_purchased");
            EXPECT_EQ(std::get<std::string>(report.params.at("perk_name")), "Sharp eye");
        }
    }
}

TEST_F(PerkStock, EquippingAndReturningMoveOneUnitAndNeverBelowZero) {
    perk.SetAmount(1);
    EXPECT_TRUE(perk.Use());
    EXPECT_EQ(perk.Amount(), 0);
    EXPECT_EQ(perk.Equipped(), 1);
    EXPECT_FALSE(perk.Use()) << "an empty stock gives nothing";
    EXPECT_EQ(perk.Amount(), 0);
    perk.Return();
    EXPECT_EQ(perk.Amount(), 1);
    EXPECT_EQ(perk.Equipped(), 0);
    // The refused second Use left no report: there is a single perk_used, followed by the return.
    EXPECT_EQ(Names(), (std::vector<std::string>{"perk_used", "perk_returned"}));
}

TEST_F(PerkStock, ALostMatchTakesTheEquippedPerksForGood) {
    PerkMaxHealth other{"health", "Big heart", 5};
    perk.SetAmount(2);
    other.SetAmount(1);
    SidePerkSlots side;
    // The cast fixes the pair's type with a pointer to the base class; the braces of the second
    // entry are then converted to that type.
    for (auto [slot, p] : {std::pair{0, (const PerkBase*)&perk}, {1, &other}}) {
        // Use moves the unit from stock to equipped, so the stocks are 1 and 0 before the loss.
        ASSERT_TRUE(p->Use());
        side.slots[slot].Perk = p;
    }
    side.ExpireOnLoss();
    EXPECT_EQ(side.slots[0].Perk, nullptr);
    EXPECT_EQ(perk.Equipped() + other.Equipped(), 0);
    // Still 1, not 2: the loss clears the equipped count without giving the unit back to the
    // stock.
    EXPECT_EQ(perk.Amount(), 1);
    EXPECT_EQ(other.Amount(), 0);
}

// Slots live for one run: what was equipped when the game closed is back in stock at the next
// start, and a damaged store is set back within reach.
TEST_F(PerkStock, TheNextStartReturnsEquippedPerksAndClampsDamagedCounts) {
    PerkMaxHealth broken{"health", "Big heart", 5};
    perk.SetAmount(3);
    // After two uses 1 is in stock and 2 are equipped; settling adds them up to 3 again.
    ASSERT_TRUE(perk.Use());
    ASSERT_TRUE(perk.Use());
    // Written straight to the store under the perk's own keys, as a damaged file would hold them.
    eng::Settings::Instance().SetInt(broken.amountKey(), -4);
    eng::Settings::Instance().SetInt(broken.equippedKey(), 2'000'000'000);
    std::vector<std::string> warnings;
    // The sink holds a reference to the local vector, so it must be taken out before the test
    // returns.
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view text) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
    });
    SettleStoredPerks({&perk, &broken});
    eng::Log::SetSink({});
    EXPECT_EQ(perk.Amount(), 3);
    EXPECT_EQ(perk.Equipped(), 0);
    // Each count is brought into range before they are added: -4 becomes 0, 2'000'000'000 becomes
    // 1'000'000'000, and the sum is 1'000'000'000. Adding the raw -4 to the clamped count would
    // give 999'999'996.
    EXPECT_EQ(broken.Amount(), 1'000'000'000);
    EXPECT_EQ(broken.Equipped(), 0);
    // One warning for each damaged count; the sound perk adds none.
    EXPECT_EQ(warnings.size(), 2u);
}

TEST_F(PerkStock, ADamagedCoinBalanceIsClampedWithAWarning) {
    struct Case {
        double stored, clamped;
    };
    // Below the range, above it and inside it: -5 rises to 0, 2e9 falls to 1e9, and 40 stays as it
    // is without a warning.
    for (Case c : {Case{-5, 0}, Case{2e9, 1e9}, Case{40, 40}}) {
        eng::Settings::Instance().SetDouble(stored::kCoinsAmount, c.stored);
        int warned = 0;
        eng::Log::SetSink([&](eng::LogLevel level, std::string_view) {
            // The comparison adds 1 for a warning and 0 for any other level.
            warned += level == eng::LogLevel::Warning;
        });
        CoinsBank::ClampStored();
        eng::Log::SetSink({});
        EXPECT_EQ(Coins(), c.clamped) << c.stored;
        EXPECT_EQ(warned, c.stored == c.clamped ? 0 : 1) << c.stored;
    }
}

}  // namespace
}  // namespace cd
