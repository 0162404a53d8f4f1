// Closing the game: the quit event (as a window close sends it; here from SIGINT, which SDL
// turns into the same event) ends the main loop cleanly, and every setting is already on disk.
#include <nlohmann/json.hpp>

#include "binary_run.h"

namespace faults {
namespace {

using ::testing::SizeIs;

class QuitTest : public BinaryTest {};

TEST_F(QuitTest, AQuitEventInTheMenuExitsCleanlyWithEverySettingOnDisk) {
    WriteText(home() / "settings.json",
              "{\"coins-amount\": 40.0, \"isMusicMuted\": 1, \"is-language-init\": 1,"
              " \"current-language-index\": 2}");
    // Far more frames than fit in the seconds before the quit event arrives.
    const Outcome run = Run("crate-duel",
                            "--scene MainMenu --frames 100000000 --size 320x180 --screenshot '" +
                                (scratch() / "never.png").string() + "'",
                            "timeout --preserve-status -s INT 3");

    EXPECT_EQ(run.code, 0) << "a quit, not a kill: " << run.err;
    EXPECT_FALSE(fs::exists(scratch() / "never.png")) << "the loop ended early, on the event";
    const auto stored = nlohmann::json::parse(ReadText(home() / "settings.json"));
    EXPECT_EQ(stored.at("coins-amount"), 40.0);
    EXPECT_EQ(stored.at("isMusicMuted"), 1);
    EXPECT_EQ(stored.at("current-language-index"), 2);
    EXPECT_EQ(stored.at("customTargetFps"), 1) << "what the menu stored while running";
    EXPECT_THAT(Entries(home(), "settings.json.tmp-"), SizeIs(0)) << "no temporary file left";
    const fs::path journal = home() / "settings.json.journal";
    EXPECT_TRUE(!fs::exists(journal) || fs::file_size(journal) == 0)
        << "the journal folded in at exit";
}

}  // namespace
}  // namespace faults
