// crate-duel-shots' command line and its pictures' folder, and the game's --scene: a bad value
// is refused with what was wrong, a folder that cannot be made with exit 1, never an abort.
#include "binary_run.h"

namespace faults {
namespace {

using ::testing::HasSubstr;

using ShotsFlagsTest = BinaryTest;

TEST_F(ShotsFlagsTest, HelpListsTheFlagsAndBadOnesAreRefusedSayingWhy) {
    const Outcome help = Run("crate-duel-shots", "--help");
    EXPECT_EQ(help.code, 0);
    EXPECT_THAT(help.out, HasSubstr("--every S"));

    const std::pair<const char*, const char*> cases[] = {
        {"--every x", "--every wants a number of game seconds above 0"},
        {"--every 0", "--every wants"},
        {"--for -3", "--for wants"},
        {"--for 1e9", "--for wants"},
        {"--seed -1", "--seed wants a whole number"},
        {"--size 10", "--size wants WIDTHxHEIGHT"},
        {"--out", "--out needs a value"},
        // The game's own flags are not this tool's.
        {"--scene MainMenu", "unknown option --scene"},
        {"--frames 3", "unknown option --frames"},
        {"--screenshot a.png", "unknown option --screenshot"},
    };
    for (const auto& [args, message] : cases) {
        SCOPED_TRACE(args);
        const Outcome run = Run("crate-duel-shots", args);
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr(message));
    }
}

TEST_F(ShotsFlagsTest, AFolderThatCannotBeMadeIsRefusedWithExitOne) {
    WriteText(scratch() / "a-file", "");
    for (const std::string& out : {(scratch() / "a-file").string(),
                                   (scratch() / "a-file" / "under").string(), std::string()}) {
        SCOPED_TRACE(out);
        const Outcome run = Run("crate-duel-shots", "--size 320x180 --out '" + out + "'");
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.err, HasSubstr("cannot make the folder \"" + out + "\""));
    }
}

TEST_F(ShotsFlagsTest, TheGameRefusesAnEmptySceneNameAsAnyUnknownScene) {
    for (const char* scene : {"''", "NoSuchScene"}) {
        SCOPED_TRACE(scene);
        const Outcome run = Run("crate-duel", std::string("--frames 1 --scene ") + scene);
        EXPECT_EQ(run.code, 2);
        EXPECT_THAT(run.err, HasSubstr("no scene named"));
    }
}

}  // namespace
}  // namespace faults
