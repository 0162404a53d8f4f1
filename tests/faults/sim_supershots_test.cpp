// crate-duel-sim's match lines say which supershots each match used, by their pool names.
#include <nlohmann/json.hpp>

#include "binary_run.h"

namespace faults {
namespace {

using SimSupershotsTest = BinaryTest;

// Plays two matches from a fixed seed and adds up the supershot counts in their match lines,
// passing over lines of other kinds. The total is taken over both matches, so one of them may have
// no supershot at all.
TEST_F(SimSupershotsTest, EachMatchLineCountsTheSupershotsFiredInItByName) {
    const Outcome run = Run("crate-duel-sim", "--matches 2 --seed 3 --max-seconds 60");
    ASSERT_EQ(run.code, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    int matches = 0, fired = 0;
    while (std::getline(lines, line)) {
        // This parse throws, so a line that is not JSON fails the test.
        const auto j = nlohmann::json::parse(line);
        if (!j.contains("match")) continue;
        ++matches;
        ASSERT_TRUE(j.contains("supershots")) << line;
        for (const auto& [name, count] : j["supershots"].items()) {
            EXPECT_THAT(name, ::testing::EndsWith("Supershot"));
            // A supershot nobody fired has to be absent, not listed with 0.
            EXPECT_GT(count.get<int>(), 0) << name;
            fired += count.get<int>();
        }
    }
    EXPECT_EQ(matches, 2);
    EXPECT_GT(fired, 0) << "the autopilot fires what it receives";
}

}  // namespace
}  // namespace faults
