// Nothing outside the game's home is renamed, created or written: not through a link in the
// settings file's or the journal's place, nor through a picture's path that is no regular file.
// Every link leads into a temporary folder of the test's own.
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "binary_run.h"
#include "support/folder_snapshot.h"

namespace faults {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

struct Target {
    const char* name;
    std::function<void(const fs::path&)> make;  // what a link leads to, or what is at a path
};

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets = {
        {"a file of another kind",
         [](const fs::path& t) { WriteText(t, "root:x:0:0:root:/root:/bin/sh\n"); }},
        {"a FIFO", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
        {"nothing", [](const fs::path&) {}},
    };
    return targets;
}

class OutsideHomeTest : public BinaryTest {
  protected:
    fs::path outside() const { return scratch() / "outside"; }
    void FreshOutside() {
        fs::remove_all(outside());
        fs::create_directories(outside());
    }
};

TEST_F(OutsideHomeTest, ALinkInTheStoresPlaceIsMovedAsideAndItsTargetLeftAlone) {
    for (const char* linked : {"settings.json", "settings.json.journal"}) {
        for (const Target& t : Targets()) {
            SCOPED_TRACE(std::string(linked) + " to " + t.name);
            FreshHome();
            FreshOutside();
            const fs::path settings = home() / "settings.json";
            if (home() / linked != settings) WriteText(settings, "{\"coins-amount\": 40.0}");
            t.make(outside() / "target");
            fs::create_symlink(outside() / "target", home() / linked);
            const auto before = testing_support::FolderSnapshot(outside());

            const Outcome run = Run("crate-duel",
                                    "--scene MainMenu --frames 2 --size 320x180 "
                                    "--screenshot '" +
                                        (scratch() / "shot.png").string() + "'");

            EXPECT_EQ(run.code, 0) << run.err;
            EXPECT_EQ(testing_support::FolderSnapshot(outside()), before);
            EXPECT_THAT(ReadText(home() / "crate-duel.log"), HasSubstr("is a link to"));
            const auto aside = Entries(home(), std::string(linked) + ".corrupt-");
            ASSERT_THAT(aside, SizeIs(1));
            EXPECT_EQ(fs::read_symlink(home() / aside[0]), outside() / "target");
            // The menu stores a setting at its start: into a fresh file of the home's own.
            ASSERT_TRUE(fs::is_regular_file(fs::symlink_status(settings)));
            EXPECT_EQ(nlohmann::json::parse(ReadText(settings)).at("customTargetFps"), 1);
        }
    }
}

TEST_F(OutsideHomeTest, APictureIsWrittenOnlyToANewOrARegularFile) {
    const std::pair<const char*, std::function<void(const fs::path& at, const fs::path& to)>>
        cases[] = {
            {"a FIFO", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); }},
            {"a link to a FIFO",
             [](const fs::path& at, const fs::path& to) {
                 ::mkfifo(to.c_str(), 0600);
                 fs::create_symlink(to, at);
             }},
            {"a link to nothing",
             [](const fs::path& at, const fs::path& to) { fs::create_symlink(to, at); }},
        };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        FreshOutside();
        const fs::path path = outside() / "shot.png";
        make(path, outside() / "target");
        const auto before = testing_support::FolderSnapshot(outside());

        const Outcome game =
            Run("crate-duel",
                "--scene MainMenu --frames 1 --size 320x180 --screenshot '" + path.string() + "'");
        EXPECT_EQ(game.code, 1);
        EXPECT_THAT(game.err, HasSubstr("cannot write " + path.string()));
        EXPECT_EQ(testing_support::FolderSnapshot(outside()), before);
    }
    // The shots tool writes DIR/NAME.png the same way.
    FreshOutside();
    ASSERT_EQ(::mkfifo((outside() / "title.png").c_str(), 0600), 0);
    const Outcome shots =
        Run("crate-duel-shots", "--size 320x180 --out '" + outside().string() + "'");
    EXPECT_EQ(shots.code, 1);
    EXPECT_THAT(shots.err, HasSubstr("title.png: not a regular file"));
    EXPECT_TRUE(fs::is_fifo(outside() / "title.png"));
    EXPECT_TRUE(fs::is_regular_file(outside() / "vs_setup.png")) << "the other screens are drawn";

    // A link to a regular picture stays a link, and its target gets the picture.
    WriteText(outside() / "old.png", "an old picture");
    fs::create_symlink(outside() / "old.png", outside() / "linked.png");
    const Outcome linked =
        Run("crate-duel", "--scene MainMenu --frames 1 --size 320x180 --screenshot '" +
                              (outside() / "linked.png").string() + "'");
    EXPECT_EQ(linked.code, 0) << linked.err;
    EXPECT_TRUE(fs::is_symlink(outside() / "linked.png"));
    EXPECT_NE(ReadText(outside() / "old.png"), "an old picture");
}

}  // namespace
}  // namespace faults
