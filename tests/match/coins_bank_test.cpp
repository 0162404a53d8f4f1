// The coin balance: its first value, spending and earning, and surviving a restart.
#include "core/coins_bank.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace cd {
namespace {

// Builds a CoinsBank in the harness scene and wires it to three variables the fixture owns, so a
// test can compare the bank's own figures with what it publishes. MakeBank is the way in for every
// test; the money calls go straight to the bank it returns. Tests that care about storage call
// UseSettingsOnDisk first and seed any starting balance before MakeBank, since a new bank takes
// its balance from the settings. StoredOnDisk then bypasses the bank and reads what was really
// written.
class CoinsBankTest : public testing_support::Harness {
  protected:
    CoinsBank& MakeBank() {
        CoinsBank* made = nullptr;
        scene().Instantiate(
            [&](eng::Entity& e) {
                made = &e.AddComponent<CoinsBank>();
                made->coinsAmountRef = &amount;
                made->coinsMultiplierRef = &multiplier;
                made->matchCoinsAmountRef = &matchCoins;
            },
            "Bank");
        return *made;
    }
    // The balance as a restart reads it: the settings file, then its journal.
    double StoredOnDisk() {
        return std::get<double>(
            eng::Settings::ReadStored(dataDir()).value().at(CoinsBank::amountKey));
    }

    // The multiplier and match total begin at 3 and 9, values a new bank must overwrite, so
    // finding 1 and 0 later proves the reset.
    FloatVariable amount, multiplier{3}, matchCoins{9};
};

TEST_F(CoinsBankTest, NewPlayerHasTwelveAndSpendingIsStoredAtOnce) {
    UseSettingsOnDisk();
    CoinsBank& bank = MakeBank();
    EXPECT_FLOAT_EQ(bank.Amount(), 12);
    EXPECT_TRUE(bank.CanAfford(12));
    EXPECT_FALSE(bank.CanAfford(12.5f));
    bank.Spend(5);
    // 12 - 5 = 7, read with no Step in between, so Spend itself has to write.
    EXPECT_FLOAT_EQ(StoredOnDisk(), 7);
    // No check of its own: the caller asks first.
    bank.Spend(10);
    EXPECT_FLOAT_EQ(bank.Amount(), -3);
}

TEST_F(CoinsBankTest, EarnCountsForTheMatchAndGiftDoesNot) {
    CoinsBank& bank = MakeBank();
    EXPECT_FLOAT_EQ(multiplier.value, 1);  // each bank starts the match at 1
    EXPECT_FLOAT_EQ(matchCoins.value, 0);
    bank.Earn(2.5f);
    bank.Gift(4);
    EXPECT_FLOAT_EQ(bank.Amount(), 18.5f);
    EXPECT_FLOAT_EQ(bank.matchCoinsAmount, 2.5f);
    Step();
    // The bank's own figures are right at once; the shared variables are checked after a frame.
    EXPECT_FLOAT_EQ(amount.value, 18.5f);
    EXPECT_FLOAT_EQ(matchCoins.value, 2.5f);
    EXPECT_EQ(CoinsBank::Instance(), &bank);
}

TEST_F(CoinsBankTest, BalanceSurvivesARestartAndTheNextMatchStartsAtZero) {
    UseSettingsOnDisk();
    MakeBank().Earn(6);
    // A restart of the process: a fresh store read back from the file.
    eng::Settings::Instance().Reset();
    eng::Settings::Instance().Open(dataDir());
    CoinsBank& next = MakeBank();
    EXPECT_FLOAT_EQ(next.Amount(), 18);
    EXPECT_FLOAT_EQ(next.matchCoinsAmount, 0);
}

TEST_F(CoinsBankTest, BalancePastWhatAFloatCountsStillGainsEveryCoin) {
    UseSettingsOnDisk();
    // Above 2^24 a float steps by 2, so adding 1 to a float balance would round back and all
    // eleven coins would vanish.
    eng::Settings::Instance().SetDouble(CoinsBank::amountKey, 16777216);  // 2^24
    CoinsBank& bank = MakeBank();
    for (int coin = 0; coin < 11; ++coin) bank.Earn(1);
    EXPECT_EQ(bank.Amount(), 16777227);
    EXPECT_EQ(StoredOnDisk(), 16777227);
}

TEST_F(CoinsBankTest, NegativeStoredBalanceStartsAtZeroWithAWarning) {
    std::vector<std::string> warnings;
    eng::Log::SetSink([&](eng::LogLevel level, std::string_view line) {
        if (level == eng::LogLevel::Warning) warnings.emplace_back(line);
    });
    UseSettingsOnDisk();
    eng::Settings::Instance().SetDouble(CoinsBank::amountKey, -500);
    CoinsBank& bank = MakeBank();
    // The sink holds a reference to the local vector, so it is replaced before the checks can
    // leave the test.
    eng::Log::SetSink({});
    EXPECT_EQ(bank.Amount(), 0);
    EXPECT_EQ(StoredOnDisk(), 0);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("-500"), std::string::npos) << warnings[0];
}

}  // namespace
}  // namespace cd
