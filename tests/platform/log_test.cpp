/*
 * Exercises the log through its three outlets: stderr, the sink and the file. The fixture gives
 * each test a fresh temporary directory and a sink that records level and text, and tests then
 * compare that record with captured stderr or with the file read back. Log's settings are static
 * and outlive a test, so teardown has to put back the file, the sink and the quiet flag. Most
 * tests go quiet first to keep their info lines out of the test output.
 */
#include "platform/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/expect_errors.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Pair;
using ::testing::SizeIs;

// Returns the lines without their newlines. A file that can't be opened gives an empty list rather
// than a failure, so callers must assert on the content they expect.
std::vector<std::string> Lines(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class LogTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's in place, so it needs a writable string, and
        // the directory is read back from that same string.
        std::string pattern = (fs::temp_directory_path() / "crate-duel-log-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        Log::SetSink([this](LogLevel level, std::string_view line) {
            // The line arrives as a view, so it is copied to outlive the call.
            seen.emplace_back(level, std::string(line));
        });
    }

    void TearDown() override {
        // The file is closed before its directory is deleted, and the sink is removed while the
        // fixture it captures still exists.
        Log::CloseFile();
        Log::SetSink({});
        Log::SetQuiet(false);
        fs::remove_all(dir);
    }

    fs::path dir;
    std::vector<std::pair<LogLevel, std::string>> seen;
};

TEST_F(LogTest, LinesGoToStderrWithTheirLevelAndToTheSink) {
    testing_support::ExpectErrors expect("font missing");
    ::testing::internal::CaptureStderr();
    Log::Info("loaded 3 scenes");
    Log::Warning("no audio device");
    Log::Error("font missing");
    // Stderr is compared whole, so the level prefix and the single newline are part of the
    // contract. The sink gets the bare text, with the level as a separate value.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "info: loaded 3 scenes\nwarning: no audio device\nerror: font missing\n");
    EXPECT_THAT(seen, ElementsAre(Pair(LogLevel::Info, "loaded 3 scenes"),
                                  Pair(LogLevel::Warning, "no audio device"),
                                  Pair(LogLevel::Error, "font missing")));
}

TEST_F(LogTest, QuietKeepsOnlyInfoLinesOffStderr) {
    testing_support::ExpectErrors expect("font missing");
    Log::OpenFile(dir / "game.log");
    Log::SetQuiet(true);
    ::testing::internal::CaptureStderr();
    Log::Info("hidden");
    Log::Warning("settings not saved");
    Log::Error("font missing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "warning: settings not saved\nerror: font missing\n");
    // All three lines reach the sink, the hidden one included: quiet holds back stderr alone. The
    // file is checked the same way below, by line endings only, which leaves open what is written
    // before the level.
    EXPECT_THAT(seen, SizeIs(3));
    EXPECT_THAT(Lines(dir / "game.log"),
                ElementsAre(EndsWith("info: hidden"), EndsWith("warning: settings not saved"),
                            EndsWith("error: font missing")));

    Log::SetSink({});  // an empty function removes the sink
    Log::Info("unseen");
    EXPECT_THAT(seen, SizeIs(3));
}

TEST_F(LogTest, FileIsAppendedToAcrossRuns) {
    testing_support::ExpectErrors expect("second run");
    // The "sub" directory does not exist yet, so opening the log has to create it.
    const fs::path file = dir / "sub" / "crate-duel.log";
    Log::SetQuiet(true);
    Log::OpenFile(file);
    Log::Info("first run");
    Log::CloseFile();
    Log::OpenFile(file);
    Log::Error("second run");
    Log::CloseFile();
    // Logged with no file open, so it must be absent from the two lines read back.
    Log::Info("after close");
    EXPECT_THAT(Lines(file),
                ElementsAre(EndsWith("info: first run"), EndsWith("error: second run")));
}

TEST_F(LogTest, AStartKeepsTheLastMegabyteFromAWholeLine) {
    const fs::path file = dir / "crate-duel.log";
    {
        std::ofstream out(file);
        // Writes one and a half times the limit, enough to force a cut. The running number makes
        // each line unique, so a kept line can be traced to exactly one place in the old file. The
        // enclosing block closes the stream, and so flushes it, before the file is read.
        for (int i = 0; out.tellp() < std::streamoff(Log::kMaxFileBytes * 3 / 2); ++i)
            out << "old line " << i << "\n";
    }
    const std::vector<std::string> old = Lines(file);
    Log::SetQuiet(true);
    Log::OpenFile(file);
    Log::Info("new run");
    Log::CloseFile();
    const std::vector<std::string> now = Lines(file);
    // At least one old line and the new one; the front() and end() - 1 below rely on it.
    ASSERT_GE(now.size(), 2u);
    // The 64 bytes of slack cover both edges: the new run's line may take the file just over the
    // limit, and dropping a partly cut first line may leave it just under.
    EXPECT_LE(fs::file_size(file), Log::kMaxFileBytes + 64);
    EXPECT_GT(fs::file_size(file), Log::kMaxFileBytes - 64);
    // The first kept line is one of the old ones whole, and every line after it is kept.
    auto first = std::find(old.begin(), old.end(), now.front());
    ASSERT_NE(first, old.end()) << now.front();
    // The four-iterator form also compares lengths, so a line lost anywhere from the first kept
    // one to the old end fails. The end() - 1 leaves out the line of the new run.
    EXPECT_TRUE(std::equal(first, old.end(), now.begin(), now.end() - 1));
    EXPECT_THAT(now.back(), EndsWith("info: new run"));

    // A log under the limit is left whole.
    const fs::path small = dir / "small.log";
    // The temporary stream is destroyed at the end of this statement, which flushes the text
    // before the log opens the file.
    std::ofstream(small) << "one\ntwo\n";
    Log::OpenFile(small);
    Log::Info("three");
    Log::CloseFile();
    EXPECT_THAT(Lines(small), ElementsAre("one", "two", EndsWith("info: three")));
}

TEST_F(LogTest, LinesBeforeACrashAreOnDisk) {
    const fs::path file = dir / "crate-duel.log";
    // The child gets its own copy of the fixture, so what its sink records never reaches the
    // parent. Only the file connects the two, and the line must have left the process by the time
    // Warning returns. The parent waits for the exit before reading.
    pid_t pid = ::fork();
    if (pid == 0) {
        Log::SetQuiet(true);
        Log::OpenFile(file);
        Log::Warning("about to crash");
        ::_exit(3);  // no stdio flush, no destructors
    }
    ::waitpid(pid, nullptr, 0);
    EXPECT_THAT(Lines(file), ElementsAre(EndsWith("warning: about to crash")));
}

TEST_F(LogTest, UnopenableFileWarnsOnceAndLoggingGoesOn) {
    // A regular file stands where a directory is needed, so the open fails even for root, whom a
    // permission bit would not stop.
    std::ofstream(dir / "plain") << "x";
    Log::SetQuiet(true);
    Log::OpenFile(dir / "plain" / "crate-duel.log");
    Log::Info("still here");
    // Exactly two entries: the warning from the failed open, then the info line, with no second
    // warning for that line.
    ASSERT_THAT(seen, SizeIs(2));
    EXPECT_EQ(seen[0].first, LogLevel::Warning);
    EXPECT_THAT(seen[0].second, HasSubstr("crate-duel.log"));
    EXPECT_EQ(seen[1].second, "still here");
}

// The game may run as root: a link or a FIFO in the log's place is never written through.
TEST_F(LogTest, ALinkOrAFifoInTheLogsPlaceIsNeverWrittenThrough) {
    const fs::path outside = dir / "outside";
    std::ofstream(outside) << "keep me\n";
    const fs::path dangling = dir / "nowhere";
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
    };
    // The description also becomes the file name, so each case gets a path of its own. The
    // dangling link matters because a plain creating open would follow it and make the target. A
    // plain write-only open of a FIFO with no reader would block.
    const std::vector<Case> cases = {
        {"a link to a file", [&](const fs::path& p) { fs::create_symlink(outside, p); }},
        {"a dangling link", [&](const fs::path& p) { fs::create_symlink(dangling, p); }},
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    };
    Log::SetQuiet(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / (std::string(c.what) + ".log");
        c.make(file);
        seen.clear();
        Log::OpenFile(file);
        Log::Info("secret");
        Log::CloseFile();
        // The refusal is one warning, and the info line still reaches the sink.
        ASSERT_THAT(seen, SizeIs(2));
        EXPECT_EQ(seen[0].first, LogLevel::Warning);
        EXPECT_THAT(seen[0].second, HasSubstr("logging to stderr only"));
    }
    EXPECT_THAT(Lines(outside), ElementsAre("keep me"));
    // symlink_status does not follow links, so this holds only if nothing at all was created at
    // the dangling link's target.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dangling)));
}

// What the test harness judges: every error counted, the first texts kept, each taken once.
TEST_F(LogTest, ErrorsAreCountedAndTakenOnce) {
    Log::Warning("not an error");
    // Two more than are kept, so the count and the number of stored lines must differ. With "error
    // 0" at the front, the texts kept are the earliest, not the latest.
    const std::size_t logged = Log::kKeptErrors + 2;
    for (std::size_t i = 0; i < logged; ++i) Log::Error("error " + std::to_string(i));
    const Log::Errors errors = Log::TakeErrors();
    EXPECT_EQ(errors.count, logged);
    ASSERT_EQ(errors.lines.size(), Log::kKeptErrors);
    EXPECT_EQ(errors.lines.front(), "error 0");
    // The first call emptied the record, so a second one finds nothing.
    EXPECT_EQ(Log::TakeErrors().count, 0u);
}

}  // namespace
}  // namespace eng
