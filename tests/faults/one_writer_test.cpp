// One program at a time on a home: while the game or a tool holds a home's store, a second one
// says so and ends (the game with 1, the tools with 2) instead of overwriting the first one's
// coins; a holder killed with -9 never blocks the next start.
#include "binary_run.h"

namespace faults {
namespace {

using ::testing::HasSubstr;

class OneWriterTest : public BinaryTest {
  protected:
    std::string Game(int frames) const {
        return "--scene MainMenu --frames " + std::to_string(frames) +
               " --size 320x180 --screenshot '" + (scratch() / "shot.png").string() + "'";
    }
};

TEST_F(OneWriterTest, ASecondProgramOnAHeldHomeSaysSoAndEnds) {
    struct Case {
        const char* name;
        const char* holder;
        std::string holderArgs;
        const char* second;
        std::string secondArgs;
        int code;
        const char* says;
    };
    const std::string forever = "--matches 1000000";
    const Case cases[] = {
        {"a second game", "crate-duel", Game(100000000), "crate-duel", Game(1), 1,
         "the game is already running"},
        {"the game beside the simulator", "crate-duel-sim", forever, "crate-duel", Game(1), 1,
         "the game is already running"},
        {"a second simulator", "crate-duel-sim", forever, "crate-duel-sim", "--matches 1", 2,
         "is using the home"},
        {"the simulator beside the game", "crate-duel", Game(100000000), "crate-duel-sim",
         "--matches 1", 2, "is using the home"},
        {"the shots tool beside the simulator", "crate-duel-sim", forever, "crate-duel-shots",
         "--size 320x180 --out '" + (scratch() / "shots").string() + "'", 2, "is using the home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome();
        const auto holder = Start(c.holder, c.holderArgs, scratch() / "holder.txt");
        ASSERT_TRUE(HomeIsHeld());
        const Outcome second = Run(c.second, c.secondArgs);
        EXPECT_EQ(second.code, c.code);
        EXPECT_THAT(second.err, HasSubstr(c.says));
        EXPECT_THAT(second.err, HasSubstr(home().string()));
    }
}

TEST_F(OneWriterTest, AHolderKilledWithMinusNineNeverBlocksTheNextStart) {
    {
        const auto holder = Start("crate-duel-sim", "--matches 1000000", scratch() / "sim.txt");
        ASSERT_TRUE(HomeIsHeld());
        holder->Kill();
    }
    EXPECT_TRUE(fs::exists(home() / eng::Settings::kLockFileName)) << "the lock file stays";
    const Outcome sim = Run("crate-duel-sim", "--matches 1");
    EXPECT_EQ(sim.code, 0) << sim.err;
    const Outcome game = Run("crate-duel", Game(1));
    EXPECT_EQ(game.code, 0) << game.err;
}

}  // namespace
}  // namespace faults
