// A purchase, a use and a return are each one stored write: a game killed at any moment of
// them, however often, neither loses coins nor makes perks. What the coins and the perks held
// (in stock or equipped) are worth together never changes.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "core/coins_bank.h"
#include "perks/perk_base.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace cd {
namespace {

struct Shop {
    PerkAccuracy cheap{"kill_test_cheap", "Cheap", 1};
    PerkMaxHealth dear{"kill_test_dear", "Dear", 7};
    const PerkBase* perks[2] = {&cheap, &dear};
};

double Worth(const eng::settings_json::Values& stored, const Shop& shop) {
    auto number = [&](const std::string& key, double absent) {
        auto it = stored.find(key);
        if (it == stored.end()) return absent;
        return std::visit([](auto v) { return static_cast<double>(v); }, it->second);
    };
    double worth = number(stored::kCoinsAmount, CoinsBank::kStartAmount);
    for (const PerkBase* perk : shop.perks)
        worth += perk->price * (number(perk->amountKey(), 0) + number(perk->equippedKey(), 0));
    return worth;
}

// Buys, equips and returns at random until it is killed.
[[noreturn]] void Trade(const std::filesystem::path& home, unsigned seed) {
    eng::Settings& stored = eng::Settings::Instance();
    if (!stored.Open(home)) ::_exit(3);
    Shop shop;
    std::mt19937 random(seed);
    for (;;) {
        const PerkBase& perk = *shop.perks[random() % 2];
        switch (random() % 3) {
            case 0:
                perk.Buy();
                break;
            case 1:
                perk.Use();
                break;
            default:
                if (perk.Equipped() > 0) perk.Return();
        }
    }
}

class PerkPurchaseKill : public testing_support::Harness {
  protected:
    testing_support::TempDir home;
};

TEST_F(PerkPurchaseKill, CoinsAndPerksHeldKeepTheirWorthOver200Kills) {
    {
        eng::Settings& stored = eng::Settings::Instance();
        ASSERT_TRUE(stored.Open(home.path()));
        stored.SetDouble(stored::kCoinsAmount, 1e6);
        stored.Reset();
    }
    const Shop shop;
    std::mt19937 random(25);
    constexpr double kWorth = 1e6;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) Trade(home.path(), random());
        ::usleep(std::uniform_int_distribution<useconds_t>(200, 8000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the trader stopped by itself, status " << status;
        const auto stored = eng::Settings::ReadStored(home.path());
        ASSERT_TRUE(stored) << "after kill " << kill;
        ASSERT_EQ(Worth(*stored, shop), kWorth) << "after kill " << kill;
    }
    const auto stored = eng::Settings::ReadStored(home.path());
    EXPECT_LT(std::get<double>(stored->at(stored::kCoinsAmount)), kWorth) << "nothing was bought";
}

}  // namespace
}  // namespace cd
