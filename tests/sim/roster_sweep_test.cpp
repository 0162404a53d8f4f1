// The balance tool of the built simulator: the same table whatever the number of workers, and
// shards merged back into it.
#include <nlohmann/json.hpp>
#include <string>

#include "faults/binary_run.h"

namespace {

using ::testing::HasSubstr;

class RosterSweep : public faults::BinaryTest {
  protected:
    RosterSweep() { SetTimeLimit(120); }

    // One arena and short matches keep it quick; most are still decided.
    static constexpr const char* kSweep =
        "--roster --arena FirstArena --matches 2 --max-seconds 40 --seed 7";

    std::string Sweep(const std::string& more) {
        const Outcome run = Run("crate-duel-sim", std::string(kSweep) + " " + more);
        EXPECT_EQ(run.code, 0) << run.err;
        return run.out;
    }
};

TEST_F(RosterSweep, OneWorkerEightWorkersAndTwoMergedShardsPrintTheSameTable) {
    const std::string one = Sweep("--jobs 1");
    EXPECT_THAT(one, HasSubstr("Overall:"));
    EXPECT_THAT(one, HasSubstr("Outside 40-60 %:"));
    EXPECT_EQ(Sweep("--jobs 8"), one);

    for (const char* shard : {"1/2", "2/2"})
        faults::WriteText(home() / (std::string("shard") + shard[0] + ".json"),
                          Sweep(std::string("--jobs 3 --json --shard ") + shard));
    const Outcome merged =
        Run("crate-duel-sim", "--merge '" + (home() / "shard1.json").string() + "' '" +
                                  (home() / "shard2.json").string() + "'");
    ASSERT_EQ(merged.code, 0) << merged.err;
    EXPECT_EQ(merged.out, one);
}

TEST_F(RosterSweep, TheJsonHoldsTheCountsTheMatrixAndTheOutliers) {
    const auto j = nlohmann::json::parse(Sweep("--jobs 4 --json"), nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    const auto& roster = j["roster"];
    EXPECT_EQ(roster["fighters"].size(), 7u);
    EXPECT_EQ(roster["counts"].size(), 49u) << "every ordered pair on the one arena";
    EXPECT_TRUE(roster["matrix"]["Sniper"]["Robot"].contains("low"));
    EXPECT_TRUE(roster["outside_40_60"].is_array());
    faults::WriteText(home() / "torn.json", "{\"roster\": ");
    EXPECT_EQ(Run("crate-duel-sim", "--merge '" + (home() / "torn.json").string() + "'").code, 2);
}

TEST_F(RosterSweep, ASweepOfOneSidedPairsPrintsIntervalsWithinZeroAndAHundred) {
    // One pair won every time by the left seat, the other way round never: rates of 0 and 1,
    // whose Wilson bounds land a rounding error outside [0, 1].
    faults::WriteText(home() / "lopsided.json",
                      R"({"roster": {"bot": "timer", "fighters": ["A", "B"], "arenas": ["X"],)"
                      R"( "counts": [{"left": "A", "right": "B", "arena": "X", "matches": 30,)"
                      R"( "left_wins": 30, "right_wins": 0}]}})"
                      "\n");
    const Outcome merged =
        Run("crate-duel-sim", "--merge '" + (home() / "lopsided.json").string() + "'");
    ASSERT_EQ(merged.code, 0) << merged.err;
    EXPECT_THAT(merged.out, HasSubstr("100 (89-100)"));
    EXPECT_THAT(merged.out, HasSubstr("0 (0-11)"));
    EXPECT_THAT(merged.out, ::testing::Not(HasSubstr("-0")));
}

}  // namespace
