// The built crate-duel-sim: stdout stays machine-readable while its warnings are still heard.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "content/bosses/story_levels.h"
#include "core/level_data.h"
#include "platform/settings.h"
#include "support/harness.h"

namespace {

using ::testing::HasSubstr;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs the built simulator with `args`, its data in `home`; returns its exit status.
int RunSim(const testing_support::TempDir& home, const std::string& args) {
    const char* bin = std::getenv("CRATE_DUEL_BINARY_DIR");
    const std::string cmd = "CRATE_DUEL_HOME='" + home.path().string() +
                            "' ASAN_OPTIONS=detect_leaks=0 timeout 120 '" +
                            std::string(bin ? bin : ".") + "/crate-duel-sim' " + args + " >'" +
                            (home.path() / "stdout.txt").string() + "' 2>'" +
                            (home.path() / "stderr.txt").string() + "'";
    return std::system(cmd.c_str());
}

std::vector<nlohmann::json> StdoutLines(const testing_support::TempDir& home) {
    std::ifstream lines(home.path() / "stdout.txt");
    std::vector<nlohmann::json> out;
    for (std::string line; std::getline(lines, line);) {
        out.push_back(nlohmann::json::parse(line, nullptr, false));
        EXPECT_FALSE(out.back().is_discarded()) << line;
    }
    return out;
}

TEST(SimBinaryTest, WarningsReachStderrAndTheLogWhileStdoutStaysJson) {
    testing_support::TempDir home;
    std::ofstream(home.path() / eng::Settings::kFileName) << "{\"coins-amount\": 3";  // torn
    const int status = RunSim(home, "--matches 1 --max-seconds 20");
    const std::string stderrText = ReadAll(home.path() / "stderr.txt");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << stderrText;

    EXPECT_THAT(stderrText, HasSubstr("warning: settings:"));
    EXPECT_THAT(stderrText, HasSubstr("corrupt"));
    EXPECT_THAT(ReadAll(home.path() / "crate-duel.log"), HasSubstr("warning: settings:"));
    EXPECT_EQ(StdoutLines(home).size(), 2u) << "one match line and the summary";
}

// The balance table: after the match lines, one line per boss in chain order, each summing
// up that boss's matches only.
TEST(SimBinaryTest, AStoryRunSumsUpEachBossInChainOrder) {
    testing_support::TempDir home;
    const int status = RunSim(home, "--story all --matches 2 --max-seconds 15");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << ReadAll(home.path() / "stderr.txt");
    const std::vector<nlohmann::json> lines = StdoutLines(home);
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
        for (size_t m = 2 * i; m < 2 * i + 2; ++m) {
            wins += lines[m]["winner"] == "left";
            seconds += lines[m]["duration"].get<double>();
        }
        EXPECT_DOUBLE_EQ(row["person_win_rate"].get<double>(), wins / 2.0);
        EXPECT_NEAR(row["mean_duration"].get<double>(), seconds / 2, 0.1);
    }
    EXPECT_TRUE(lines.back().contains("summary"));
}

}  // namespace
