// Headless autopilot matches: the same seed is the same match, a match ends, and coins earned
// by a process that is killed at any moment are never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "core/coins_bank.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/harness.h"
#include "testing/autopilot_match.h"

namespace cd {
namespace {

class SimTest : public ::testing::Test {
  protected:
    SimTest() { eng::Settings::Instance().Reset(); }
    ~SimTest() override { eng::Settings::Instance().Reset(); }

    static AutopilotMatchResult Play(std::uint64_t seed, float maxSeconds) {
        eng::Random::Seed(seed);
        AutopilotMatchOptions o;
        o.maxSeconds = maxSeconds;
        return RunAutopilotMatch(o);
    }
};

TEST_F(SimTest, SameSeedPlaysTheSameMatch) {
    const AutopilotMatchResult a = Play(42, 40);
    const AutopilotMatchResult b = Play(42, 40);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.leftKills, b.leftKills);
    EXPECT_EQ(a.rightKills, b.rightKills);
    EXPECT_FLOAT_EQ(a.duration, b.duration);
    EXPECT_FLOAT_EQ(a.coins, b.coins);
    EXPECT_GT(a.leftKills + a.rightKills, 0) << "the bots fight";
    EXPECT_GT(a.coins, 0) << "the bots break crates";
}

TEST_F(SimTest, MatchEndsAtTheKillsToWinAndEarnsTheBank) {
    testing_support::TempDir home;
    eng::Settings::Instance().Open(home.path());
    const AutopilotMatchResult r = Play(3, 900);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(std::max(r.leftKills, r.rightKills), 5);
    EXPECT_EQ(r.winner == Side::left ? r.leftKills : r.rightKills, 5);
    EXPECT_FLOAT_EQ(CoinsBank::StoredAmount(), CoinsBank::kStartAmount + r.coins);
}

// Reads the stored balance as a fresh process would (the file, then its journal; a new
// player's coins while none are stored); fails on anything but a whole file.
float ReadBalance(const std::filesystem::path& home) {
    std::optional<eng::settings_json::Values> stored = eng::Settings::ReadStored(home);
    if (!stored) throw std::runtime_error("the settings file is not whole");
    auto coins = stored->find(CoinsBank::amountKey);
    return coins == stored->end() ? CoinsBank::kStartAmount
                                  : static_cast<float>(std::get<double>(coins->second));
}

TEST_F(SimTest, KilledWhileEarningNeverLosesCoins) {
    testing_support::TempDir home;
    const auto file = home.path() / eng::Settings::kFileName;
    float last = CoinsBank::kStartAmount;
    eng::Random::Seed(7);
    for (int round = 0; round < 12; ++round) {
        const int killAfterMs = eng::Random::Range(0, 40);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Log::SetQuiet(true);
            eng::Settings::Instance().Open(home.path());
            eng::Random::Seed(static_cast<std::uint64_t>(round) + 1);
            for (;;) Play(static_cast<std::uint64_t>(round) * 977 + 1, 600);
        }
        // Kill it a moment after it has earned, however fast the machine: in the middle of
        // earning more. Every read on the way must find a whole file.
        float now = last;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (now <= last && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            if (std::filesystem::exists(file)) {
                ASSERT_NO_THROW(now = ReadBalance(home.path()));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        ASSERT_GT(now, last) << "round " << round << ": the child earned nothing in 30 s";
        float afterKill = 0;
        ASSERT_NO_THROW(afterKill = ReadBalance(home.path())) << "round " << round;
        EXPECT_GE(afterKill, now) << "round " << round;
        last = afterKill;
    }
}

}  // namespace
}  // namespace cd
