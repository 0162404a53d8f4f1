// No change lost without a word: a journal deleted or replaced under a running simulator, a
// number past any range, a file near its size cap and a bad first-run flag, each against the
// real binaries in a home of the test's own.
#include <functional>
#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "core/coins_bank.h"

namespace faults {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

// Each test seeds or disturbs the settings store in a home, lets a real binary work on it, then
// judges by what is left on disk: the settings parsed as JSON, the log text and the folder's
// entries. Menu() is the usual probe, two frames of the main menu, which read the store and also
// write a setting to it. The journal test keeps a simulator running instead, follows its output
// through WaitFor() and MatchLines(), and kills it before reading the store back.
class LostChangesTest : public BinaryTest {
  protected:
    fs::path settings() const { return home() / "settings.json"; }
    std::string LogText() const { return ReadText(home() / "crate-duel.log"); }
    nlohmann::json Stored() const { return nlohmann::json::parse(ReadText(settings())); }
    Outcome Menu() {
        return Run("crate-duel", "--scene MainMenu --frames 2 --size 320x180 --screenshot '" +
                                     (scratch() / "shot.png").string() + "'");
    }
};

// The match lines a simulator printed so far; the coins they earned go to `coins`.
int MatchLines(const fs::path& out, double& coins) {
    std::istringstream lines(ReadText(out));
    int count = 0;
    // The whole file is read again on each call, so the sum restarts too; adding to the caller's
    // old total would count earlier matches twice.
    coins = 0;
    for (std::string line; std::getline(lines, line);) {
        // The simulator may be halfway through its last line, so parsing does not throw: a partial
        // line comes back discarded and is counted by a later call, once whole.
        const auto json = nlohmann::json::parse(line, nullptr, false);
        if (json.is_discarded() || !json.contains("match")) continue;
        ++count;
        coins += json.at("coins").get<double>();
    }
    return count;
}

// Checks every 5 ms and returns false after `seconds`, so a simulator that died fails the test
// instead of hanging it.
bool WaitFor(const std::function<bool()>& condition, int seconds = 60) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

TEST_F(LostChangesTest, AJournalTakenAwayWhileTheSimulatorRunsLosesNoCoinToAKill) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"deleted", [](const fs::path& j) { fs::remove(j); }},
        {"replaced",
         [](const fs::path& j) {
             // Renaming an empty file over the journal puts a different file at the same path,
             // which emptying the old one in place would not do.
             WriteText(j.string() + ".new", "");
             fs::rename(j.string() + ".new", j);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        FreshHome();
        const fs::path out = scratch() / "sim.txt";
        const fs::path journal = home() / "settings.json.journal";
        // Short matches, so that a few end soon after the change even on a slow build.
        const auto sim =
            Start("crate-duel-sim", "--matches 1000000 --max-seconds 20 --seed 5", out);
        // The journal must already hold something, or the change would take nothing away.
        ASSERT_TRUE(WaitFor([&] { return fs::exists(journal) && fs::file_size(journal) > 0; }));
        change(journal);
        double coins = 0;
        const int before = MatchLines(out, coins);
        // Matches that earned coins after the change, then a kill.
        ASSERT_TRUE(WaitFor([&] { return MatchLines(out, coins) >= before + 2; }, 90));
        sim->Kill();
        // Matches may have ended between the last poll and the kill, so the coins are summed once
        // more from the final output.
        MatchLines(out, coins);

        const auto stored = eng::Settings::ReadStored(home());
        ASSERT_TRUE(stored.has_value());
        const double balance = std::get<double>(stored->at("coins-amount"));
        // A lower bound, because the kill may land after a match's coins were stored but before
        // its line was printed. The 0.01 leaves room for rounding.
        EXPECT_GE(balance, cd::CoinsBank::kStartAmount + coins - 0.01);
        EXPECT_THAT(ReadText(home() / "crate-duel.log"),
                    HasSubstr("deleted, replaced or cut short"));
    }
}

TEST_F(LostChangesTest, ANumberPastAnyRangeDropsOnlyItsKey) {
    // 1e400 is beyond a double (about 1.8e308), 4294967296 is 2^32 and the last number needs more
    // than 64 bits. All are well-formed JSON, so the keys beside them must survive.
    for (const char* number : {"1e400", "-1e400", "4294967296", "123456789012345678901234567890"}) {
        SCOPED_TRACE(number);
        FreshHome();
        WriteText(settings(), std::string("{\"coins-amount\": ") + number +
                                  ", \"Level2_isDefeated\": 1, \"current-language-index\": 3}");
        const Outcome run = Menu();
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_THAT(LogText(), HasSubstr("dropped \"coins-amount\""));
        EXPECT_THAT(LogText(), Not(HasSubstr("is unreadable")));
        EXPECT_EQ(Stored().at("Level2_isDefeated"), 1) << "a story flag is kept";
        EXPECT_EQ(Stored().at("current-language-index"), 3);
    }
}

TEST_F(LostChangesTest, AFileAtItsCapIsNeverWrittenPastIt) {
    // One byte under the cap, with no "customTargetFps", which the menu stores at its start.
    constexpr std::size_t kCap = 1 << 20;
    eng::settings_json::Values values{{"coins-amount", 530.0}, {"Level2_isDefeated", 1}};
    // A thousand keys of just over 1000 bytes stay some 30 KB below the cap. With more of them,
    // the unsigned `rest` below could wrap around.
    for (int i = 0; i < 1000; ++i) values["key-" + std::to_string(i) + std::string(1000, 'k')] = i;
    const std::size_t rest = kCap - 1 - eng::settings_json::ObjectBytes(values);
    // One last entry fills the gap exactly: what an entry costs with an empty key is taken off,
    // and the key's letters make up the remainder.
    values[std::string(rest - eng::settings_json::EntryBytes("", 0), 'p')] = 0;
    std::string text;
    eng::settings_json::AppendObject(values, text);
    ASSERT_EQ(text.size(), kCap - 1);
    WriteText(settings(), text);

    // The second start has to read what the first one left, so a file grown past the cap would be
    // noticed here.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        const Outcome run = Menu();
        ASSERT_EQ(run.code, 0) << run.err;
    }
    EXPECT_THAT(LogText(), HasSubstr("\"customTargetFps\" was not set"));
    EXPECT_THAT(LogText(), Not(HasSubstr("larger than 1 MB")));
    EXPECT_THAT(Entries(home(), "settings.json.corrupt-"), SizeIs(0));
    EXPECT_LE(fs::file_size(settings()), kCap);
    EXPECT_EQ(Stored().at("coins-amount"), 530.0);
    EXPECT_EQ(Stored().at("Level2_isDefeated"), 1);
}

TEST_F(LostChangesTest, OnlyAMissingLanguageFlagIsAFirstRun) {
    // Each value is odd in its own way, but the key is present, so language 6 has to stay.
    for (const char* flag : {"0", "2", "0.5", "-1", "\"yes\"", "true"}) {
        SCOPED_TRACE(flag);
        FreshHome();
        WriteText(settings(), std::string("{\"is-language-init\": ") + flag +
                                  ", \"current-language-index\": 6}");
        const Outcome run = Menu();
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_EQ(Stored().at("current-language-index"), 6) << "the stored language is kept";
    }
    FreshHome();
    const Outcome first = Menu();
    ASSERT_EQ(first.code, 0) << first.err;
    EXPECT_EQ(Stored().at("is-language-init"), 1) << "a real first run still chooses";
}

}  // namespace
}  // namespace faults
