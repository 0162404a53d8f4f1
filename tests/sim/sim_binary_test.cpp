// The built crate-duel-sim: stdout stays machine-readable while its warnings are still heard.
#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/bosses/story_levels.h"
#include "core/level_data.h"
#include "faults/binary_run.h"
#include "platform/settings.h"

namespace {

using ::testing::HasSubstr;

class SimBinaryTest : public faults::BinaryTest {
  protected:
    // A story run plays every boss; slow builds need the room.
    SimBinaryTest() { SetTimeLimit(120); }

    static std::vector<nlohmann::json> StdoutLines(const Outcome& run) {
        std::istringstream lines(run.out);
        std::vector<nlohmann::json> out;
        for (std::string line; std::getline(lines, line);) {
            out.push_back(nlohmann::json::parse(line, nullptr, false));
            EXPECT_FALSE(out.back().is_discarded()) << line;
        }
        return out;
    }
};

TEST_F(SimBinaryTest, WarningsReachStderrAndTheLogWhileStdoutStaysJson) {
    faults::WriteText(home() / eng::Settings::kFileName, "{\"coins-amount\": 3");  // torn
    const Outcome run = Run("crate-duel-sim", "--matches 1 --max-seconds 20");
    ASSERT_EQ(run.code, 0) << run.err;

    EXPECT_THAT(run.err, HasSubstr("warning: settings:"));
    EXPECT_THAT(run.err, HasSubstr("corrupt"));
    EXPECT_THAT(faults::ReadText(home() / "crate-duel.log"), HasSubstr("warning: settings:"));
    EXPECT_EQ(StdoutLines(run).size(), 2u) << "one match line and the summary";
}

// The balance table: after the match lines, one line per boss in chain order, each summing
// up that boss's matches only; a boss with stages also counts the person's wins reaching each.
TEST_F(SimBinaryTest, AStoryRunSumsUpEachBossInChainOrder) {
    const Outcome run = Run("crate-duel-sim", "--story all --matches 2 --max-seconds 15");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> lines = StdoutLines(run);
    const auto& levels = cd::content::Story().Levels();
    const size_t matches = 2 * levels.size();
    ASSERT_EQ(lines.size(), matches + levels.size() + 1);
    for (size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& row = lines[matches + i]["boss_summary"];
        ASSERT_TRUE(row.is_object()) << lines[matches + i];
        EXPECT_EQ(row["boss"], levels[i]->bossName);
        EXPECT_EQ(row["matches"], 2);
        int wins = 0;
        double seconds = 0;
        std::vector<int> winsReaching;
        for (size_t m = 2 * i; m < 2 * i + 2; ++m) {
            const bool won = lines[m]["winner"] == "left";
            wins += won;
            seconds += lines[m]["duration"].get<double>();
            const int furthest = lines[m].value("furthest_stage", 0);
            winsReaching.resize(std::max<size_t>(winsReaching.size(), furthest), 0);
            for (int s = 0; s < furthest; ++s) winsReaching[s] += won;
        }
        EXPECT_DOUBLE_EQ(row["person_win_rate"].get<double>(), wins / 2.0);
        EXPECT_NEAR(row["mean_duration"].get<double>(), seconds / 2, 0.1);
        if (winsReaching.empty())
            EXPECT_FALSE(row.contains("wins_reaching_stage")) << row;
        else
            EXPECT_EQ(row["wins_reaching_stage"].get<std::vector<int>>(), winsReaching) << row;
    }
    EXPECT_TRUE(lines.back().contains("summary"));
}

// The simulator reports through the game's analytics service: a "game_over" line for each
// finished story match when consent is stored in its home, and no file at all without it.
TEST_F(SimBinaryTest, StoryMatchesWriteGameOverLinesOnlyWithConsent) {
    for (const bool consent : {true, false}) {
        SCOPED_TRACE(consent ? "consent stored" : "no consent");
        std::filesystem::remove(home() / "analytics.jsonl");
        faults::WriteText(home() / eng::Settings::kFileName,
                          consent ? "{\"privacy_has_consent\": 1}" : "{}");
        const Outcome run = Run("crate-duel-sim", "--story 1 --matches 2 --max-seconds 60");
        ASSERT_EQ(run.code, 0) << run.err;
        int finished = 0;
        for (const nlohmann::json& line : StdoutLines(run))
            finished += line.contains("winner") && line["winner"] != "none";
        if (!consent) {
            EXPECT_FALSE(std::filesystem::exists(home() / "analytics.jsonl"));
            continue;
        }
        std::istringstream reports(faults::ReadText(home() / "analytics.jsonl"));
        int gameOvers = 0;
        for (std::string line; std::getline(reports, line);) {
            const nlohmann::json report = nlohmann::json::parse(line);
            if (report["event"] != "game_over") continue;
            ++gameOvers;
            EXPECT_EQ(report["params"]["mode"], "story");
            EXPECT_EQ(report["params"]["story_boss"], cd::content::Story().Levels()[0]->bossName);
        }
        EXPECT_EQ(gameOvers, finished);
        EXPECT_GT(gameOvers, 0);
    }
}

}  // namespace

namespace {

// With --perks the left side spends what it earns on perks before each match, through the
// shop, and the summary says what went: the balance left is what came in less what was spent.
TEST_F(SimBinaryTest, ShoppingForPerksSpendsTheCoinsTheMatchesEarn) {
    const Outcome run = Run("crate-duel-sim", "--matches 3 --perks");
    ASSERT_EQ(run.code, 0) << run.err;
    const std::vector<nlohmann::json> lines = StdoutLines(run);
    ASSERT_EQ(lines.size(), 4u);
    double earned = 0;
    for (int i = 0; i < 3; ++i) earned += lines[i]["coins"].get<double>();
    const nlohmann::json& summary = lines.back()["summary"];
    const double spent = summary["coins_spent"].get<double>();
    EXPECT_GT(spent, 0);
    EXPECT_GE(summary["perks_used"].get<int>(), 1);
    const auto stored = eng::Settings::ReadStored(home());
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(std::get<double>(stored->at("coins-amount")), 12 + earned - spent);
}

}  // namespace
