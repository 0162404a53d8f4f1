// Headless autopilot matches: the same seed is the same match, a match ends, and coins earned
// by a process that is killed at any moment are never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "content/autopilot_match.h"
#include "core/coins_bank.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/settings.h"
#include "support/harness.h"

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

// Reads the stored balance as a fresh process would; fails on anything but a whole file.
float ReadBalance(const std::filesystem::path& file) {
    std::ifstream in(file);
    nlohmann::json j = nlohmann::json::parse(in);  // throws on a torn or empty file
    return j.at(CoinsBank::amountKey).get<float>();
}

TEST_F(SimTest, KilledWhileEarningNeverLosesCoins) {
    testing_support::TempDir home;
    const auto file = home.path() / eng::Settings::kFileName;
    float last = CoinsBank::kStartAmount;
    eng::Random::Seed(7);
    int grew = 0;
    for (int round = 0; round < 12; ++round) {
        const int killAfterMs = 30 + eng::Random::Range(0, 150);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            eng::Log::SetQuiet(true);
            eng::Settings::Instance().Open(home.path());
            eng::Random::Seed(static_cast<std::uint64_t>(round) + 1);
            for (;;) Play(static_cast<std::uint64_t>(round) * 977 + 1, 600);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        if (!std::filesystem::exists(file)) continue;  // killed before the first coin
        float now = 0;
        ASSERT_NO_THROW(now = ReadBalance(file)) << "round " << round;
        EXPECT_GE(now, last) << "round " << round;
        grew += now > last;
        last = now;
    }
    EXPECT_GT(grew, 6) << "the children should have earned coins in most rounds";
}

}  // namespace
}  // namespace cd
