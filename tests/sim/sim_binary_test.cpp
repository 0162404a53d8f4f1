// The built crate-duel-sim: stdout stays machine-readable while its warnings are still heard.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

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

TEST(SimBinaryTest, WarningsReachStderrAndTheLogWhileStdoutStaysJson) {
    testing_support::TempDir home;
    std::ofstream(home.path() / eng::Settings::kFileName) << "{\"coins-amount\": 3";  // torn
    const char* bin = std::getenv("CRATE_DUEL_BINARY_DIR");
    const std::string out = (home.path() / "stdout.txt").string();
    const std::string err = (home.path() / "stderr.txt").string();
    const std::string cmd =
        "CRATE_DUEL_HOME='" + home.path().string() + "' ASAN_OPTIONS=detect_leaks=0 timeout 120 '" +
        std::string(bin ? bin : ".") + "/crate-duel-sim' --matches 1 --max-seconds 20 >'" + out +
        "' 2>'" + err + "'";
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << ReadAll(err);

    const std::string stderrText = ReadAll(err);
    EXPECT_THAT(stderrText, HasSubstr("warning: settings:"));
    EXPECT_THAT(stderrText, HasSubstr("corrupt"));
    EXPECT_THAT(ReadAll(home.path() / "crate-duel.log"), HasSubstr("warning: settings:"));

    std::ifstream lines(out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        EXPECT_FALSE(nlohmann::json::parse(line, nullptr, false).is_discarded()) << line;
    EXPECT_EQ(count, 2) << "one match line and the summary";
}

}  // namespace
