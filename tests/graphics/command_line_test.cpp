// The game's command line: option parsing, and the built binary writing a screenshot.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/png_read.h"
#include "platform/sdl/game_loop.h"
#include "platform/sdl/sdl_system.h"
#include "platform/system.h"
#include "support/harness.h"

namespace {
using eng::sdl::GameOptions;

// Parses a full command line and a lone screenshot option, then a table of bad input that must
// fail with a message.
TEST(GameOptionsTest, ParsesWhatTheGameTakes) {
    GameOptions o;
    std::string error;
    ASSERT_TRUE(eng::sdl::ParseOptions(
        {"--scene", "Demo", "--frames", "5", "--screenshot", "a.png", "--size", "800x600"}, o,
        error));
    EXPECT_EQ(o.scene, "Demo");
    EXPECT_EQ(o.frames, 5);
    EXPECT_EQ(o.screenshot, "a.png");
    EXPECT_EQ(o.width, 800);
    EXPECT_TRUE(o.sizeGiven);

    // A fresh object, so the frame count of 1 must come from the parser and not from the 5 left in
    // o.
    GameOptions shot;
    ASSERT_TRUE(eng::sdl::ParseOptions({"--screenshot", "b.png"}, shot, error));
    EXPECT_EQ(shot.frames, 1) << "a screenshot alone draws one frame";

    // The bad cases are a missing value, a zero count, letters after a number, a size without a
    // height, a zero or negative width, and an unknown option.
    for (std::vector<std::string> bad : std::vector<std::vector<std::string>>{{"--frames"},
                                                                              {"--frames", "0"},
                                                                              {"--frames", "2x"},
                                                                              {"--size", "800"},
                                                                              {"--size", "0x10"},
                                                                              {"--size", "-5x10"},
                                                                              {"--bogus"},
                                                                              {"--scene"}}) {
        GameOptions x;
        // Cleared before the call, so the check for a message below can't pass on text left by the
        // previous case.
        error.clear();
        EXPECT_FALSE(eng::sdl::ParseOptions(bad, x, error)) << bad[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(SystemTest, WebAddressesLanguagesAndFrameRate) {
    // The first pair sets the element type and the braces after it follow. The scheme may be in
    // capitals, but something must come after it, without spaces, and other schemes are refused.
    for (auto [url, ok] : {std::pair{"https://example.com/p", true},
                           {"HTTP://x.org", true},
                           {"http://", false},
                           {"file:///etc/passwd", false},
                           {"javascript:alert(1)", false},
                           {"https://a b", false},
                           {"", false},
                           {"ftp://x", false}})
        EXPECT_EQ(eng::SystemHooks::IsWebAddress(url), ok) << url;
    // The opener must refuse by itself what the check refuses, so a caller that skips the check
    // gets false too.
    EXPECT_FALSE(eng::OpenWebPage("file:///etc/passwd"));

    // The region, the encoding suffix and the case of the code don't matter: de_DE.UTF-8 gives
    // German and KO gives Korean. An unknown or empty code falls back to English.
    for (auto [code, name] : {std::pair{"ru_RU", "Russian"},
                              {"pt-BR", "Portuguese"},
                              {"ja", "Japanese"},
                              {"KO", "Korean"},
                              {"de_DE.UTF-8", "German"},
                              {"xx", "English"},
                              {"", "English"}})
        EXPECT_EQ(eng::sdl::LanguageName(code), name) << code;

    // The rate outlives this test, so it is read first and put back at the end for whatever runs
    // later in the process.
    int before = eng::TargetFrameRate();
    eng::SetTargetFrameRate(120);
    EXPECT_EQ(eng::TargetFrameRate(), 120);
    eng::SetTargetFrameRate(0);
    EXPECT_EQ(eng::TargetFrameRate(), 1) << "never a zero frame period";
    eng::SetTargetFrameRate(before);
}

// Runs the built game as a child process through the shell. Googletest makes a new fixture for
// each test, so tests don't share a home directory or files.
class GameBinaryTest : public ::testing::Test {
  protected:
    // Runs the game with arguments; returns its exit code and keeps stderr.
    int Run(const std::string& args) {
        // Without the variable the binary is looked for in the current directory.
        const char* bin = std::getenv("CRATE_DUEL_BINARY_DIR");
        std::string exe = std::string(bin ? bin : ".") + "/crate-duel";
        std::string err = (dir_.path() / "stderr.txt").string();
        // The child's leaks are the system libraries' caches (this process checks our code's);
        // leak checking at its exit would only turn its exit code into the sanitizer's.
        std::string cmd =
            "CRATE_DUEL_HOME='" + dir_.path().string() +
            "' SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0:fast_unwind_on_malloc=1 "
            "LSAN_OPTIONS=fast_unwind_on_malloc=1 timeout 120 '" +
            exe + "' " + args + " 2>'" + err + "' >/dev/null";
        // Blocks until the child ends. The paths are quoted here, but args goes in bare so that
        // the shell splits it into options; a caller quotes its own paths. A game that hangs is
        // stopped after 120 seconds, and timeout then exits with 124, which matches no expected
        // code.
        int status = std::system(cmd.c_str());
        std::ifstream in(err);
        std::stringstream ss;
        ss << in.rdbuf();
        stderr_ = ss.str();
        // The status from system() is packed, so the exit code has to be taken out of it; -1
        // stands for a shell that did not exit normally.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    testing_support::TempDir dir_;
    std::string stderr_;
};

TEST_F(GameBinaryTest, WritesAScreenshotOfTheAskedSize) {
    std::string png = (dir_.path() / "demo.png").string();
    // Fatal on failure, since without a successful run there is no picture to read.
    ASSERT_EQ(Run("--scene Demo --frames 2 --screenshot '" + png + "' --size 400x300"), 0)
        << stderr_;
    std::ifstream in(png, std::ios::binary);
    std::string error;
    // The empty braces are the end-of-stream iterator, so the whole file becomes one string. A
    // missing file gives no bytes, which ReadPng reports through error.
    const eng::Image shot =
        testing_support::ReadPng({std::istreambuf_iterator<char>(in), {}}, error);
    ASSERT_TRUE(error.empty()) << error;
    EXPECT_EQ(shot.width, 400);
    EXPECT_EQ(shot.height, 300);
}

TEST_F(GameBinaryTest, UnknownScenesAndBadOptionsExitWithTwo) {
    EXPECT_EQ(Run("--scene NoSuchScene --frames 1 --screenshot x.png"), 2);
    // Read before the next Run, which replaces stderr_.
    EXPECT_NE(stderr_.find("NoSuchScene"), std::string::npos);
    EXPECT_NE(stderr_.find("Demo"), std::string::npos) << "lists the scenes: " << stderr_;
    EXPECT_EQ(Run("--size huge"), 2);
    EXPECT_EQ(Run("--help"), 0);
}

}  // namespace
