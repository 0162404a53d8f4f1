// The game against a hostile home and machine: bad settings files, no display, failing
// screenshot writes, absurd sizes, and the sanitizer options of the asan preset.
#include <sys/stat.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "binary_run.h"

namespace faults {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::SizeIs;

class GameFaultsTest : public BinaryTest {
  protected:
    // A short match drawn offscreen; the match scene has a coin bank and localised labels.
    Outcome Play(const std::string& before = "", const std::string& env = "") {
        return Run(
            "crate-duel",
            "--scene VsGame --frames 2 --size 320x180 --screenshot '" + shot().string() + "'",
            before, env);
    }
    fs::path shot() const { return scratch() / "shot.png"; }
    fs::path settings() const { return home() / "settings.json"; }
    std::string LogText() const { return ReadText(home() / "crate-duel.log"); }
};

TEST_F(GameFaultsTest, UnreadableSettingsFilesAreLoggedAndKeptAsideAndTheGameStarts) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* logged;
    };
    const Case cases[] = {
        {"a FIFO", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "not a regular file"},
        {"a valid object over 1 MB",
         [](const fs::path& f) {
             WriteText(f, "{\"coins-amount\": 530.0" + std::string(1 << 20, ' ') + "}");
         },
         "larger than 1 MB"},
        {"2 MB of brackets", [](const fs::path& f) { WriteText(f, std::string(2 << 20, '[')); },
         "larger than 1 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FreshHome();
        c.make(settings());
        const Outcome run = Play();
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_THAT(LogText(), HasSubstr(c.logged));
        EXPECT_THAT(Entries(home(), "settings.json.corrupt-"), SizeIs(1));
    }
}

TEST_F(GameFaultsTest, OneBadValueDropsOnlyItsKeyAndTheLinkStaysALink) {
    const std::string original = "{\"coins-amount\": 530.0, \"isMusicMuted\": true}";
    WriteText(scratch() / "synced.json", original);
    fs::create_symlink(scratch() / "synced.json", settings());

    const Outcome run = Play();

    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(LogText(), HasSubstr("dropped \"isMusicMuted\""));
    EXPECT_TRUE(fs::is_symlink(settings()));
    const auto kept = nlohmann::json::parse(ReadText(scratch() / "synced.json"));
    EXPECT_EQ(kept.at("coins-amount"), 530.0);
    EXPECT_FALSE(kept.contains("isMusicMuted"));
    const auto aside = Entries(scratch(), "synced.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_EQ(ReadText(scratch() / aside[0]), original);
}

TEST_F(GameFaultsTest, OutOfRangeCoinsAndLanguageAreMendedWithAWarning) {
    WriteText(settings(), "{\"coins-amount\": -500.0, \"current-language-index\": 9999}");
    const Outcome run = Play();
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_THAT(LogText(), HasSubstr("-500 is negative"));
    EXPECT_THAT(LogText(), HasSubstr("9999, which is no language; English is shown"));
    EXPECT_EQ(nlohmann::json::parse(ReadText(settings())).at("coins-amount"), 0.0);
}

TEST_F(GameFaultsTest, WindowedStartWithNoDisplayFailsClearly) {
    for (const char* env : {"-u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER",
                            "SDL_VIDEODRIVER=offscreen", "SDL_VIDEODRIVER=dummy"}) {
        SCOPED_TRACE(env);
        const Outcome run = Run("crate-duel", "--frames 600", std::string("env ") + env);
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.err, HasSubstr("no display to open a window on"));
    }
}

TEST_F(GameFaultsTest, FailedScreenshotWritesExitWithOneAndLeaveNoPartFile) {
    for (const std::string& path :
         {std::string("/proc/version"), (scratch() / "missing" / "shot.png").string()}) {
        SCOPED_TRACE(path);
        const Outcome run = Run("crate-duel", "--scene VsGame --frames 1 --screenshot " + path);
        EXPECT_EQ(run.code, 1);
        EXPECT_THAT(run.err, HasSubstr("cannot write " + path));
        EXPECT_THAT(run.err, Not(HasSubstr("wrote")));
    }

    // A full disk, as a file size limit well below the picture's size (the signal ignored,
    // as a full disk sends none): the picture already there stays whole.
    WriteText(shot(), "the picture before");
    const Outcome full = Play("ulimit -f 4; trap '' XFSZ;");
    EXPECT_EQ(full.code, 1);
    EXPECT_THAT(full.err, HasSubstr("cannot write " + shot().string()));
    EXPECT_EQ(ReadText(shot()), "the picture before");
    EXPECT_THAT(Entries(scratch(), "shot.png.tmp-"), SizeIs(0));
}

TEST_F(GameFaultsTest, SizeBeyondTheRendererIsRefusedAtOnce) {
    const Outcome run = Run("crate-duel", "--frames 1 --size 16384x16384 --screenshot x.png");
    EXPECT_EQ(run.code, 2);
    EXPECT_THAT(run.err, HasSubstr("at most 8192 pixels a side"));
}

// The environment the asan preset gives its tests, read from the presets file. Its slow
// unwinding on malloc deadlocked the game inside Mesa; in a build without sanitizers the
// options do nothing and the case is a plain start.
std::string AsanPresetEnvironment() {
    // CMake 3.25's test discovery passes on only the first ENVIRONMENT entry of the tests,
    // so CRATE_DUEL_SOURCE_DIR may be missing: then this file's own path tells.
    const char* source = std::getenv("CRATE_DUEL_SOURCE_DIR");
    const std::string dir =
        source ? source : fs::path(__FILE__).parent_path().parent_path().parent_path().string();
    const auto presets = nlohmann::json::parse(ReadText(fs::path(dir) / "CMakePresets.json"));
    std::string words;
    for (const auto& preset : presets.at("testPresets")) {
        if (preset.at("name") != "asan") continue;
        for (const auto& [name, value] : preset.at("environment").items()) {
            std::string text = value.get<std::string>();
            for (auto at = text.find("${sourceDir}"); at != std::string::npos;
                 at = text.find("${sourceDir}"))
                text.replace(at, 12, dir);
            words += " " + name + "='" + text + "'";
        }
    }
    return words;
}

TEST_F(GameFaultsTest, GameDrawsUnderTheAsanPresetsEnvironment) {
    const std::string env = AsanPresetEnvironment();
    ASSERT_THAT(env, HasSubstr("ASAN_OPTIONS"));
    const Outcome run = Play("", env);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_GT(fs::file_size(shot()), 0u);
}

}  // namespace
}  // namespace faults
