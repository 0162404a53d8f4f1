// crate-duel-sim's flags: every bad value is refused with a message that names the flag and
// exit 2, before any match is played.
#include "binary_run.h"

namespace faults {
namespace {

using ::testing::HasSubstr;

using SimFlagsTest = BinaryTest;

// Runs the simulator once per bad command line and checks its exit code and error text, then once
// with values on the limits, which must be accepted. Most repeated cases of a flag check only the
// start of its message.
TEST_F(SimFlagsTest, BadValuesAreRefusedWithTheirRange) {
    // 18446744073709551616 is 2^64, one past the largest unsigned 64-bit seed. 4294967297 is 2^32
    // + 1, which would turn into a valid 1 if it were cut to 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"--fps inf", "--fps wants a number from 1 to 1000"},
        {"--fps 1e30", "--fps wants"},
        {"--fps 10000000", "--fps wants"},
        {"--fps 0", "--fps wants"},
        {"--max-seconds nan", "--max-seconds wants"},
        {"--max-seconds -1", "--max-seconds wants"},
        {"--seed -1", "--seed wants a whole number"},
        {"--seed 18446744073709551616", "--seed wants"},
        {"--seed 12abc", "--seed wants"},
        {"--matches 4294967297", "--matches wants"},
        {"--matches 0", "--matches wants"},
        {"--bogus", "unknown option --bogus"},
        {"--bogus 3", "unknown option --bogus"},
        {"--matches", "--matches needs a value"},
        {"--fighters Brick", "--fighters wants two fighters' names"},
        {"--fighters Brick,Nobody", "--fighters wants"},
        {"--arena Nowhere", "--arena wants an arena's name"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args);
        const Outcome run = Run("crate-duel-sim", args);
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr(message));
    }
}

TEST_F(SimFlagsTest, ValuesAtTheEdgesOfTheirRangesPlay) {
    // The seed is 2^64 - 1, the last one that fits, and 1000 is the top of the fps range.
    const Outcome run = Run(
        "crate-duel-sim", "--matches 1 --fps 1000 --max-seconds 0.01 --seed 18446744073709551615");
    EXPECT_EQ(run.code, 0) << run.err;
}

}  // namespace
}  // namespace faults
