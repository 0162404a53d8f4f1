#include "platform/settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/log.h"
#include "support/folder_snapshot.h"

namespace eng {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::SizeIs;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, std::string_view text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

// Names in the directory that start with the prefix.
std::vector<std::string> Entries(const fs::path& dir, std::string_view prefix) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) == 0) {
            names.push_back(name);
        }
    }
    return names;
}

// A fresh directory, a clean store and captured warnings for every test.
class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "crate-duel-settings-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        dir = root / "data";
        Log::SetQuiet(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning) warnings.emplace_back(line);
        });
        Settings::Instance().Reset();
    }

    void TearDown() override {
        Settings::Instance().Reset();
        Log::SetSink({});
        Log::SetQuiet(false);
        std::error_code ignored;
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(root, ignored);
    }

    Settings& store() { return Settings::Instance(); }
    fs::path file() const { return dir / Settings::kFileName; }
    // An int as a restart would read it; -1 when it is missing or the file cannot be read.
    int Stored(const std::string& key) const {
        std::optional<settings_json::Values> values = Settings::ReadStored(dir);
        auto it = values ? values->find(key) : settings_json::Values::iterator{};
        return values && it != values->end() ? std::get<int>(it->second) : -1;
    }

    fs::path root;
    fs::path dir;
    std::vector<std::string> warnings;
};

TEST_F(SettingsTest, MissingFileGivesDefaultsAndCreatesTheDirectory) {
    store().Open(dir);
    EXPECT_TRUE(fs::is_directory(dir));
    EXPECT_EQ(store().FilePath(), file());
    EXPECT_EQ(store().GetInt("Kid_isUnlocked", 1), 1);
    EXPECT_EQ(store().GetFloat("coins-amount", 12.0f), 12.0f);
    EXPECT_FALSE(store().HasKey("coins-amount"));
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_THAT(warnings, SizeIs(0));
}

TEST_F(SettingsTest, ValuesSurviveARestartWithTheirTypes) {
    store().Open(dir);
    store().SetFloat("coins-amount", 12.0f);
    store().SetFloat("coins-amount", 7.25f);
    store().SetInt("Kid_isUnlocked", 1);
    store().SetInt("perk_amount", -3);
    store().SetFloat("whole", 12.0f);
    store().SetDouble("past-float", 16777227.0);  // a float would hold 16777228
    store().SetInt("gone", 5);
    store().DeleteKey("gone");
    // Keys are the game's own strings: any UTF-8, including JSON's special characters.
    const std::vector<std::string> oddKeys = {
        "монеты", "コイン", "코인", "q\"uo\\te", "tab\tnl\n", std::string("nul\0byte", 8)};
    for (size_t i = 0; i < oddKeys.size(); ++i) {
        store().SetInt(oddKeys[i], static_cast<int>(i) + 100);
    }

    store().Open(dir);

    EXPECT_EQ(store().GetFloat("coins-amount"), 7.25f);
    EXPECT_EQ(store().GetInt("Kid_isUnlocked"), 1);
    EXPECT_EQ(store().GetInt("perk_amount"), -3);
    EXPECT_EQ(store().GetDouble("past-float"), 16777227.0);
    EXPECT_FALSE(store().HasKey("gone"));
    for (size_t i = 0; i < oddKeys.size(); ++i) {
        EXPECT_EQ(store().GetInt(oddKeys[i]), static_cast<int>(i) + 100) << i;
    }
    // The file itself keeps ints as JSON integers and floats as JSON floats, 12.0 included.
    nlohmann::json json = nlohmann::json::parse(ReadText(file()));
    EXPECT_TRUE(json["Kid_isUnlocked"].is_number_integer());
    EXPECT_TRUE(json["coins-amount"].is_number_float());
    EXPECT_TRUE(json["whole"].is_number_float());
    EXPECT_THAT(ReadText(file()), HasSubstr("\"past-float\": 16777227.0"));
    EXPECT_THAT(warnings, SizeIs(0));
}

TEST_F(SettingsTest, FloatsRoundTripBitForBit) {
    store().Open(dir);
    std::mt19937 random(7);
    std::vector<float> floats = {0.1f, -0.0f, 1e-45f, 1.17549435e-38f, 3.40282347e38f, 16777217.0f};
    while (floats.size() < 2000) {
        float f = std::bit_cast<float>(static_cast<uint32_t>(random()));
        if (std::isfinite(f)) floats.push_back(f);
    }
    for (size_t i = 0; i < floats.size(); ++i) {
        store().SetFloat("f" + std::to_string(i), floats[i]);
    }
    store().Open(dir);
    for (size_t i = 0; i < floats.size(); ++i) {
        float back = store().GetFloat("f" + std::to_string(i), NAN);
        ASSERT_EQ(std::bit_cast<uint32_t>(back), std::bit_cast<uint32_t>(floats[i])) << floats[i];
    }
}

TEST_F(SettingsTest, ReadingTheOtherTypeConverts) {
    struct Case {
        float stored;
        int asInt;
    };
    for (Case c : {Case{3.9f, 3}, Case{-3.9f, -3}, Case{3e9f, INT_MAX}, Case{-3e9f, INT_MIN},
                   Case{-2147483648.0f, INT_MIN}}) {
        store().SetFloat("f", c.stored);
        EXPECT_EQ(store().GetInt("f"), c.asInt) << c.stored;
    }
    store().SetInt("i", 16777217);
    EXPECT_EQ(store().GetFloat("i"), 16777216.0f);
    store().SetInt("i", -5);
    EXPECT_EQ(store().GetFloat("i"), -5.0f);
}

TEST_F(SettingsTest, ValuesJsonCannotHoldAreRefusedAndTheFileStaysReadable) {
    store().Open(dir);
    store().SetFloat("coins-amount", 3.0f);
    store().SetFloat("coins-amount", NAN);
    store().SetFloat("coins-amount", INFINITY);
    store().SetInt("bad\xC3(key", 1);      // a broken two-byte sequence
    store().SetInt("sur\xED\xA0\x80", 1);  // an encoded surrogate
    store().SetInt("end\xE2\x82", 1);      // cut short
    EXPECT_THAT(warnings, SizeIs(5));
    EXPECT_EQ(store().GetFloat("coins-amount"), 3.0f);

    warnings.clear();
    store().Open(dir);
    EXPECT_EQ(store().GetFloat("coins-amount"), 3.0f);
    EXPECT_THAT(warnings, SizeIs(0));
}

TEST_F(SettingsTest, CorruptFileIsKeptAsideAndDefaultsAreUsed) {
    const std::vector<std::string> contents = {
        "",                      // empty
        "{\"coins-amount\": 1",  // cut short
        "[1, 2, 3]",             // not an object
        "\xFF\xFE garbage",
        // A valid object, but larger than any the game writes: refused unread.
        "{\"a\": 1" + std::string((1 << 20) - 7, ' ') + "}",
    };
    for (const std::string& content : contents) {
        SCOPED_TRACE(content.substr(0, 40));
        fs::remove_all(dir);
        fs::create_directories(dir);
        WriteText(file(), content);
        warnings.clear();

        store().Open(dir);

        EXPECT_EQ(store().GetInt("a", 42), 42);
        EXPECT_FALSE(fs::exists(file()));
        ASSERT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings[0], HasSubstr("settings.json"));
        std::vector<std::string> aside = Entries(dir, "settings.json.corrupt-");
        ASSERT_THAT(aside, SizeIs(1));
        EXPECT_EQ(ReadText(dir / aside[0]), content);

        // The game goes on: the next Set writes a fresh file that loads.
        store().SetInt("a", 7);
        store().Open(dir);
        EXPECT_EQ(store().GetInt("a"), 7);
    }
}

TEST_F(SettingsTest, BadValuesAreDroppedOneByOneAndTheRestIsKept) {
    const std::vector<std::string> badValues = {
        "\"text\"", "true", "null", "[1]", "{}", "99999999999", "-99999999999", "1e300",
        // Past the double range, or too long for any integer type: still only this key.
        "1e400", "-1e400", "4294967296", "123456789012345678901234567890",
        "-123456789012345678901234567890"};
    for (const std::string& bad : badValues) {
        SCOPED_TRACE(bad);
        fs::remove_all(dir);
        fs::create_directories(dir);
        const std::string content =
            "{\"coins-amount\": 530.0, \"bad\": " + bad + ", \"Kid_isUnlocked\": 1}";
        WriteText(file(), content);
        warnings.clear();

        store().Open(dir);

        EXPECT_EQ(store().GetFloat("coins-amount"), 530.0f);
        EXPECT_EQ(store().GetInt("Kid_isUnlocked"), 1);
        EXPECT_FALSE(store().HasKey("bad"));
        ASSERT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings[0], HasSubstr("\"bad\""));
        std::vector<std::string> aside = Entries(dir, "settings.json.corrupt-");
        ASSERT_THAT(aside, SizeIs(1));
        EXPECT_EQ(ReadText(dir / aside[0]), content) << "the copy is the file as it was";

        // What read well is on disk at once: a restart with no change in between keeps it.
        warnings.clear();
        store().Open(dir);
        EXPECT_EQ(store().GetFloat("coins-amount"), 530.0f);
        EXPECT_EQ(store().GetInt("Kid_isUnlocked"), 1);
        EXPECT_THAT(warnings, SizeIs(0));
    }
}

TEST_F(SettingsTest, SymbolicLinkStaysALinkAndItsTargetIsWritten) {
    const fs::path elsewhere = root / "synced";
    fs::create_directories(elsewhere);
    fs::create_directories(dir);
    WriteText(elsewhere / "mine.json", "{\"coins-amount\": 20.0}");
    fs::create_symlink("../synced/mine.json", file());

    store().Open(dir);
    EXPECT_EQ(store().GetFloat("coins-amount"), 20.0f);
    store().SetFloat("coins-amount", 25.0f);
    // The journal travels with the file the link leads to.
    EXPECT_TRUE(fs::exists(elsewhere / "mine.json.journal"));
    EXPECT_FALSE(fs::exists(dir / "settings.json.journal"));
    store().Flush();

    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(nlohmann::json::parse(ReadText(elsewhere / "mine.json"))["coins-amount"], 25.0);
    EXPECT_THAT(Entries(dir, "settings.json.tmp"), SizeIs(0));
    EXPECT_THAT(Entries(elsewhere, "mine.json.tmp"), SizeIs(0));
    EXPECT_THAT(warnings, SizeIs(0));
}

TEST_F(SettingsTest, ALinkToAnythingButASettingsFileIsMovedAsideAndNothingOutsideIsWritten) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& target)> make;  // what the link leads to
    };
    const std::vector<Case> cases = {
        {"a file of another kind",
         [](const fs::path& t) { WriteText(t, "root:x:0:0::/:/bin/sh\n"); }},
        {"a FIFO", [](const fs::path& t) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
        {"nothing", [](const fs::path&) {}},
        {"a directory", [](const fs::path& t) { fs::create_directories(t); }},
        {"a link back to itself", [](const fs::path& t) { fs::create_symlink(t, t); }},
    };
    for (const char* linked : {"settings.json", "settings.json.journal"}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(linked) + " to " + c.name);
            const fs::path outside = root / "outside";
            fs::remove_all(dir);
            fs::remove_all(outside);
            fs::create_directories(dir);
            fs::create_directories(outside);
            warnings.clear();
            if (dir / linked != file()) WriteText(file(), "{\"coins\": 5}");
            c.make(outside / "target");
            fs::create_symlink(outside / "target", dir / linked);
            const auto before = testing_support::FolderSnapshot(outside);

            store().Open(dir);
            store().SetInt("coins", 6);
            store().SetInt("coins", 7);
            store().Flush();

            EXPECT_EQ(testing_support::FolderSnapshot(outside), before)
                << "nothing outside the home is touched";
            EXPECT_THAT(warnings, ::testing::Contains(HasSubstr("is a link to")));
            const auto aside = Entries(dir, std::string(linked) + ".corrupt-");
            ASSERT_THAT(aside, SizeIs(1));
            EXPECT_EQ(fs::read_symlink(dir / aside[0]), outside / "target") << "still a link";
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
            store().Open(dir);
            EXPECT_EQ(store().GetInt("coins"), 7);
        }
    }
}

// Deleted, replaced or cut short by anyone while the game runs: the next change notices, writes
// the whole file and starts a new journal, so a kill after it loses nothing.
TEST_F(SettingsTest, AJournalChangedUnderTheStoreLosesNoChange) {
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"deleted", [](const fs::path& j) { fs::remove(j); }},
        {"replaced",
         [](const fs::path& j) {
             WriteText(j.string() + ".other", "");
             fs::rename(j.string() + ".other", j);
         }},
        {"cut short", [](const fs::path& j) { fs::resize_file(j, 0); }},
        {"a link in its place",
         [this](const fs::path& j) {
             WriteText(root / "elsewhere", "");
             fs::remove(j);
             fs::create_symlink(root / "elsewhere", j);
         }},
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(dir);
        warnings.clear();
        store().Open(dir);
        store().SetInt("coins", 1);       // writes the file
        store().SetInt("story-flag", 1);  // the journal's first line
        change(dir / "settings.json.journal");
        store().SetInt("coins", 2);
        store().SetInt("coins", 3);
        store().Reset();  // a kill

        store().Open(dir);
        EXPECT_EQ(store().GetInt("story-flag"), 1);
        EXPECT_EQ(store().GetInt("coins"), 3);
        ASSERT_THAT(warnings, SizeIs(1));
        EXPECT_THAT(warnings[0], HasSubstr("deleted, replaced or cut short"));
        EXPECT_FALSE(fs::is_symlink(dir / "settings.json.journal"));
    }
    EXPECT_EQ(ReadText(root / "elsewhere"), "") << "the link's target is never written";
}

TEST_F(SettingsTest, AChangeThatWouldTakeTheFilePastItsCapIsRefused) {
    // A file one byte under the cap that reads: long keys, and one to make up the length.
    constexpr std::size_t kCap = 1 << 20;
    settings_json::Values values;
    for (int i = 0; i < 1000; ++i) values["key-" + std::to_string(i) + std::string(1000, 'k')] = i;
    const std::size_t rest = kCap - 1 - settings_json::ObjectBytes(values);
    const std::string pad(rest - settings_json::EntryBytes("", 0), 'p');
    values[pad] = 0;
    std::string text;
    settings_json::AppendObject(values, text);
    ASSERT_EQ(text.size(), kCap - 1);
    fs::create_directories(dir);
    WriteText(file(), text);

    store().Open(dir);
    store().SetInt("new-key", 1);
    EXPECT_FALSE(store().HasKey("new-key"));
    store().SetInt(pad, 10);  // one byte longer: exactly the cap
    store().SetInt(pad, 100);
    EXPECT_EQ(store().GetInt(pad), 10);
    store().SetInt("key-0" + std::string(1000, 'k'), 5);  // as long as before
    EXPECT_THAT(warnings, SizeIs(2));
    EXPECT_THAT(warnings[0], HasSubstr("\"new-key\" was not set"));
    store().Flush();
    EXPECT_EQ(fs::file_size(file()), kCap);

    warnings.clear();
    store().Open(dir);
    EXPECT_EQ(store().GetInt(pad), 10);
    EXPECT_EQ(store().GetInt("key-0" + std::string(1000, 'k')), 5);
    EXPECT_EQ(store().GetInt("key-999" + std::string(1000, 'k')), 999);
    EXPECT_THAT(warnings, SizeIs(0));
    EXPECT_THAT(Entries(dir, "settings.json.corrupt-"), SizeIs(0));
}

// One process at a time holds a home's store; the kernel drops a killed holder's lock.
TEST_F(SettingsTest, AHeldHomeIsRefusedUntilItsHolderIsKilled) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        Settings::Instance().Open(dir);
        Settings::Instance().SetInt("coins", 1);
        char byte = 1;
        if (::write(ready[1], &byte, 1) != 1) ::_exit(1);
        for (;;) ::pause();
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);

    EXPECT_FALSE(store().Open(dir));
    store().SetInt("coins", 9);  // in memory only: the holder's file is not overwritten
    EXPECT_EQ(Stored("coins"), 1);

    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(store().Open(dir));
    EXPECT_EQ(store().GetInt("coins"), 1);
    EXPECT_TRUE(store().Open(dir)) << "opening again in the same process";
}

TEST_F(SettingsTest, UnreadableFileIsKeptAsideToo) {
    // A directory where the file should be cannot be read, even by root.
    fs::create_directories(file() / "inside");
    store().Open(dir);
    ASSERT_THAT(warnings, SizeIs(1));
    std::vector<std::string> aside = Entries(dir, "settings.json.corrupt-");
    ASSERT_THAT(aside, SizeIs(1));
    EXPECT_TRUE(fs::exists(dir / aside[0] / "inside"));
    store().SetInt("a", 1);
    store().Open(dir);
    EXPECT_EQ(store().GetInt("a"), 1);
}

TEST_F(SettingsTest, EarlierCorruptCopiesAreNeverOverwritten) {
    fs::create_directories(dir);
    for (const char* content : {"first", "second", "third"}) {
        WriteText(file(), content);
        store().Open(dir);  // the same second each time, so the names must not collide
    }
    std::vector<std::string> kept;
    for (const std::string& name : Entries(dir, "settings.json.corrupt-")) {
        kept.push_back(ReadText(dir / name));
    }
    EXPECT_THAT(kept, ::testing::UnorderedElementsAre("first", "second", "third"));
}

TEST_F(SettingsTest, ReadOnlyDirectoryWarnsOnceAndKeepsValuesInMemory) {
    store().Open(dir);
    store().SetInt("a", 1);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    if (std::ofstream(dir / "probe")) {
        GTEST_SKIP() << "running as a user that chmod does not stop (root); the other "
                        "unwritable-location tests cover this";
    }
    for (int i = 2; i < 50; ++i) store().SetInt("a", i);
    EXPECT_EQ(store().GetInt("a"), 49);
    EXPECT_THAT(warnings, SizeIs(1));
    EXPECT_EQ(nlohmann::json::parse(ReadText(file()))["a"], 1);
}

TEST_F(SettingsTest, DirectoryThatCannotBeCreatedWarnsOnce) {
    // A path under a regular file fails for every user, root included.
    WriteText(root / "plain-file", "x");
    store().Open(root / "plain-file" / "data");
    for (int i = 0; i < 50; ++i) store().SetFloat("coins-amount", static_cast<float>(i));
    store().SetInt("Kid_isUnlocked", 1);
    EXPECT_EQ(store().GetFloat("coins-amount"), 49.0f);
    EXPECT_EQ(store().GetInt("Kid_isUnlocked"), 1);
    EXPECT_THAT(warnings, SizeIs(1));
}

TEST_F(SettingsTest, FailedFlushesWarnOnceKeepTheJournalAndResumeWhenPossible) {
    store().Open(dir);
    store().SetInt("a", 1);
    // A non-empty directory in the file's place makes the rename fail, even for root.
    fs::remove(file());
    fs::create_directories(file() / "blocker");
    for (int i = 2; i <= 5; ++i) {
        store().SetInt("a", i);
        store().Flush();
    }
    EXPECT_EQ(store().GetInt("a"), 5);
    EXPECT_THAT(warnings, SizeIs(1));
    EXPECT_THAT(Entries(dir, "settings.json.tmp"), SizeIs(0));

    // Once the way is clear, a restart finds every change in the journal and writes the file.
    fs::remove_all(file());
    store().Open(dir);
    EXPECT_EQ(store().GetInt("a"), 5);
    EXPECT_EQ(nlohmann::json::parse(ReadText(file()))["a"], 5);
    EXPECT_EQ(fs::file_size(dir / "settings.json.journal"), 0u);
    EXPECT_THAT(warnings, SizeIs(1));
}

TEST_F(SettingsTest, ChangesGoToTheJournalUntilAFlushFoldsThemIntoTheFile) {
    store().Open(dir);
    store().SetFloat("coins-amount", 1.0f);  // the first change writes the file itself
    const std::string first = ReadText(file());
    store().SetFloat("coins-amount", 2.5f);
    store().SetInt("perk", 3);
    store().DeleteKey("perk");
    EXPECT_EQ(ReadText(file()), first) << "a change costs no rewrite";
    EXPECT_EQ(ReadText(dir / "settings.json.journal"),
              "{\"coins-amount\": 2.5}\n{\"perk\": 3}\n{\"perk\": null}\n");
    store().Flush();
    EXPECT_EQ(nlohmann::json::parse(ReadText(file())), nlohmann::json({{"coins-amount", 2.5}}));
    EXPECT_EQ(ReadText(dir / "settings.json.journal"), "");

    // Past a size the journal is folded in by itself, so it never grows without bound.
    for (int i = 0; i < 10000; ++i) store().SetInt("coins", i);
    EXPECT_LT(fs::file_size(dir / "settings.json.journal"), 64u << 10);
    EXPECT_GT(nlohmann::json::parse(ReadText(file()))["coins"].get<int>(), 5000);
    EXPECT_THAT(warnings, SizeIs(0));
}

// A record of several keys is one journal line: a write cut anywhere keeps all or none.
TEST_F(SettingsTest, ARecordIsStoredWholeOrNotAtAll) {
    store().Open(dir);
    store().SetInt("other", 1);
    store().SetTogether({{"b_iscustom", 1}, {"b_size_x", 80.5f}, {"b_size_y", 40.0f}});
    const std::string journal = ReadText(dir / "settings.json.journal");
    EXPECT_EQ(journal, "{\"b_iscustom\": 1, \"b_size_x\": 80.5, \"b_size_y\": 40.0}\n");
    store().Reset();
    for (std::size_t cut : {journal.size() - 1, journal.size() / 2}) {
        WriteText(dir / "settings.json.journal", journal.substr(0, cut));
        store().Open(dir);
        EXPECT_FALSE(store().HasKey("b_iscustom"));
        EXPECT_FALSE(store().HasKey("b_size_x"));
        store().Reset();
    }
    WriteText(dir / "settings.json.journal", journal);
    store().Open(dir);
    EXPECT_EQ(store().GetInt("b_iscustom"), 1);
    EXPECT_EQ(store().GetFloat("b_size_x"), 80.5f);
    EXPECT_EQ(store().GetFloat("b_size_y"), 40.0f);

    // One value that cannot be held refuses the record, so no half of it is stored.
    store().SetTogether({{"c_iscustom", 1}, {"c_size_x", std::nanf("")}});
    EXPECT_FALSE(store().HasKey("c_iscustom"));
    EXPECT_THAT(warnings, SizeIs(1));
}

TEST_F(SettingsTest, JournalsThatAreNotWholeAreReplayedAsFarAsTheyRead) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& journal)> make;
        int coins;       // after the replay, then one more change and a restart: coins + 1
        bool keptAside;  // the journal as it was is kept beside the file
        bool warned;
    };
    const std::vector<Case> cases = {
        {"a torn last line",
         [](const fs::path& j) { WriteText(j, "{\"coins\": 7}\n{\"coins\": 8"); }, 7, false, false},
        {"a bad line between good ones",
         [](const fs::path& j) { WriteText(j, "{\"coins\": 7}\ngarbage\n{\"coins\": 9}\n"); }, 9,
         true, true},
        {"a FIFO", [](const fs::path& j) { ASSERT_EQ(::mkfifo(j.c_str(), 0644), 0); }, 5, true,
         true},
        {"over 1 MB", [](const fs::path& j) { WriteText(j, std::string(2 << 20, '\n')); }, 5, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        warnings.clear();
        fs::create_directories(dir);
        WriteText(file(), "{\"coins\": 5}");
        c.make(dir / "settings.json.journal");

        store().Open(dir);
        EXPECT_EQ(store().GetInt("coins"), c.coins);
        EXPECT_THAT(Entries(dir, "settings.json.journal.corrupt-"), SizeIs(c.keptAside ? 1 : 0));
        EXPECT_EQ(warnings.empty(), !c.warned);
        // The replayed state is in the file at once, and the next change is not lost to
        // what was there.
        EXPECT_EQ(nlohmann::json::parse(ReadText(file()))["coins"], c.coins);
        store().SetInt("coins", c.coins + 1);
        store().Open(dir);
        EXPECT_EQ(store().GetInt("coins"), c.coins + 1);
    }
}

// Runs body in a child process and returns its exit status (body returns the exit code).
template <typename Body>
int InChild(Body body) {
    pid_t pid = ::fork();
    if (pid == 0) {
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST_F(SettingsTest, FullDiskWarnsOnceAndKeepsTheOldFile) {
    store().Open(dir);
    store().SetFloat("coins-amount", 12.0f);
    const std::string before = ReadText(file());
    store().Reset();

    // A file size limit of zero fails every write like a full disk; in a child so the test
    // runner keeps its own limits.
    int code = InChild([&] {
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{0, 0};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        int warned = 0;
        Log::SetSink(
            [&](LogLevel level, std::string_view) { warned += level == LogLevel::Warning; });
        Settings& s = Settings::Instance();
        s.Open(dir);
        for (int i = 0; i < 20; ++i) s.SetFloat("coins-amount", 13.0f + static_cast<float>(i));
        if (warned != 1) return 10 + warned;
        return s.GetFloat("coins-amount") == 32.0f ? 0 : 2;
    });
    EXPECT_EQ(code, 0) << "10 + n: n warnings; 2: value lost in memory";
    EXPECT_EQ(ReadText(file()), before);
    EXPECT_THAT(Entries(dir, "settings.json.tmp"), SizeIs(0));
}

TEST_F(SettingsTest, TempFilesOfDeadProcessesAreRemovedOnOpen) {
    fs::create_directories(dir);
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string deadTemp = "settings.json.tmp-" + std::to_string(dead);
    const std::string liveTemp = "settings.json.tmp-" + std::to_string(::getppid());
    WriteText(dir / deadTemp, "{\"half");
    WriteText(dir / liveTemp, "{\"half");
    store().Open(dir);
    EXPECT_FALSE(fs::exists(dir / deadTemp));
    EXPECT_TRUE(fs::exists(dir / liveTemp)) << "another running game may be writing it";
}

// A thousand kills; the sanitizer build, many times slower at forking and writing, proves the
// same with fewer so the suite stays quick there too.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKillRounds = 150;
#else
constexpr int kKillRounds = 1000;
#endif

// A writer killed at random instants, many times over, never leaves a torn file, and what a
// restart reads never goes back: not in the middle of a change, nor of a flush.
TEST_F(SettingsTest, KilledWriterLeavesAWholeStoreThatNeverGoesBack) {
    store().Open(dir);
    store().SetInt("counter", 0);
    store().Reset();
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> delayMicros(0, 2000);
    int last = 0;
    int lastEcho = 0;
    int kills = 0;
    for (int round = 0; round < kKillRounds; ++round) {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Log::SetSink({});
            Settings& s = Settings::Instance();
            s.Open(dir);
            // Padding makes each write span more bytes, so a torn one would be likelier.
            for (int k = 0; k < 40; ++k) s.SetInt("padding-" + std::to_string(k), k);
            for (int i = s.GetInt("counter", -1000000) + 1;; ++i) {
                s.SetInt("counter", i);
                s.SetFloat("coins-amount", static_cast<float>(i) * 0.5f);
                s.SetInt("echo", i);
            }
        }
        // Wait for this writer's first step, reading alongside it as another process would,
        // then let it run on for a random while.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        for (;;) {
            nlohmann::json json = nlohmann::json::parse(ReadText(file()), nullptr, false);
            ASSERT_TRUE(json.is_object()) << "read while writing, round " << round;
            if (Stored("counter") > last) break;
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the writer never wrote";
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped on its own in round " << round;
        kills += WTERMSIG(status) == SIGKILL;

        ASSERT_TRUE(nlohmann::json::parse(ReadText(file()), nullptr, false).is_object())
            << "round " << round << ": " << ReadText(file());
        int counter = Stored("counter");
        ASSERT_GT(counter, last) << "round " << round;
        if (int echo = Stored("echo"); echo >= 0) {
            // Written after counter in each step: never ahead of it, never going back either.
            ASSERT_LE(echo, counter) << "round " << round;
            ASSERT_GE(echo, lastEcho) << "round " << round;
            auto coins = Settings::ReadStored(dir)->at("coins-amount");
            ASSERT_LE(std::get<double>(coins), counter * 0.5) << "round " << round;
            lastEcho = echo;
        }
        last = counter;
    }
    EXPECT_EQ(kills, kKillRounds);
    store().Open(dir);
    EXPECT_EQ(store().GetInt("counter"), last);
    EXPECT_THAT(Entries(dir, "settings.json.tmp"), SizeIs(0));
    EXPECT_THAT(warnings, SizeIs(0));
}

// Sets or clears the environment variables for one test, and puts them back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(UserDirectoryTest, EnvironmentPrecedence) {
    struct Case {
        const char* xdgVariable;
        std::optional<std::string> game, xdg, home;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"XDG_DATA_HOME", "/tmp/game", "/xdg", "/home/p", "/tmp/game"},
        {"XDG_DATA_HOME", "", "/xdg", "/home/p", "/xdg/crate-duel"},
        {"XDG_DATA_HOME", std::nullopt, "/xdg", "/home/p", "/xdg/crate-duel"},
        {"XDG_DATA_HOME", std::nullopt, "relative/xdg", "/home/p",
         "/home/p/.local/share/crate-duel"},
        {"XDG_DATA_HOME", std::nullopt, "", "/home/p", "/home/p/.local/share/crate-duel"},
        {"XDG_DATA_HOME", std::nullopt, std::nullopt, "/home/p", "/home/p/.local/share/crate-duel"},
        {"XDG_STATE_HOME", "/tmp/game", "/xdg", "/home/p", "/tmp/game"},
        {"XDG_STATE_HOME", std::nullopt, "/xdg", "/home/p", "/xdg/crate-duel"},
        {"XDG_STATE_HOME", std::nullopt, "relative/xdg", "/home/p",
         "/home/p/.local/state/crate-duel"},
        {"XDG_STATE_HOME", std::nullopt, std::nullopt, "/home/p",
         "/home/p/.local/state/crate-duel"},
    };
    for (const Case& c : cases) {
        ScopedEnv game("CRATE_DUEL_HOME", c.game);
        ScopedEnv xdg(c.xdgVariable, c.xdg);
        ScopedEnv home("HOME", c.home);
        const bool data = std::string(c.xdgVariable) == "XDG_DATA_HOME";
        EXPECT_EQ(data ? DataDirectory() : StateDirectory(), fs::path(c.expected))
            << c.xdgVariable << " " << c.xdg.value_or("(unset)");
    }
}

}  // namespace
// A scratch (a replay being watched) changes what the game reads and nothing a restart reads.
TEST_F(SettingsTest, ChangesInAScratchNeverReachTheDiskAndEndWithIt) {
    store().Open(dir);
    store().SetInt("coins", 10);
    store().BeginScratch();
    store().SetInt("coins", 60);
    store().SetTogether({{"unlocked", 1}, {"coins", 70}});
    store().Flush();
    EXPECT_EQ(store().GetInt("coins"), 70);
    EXPECT_EQ(Stored("coins"), 10);
    EXPECT_EQ(Stored("unlocked"), -1);
    store().EndScratch();
    EXPECT_EQ(store().GetInt("coins"), 10);
    EXPECT_FALSE(store().HasKey("unlocked"));
    // Writing goes on as before, the scratch's value too once it is set for real.
    store().SetInt("coins", 70);
    EXPECT_EQ(Stored("coins"), 70);
}

}  // namespace eng
