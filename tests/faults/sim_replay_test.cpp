// crate-duel-sim --record and --replay: a recorded match plays back to the very match line the
// recording printed, and a damaged file is refused with the reason and exit 1, never played,
// by the simulator and by crate-duel --replay alike.
#include "binary_run.h"

namespace faults {
namespace {

using ::testing::HasSubstr;

using SimReplayTest = BinaryTest;

std::string FirstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

TEST_F(SimReplayTest, AReplayPrintsTheRecordedMatchLine) {
    // The aiming autopilot looks at the arena before it acts: a look must change nothing.
    for (const char* match :
         {"--seed 4 --max-seconds 60", "--story 1 --seed 2", "--bot aim --seed 3 --max-seconds 60",
          "--bot aim --story 1 --seed 5"}) {
        SCOPED_TRACE(match);
        const std::string file = (scratch() / "match.cdreplay").string();
        const Outcome recorded = Run("crate-duel-sim", std::string(match) + " --record " + file);
        ASSERT_EQ(recorded.code, 0) << recorded.err;
        const Outcome played = Run("crate-duel-sim", "--replay " + file);
        EXPECT_EQ(played.code, 0) << played.err;
        EXPECT_THAT(FirstLine(recorded.out), HasSubstr("\"frames\": "));
        EXPECT_EQ(FirstLine(played.out), FirstLine(recorded.out));
    }
}

// The simulator and the game (crate-duel --replay, before any window opens) alike.
TEST_F(SimReplayTest, ADamagedReplayIsRefused) {
    const fs::path file = scratch() / "match.cdreplay";
    ASSERT_EQ(Run("crate-duel-sim", "--max-seconds 20 --record " + file.string()).code, 0);
    const std::string whole = ReadText(file);
    std::string flipped = whole;
    flipped[whole.size() / 2] ^= 1;
    const std::pair<std::string, const char*> cases[] = {
        {whole.substr(0, whole.size() / 2), "cut short"},
        {flipped, "damaged"},
        {"CDRP", "cut short"},
        {"{\"not\": \"a replay\"}", "not a replay file"},
    };
    for (const char* binary : {"crate-duel-sim", "crate-duel"}) {
        SCOPED_TRACE(binary);
        for (const auto& [bytes, says] : cases) {
            SCOPED_TRACE(says);
            WriteText(file, bytes);
            const Outcome run = Run(binary, "--replay " + file.string());
            EXPECT_EQ(run.code, 1);
            EXPECT_THAT(run.err, HasSubstr(says));
            EXPECT_THAT(run.out, Not(HasSubstr("\"match\"")));
        }
        const Outcome missing = Run(binary, "--replay " + (scratch() / "none").string());
        EXPECT_EQ(missing.code, 1);
        EXPECT_THAT(missing.err, HasSubstr("cannot read"));
        EXPECT_EQ(Run(binary, "--replay").code, 2);
    }
    EXPECT_EQ(Run("crate-duel-sim", "--matches 2 --record " + file.string()).code, 2);
}

}  // namespace
}  // namespace faults
