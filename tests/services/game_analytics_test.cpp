// The analytics service on disk: the consent gate, the line format, the rotation and the
// faults of the data directory.
#include <gtest/gtest.h>

#include "analytics_fixture.h"
#include "collector.h"
#include "platform/settings.h"

namespace cd::testing {
namespace {

// Drives the analytics service through its fixture: a test picks options, starts the service,
// sends numbered reports and compares the numbers found in the home folder or at a local collector
// with those sent. Report(2, 3) sends 3 and 4, and without a second argument the numbers start at
// 1, so a lost, repeated or reordered report shows in the list. Tests that read the local file
// stop the service first.
TEST_F(AnalyticsTest, ReportsAreKeptOnlyWhileConsentIsStored) {
    PrivacyManager::SetHasConsent(false);
    Start(Options());
    // Sent before consent, so 1 and 2 must be dropped for good, not held back and written once the
    // policy is accepted.
    Report(2, 1);
    PrivacyManager::AcceptPolicy();
    Report(2, 3);
    service_->Standard(StandardEvent::GameOver,
                       {{"player_won", true}, {"mode", std::string("story")}});
    PrivacyManager::SetHasConsent(false);
    Report(2, 10);
    service_->Stop();

    const auto lines = Lines(File(GameAnalytics::kFileName));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(Numbers(std::vector<nlohmann::json>{lines[0], lines[1]}), (std::vector<int>{3, 4}));
    const nlohmann::json& over = lines[2];
    EXPECT_EQ(over["event"], "game_over");
    EXPECT_EQ(over["params"], (nlohmann::json{{"player_won", true}, {"mode", "story"}}));
    // Dropped reports use up no sequence number: this is the fifth report sent but the third kept,
    // so it is number 3.
    EXPECT_EQ(over["seq"], 3);
    EXPECT_EQ(over["session"], lines[0]["session"]);
    EXPECT_EQ(over["session"].get<std::string>().size(), 32u);
    EXPECT_FALSE(over["version"].get<std::string>().empty());
    EXPECT_TRUE(over["time"].get<std::string>().ends_with("Z"));
}

TEST_F(AnalyticsTest, NothingIsWrittenWithoutConsent) {
    PrivacyManager::SetHasConsent(false);
    // With a collector address set, a queue file could appear as well as the local one; the empty
    // home rules out both.
    Start(Options("http://127.0.0.1:9/events"));
    Report(3);
    service_->Stop();
    EXPECT_TRUE(std::filesystem::is_empty(home_));
}

TEST_F(AnalyticsTest, TheFileRotatesAndKeepsFiveFiles) {
    AnalyticsOptions options = Options();
    options.fileBytes = 2000;
    Start(options);
    // Some 180 bytes a line: about eleven lines a file, so 100 lines rotate many times.
    Report(100);
    service_->Stop();

    const std::filesystem::path current = File(GameAnalytics::kFileName);
    std::vector<int> kept;
    // From .4, the oldest, down to .1 and then the current file, so the numbers collect in the
    // order they were sent.
    for (int n = 4; n >= 1; --n) {
        const std::filesystem::path older = current.string() + "." + std::to_string(n);
        ASSERT_TRUE(std::filesystem::exists(older)) << older;
        EXPECT_LE(std::filesystem::file_size(older), 2000u);
        for (int k : Numbers(Lines(older))) kept.push_back(k);
    }
    EXPECT_FALSE(std::filesystem::exists(current.string() + ".5"));
    for (int k : Numbers(Lines(current))) kept.push_back(k);
    // The newest reports, none lost between the files and none twice.
    ASSERT_FALSE(kept.empty());
    // If the oldest number kept is 56, the list must be exactly 56 to 100.
    EXPECT_EQ(kept, Range(kept.front(), 100));
}

// A home that cannot hold files, or a full disk: one warning, and what can still be sent is.
TEST_F(AnalyticsTest, AnUnwritableHomeOrAFullDiskWarnsOnceAndLosesNothingItCanSend) {
    const std::filesystem::path blocked = File("not-a-folder");
    std::ofstream(blocked) << "x";
    // /dev/full can be opened, but every write to it fails as on a disk with no space left.
    const std::filesystem::path full = File("full");
    std::filesystem::create_directories(full);
    std::filesystem::create_symlink("/dev/full", full / GameAnalytics::kFileName);
    for (const auto& home : {blocked, full}) {
        SCOPED_TRACE(home.filename());
        // The list is shared by both rounds; without this the second would also count the first
        // one's warning.
        warnings_.clear();
        Collector collector;
        AnalyticsOptions options = Options(collector.Address());
        options.home = home;
        Start(options);
        Report(5);
        EXPECT_EQ(Numbers(collector.WaitForLines(5)), Range(1, 5));
        Report(5, 6);
        EXPECT_EQ(Numbers(collector.WaitForLines(10)), Range(1, 10));
        service_->Stop();
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(AnalyticsTest, AQueueThatIsNotAFileIsMovedAsideUnread) {
    // Reading /dev/zero never reaches an end, so a service that tried to load it as its queue
    // would hang here.
    std::filesystem::create_symlink("/dev/zero", File(GameAnalytics::kQueueFileName));
    Collector collector;
    Start(Options(collector.Address()));
    Report(2);
    EXPECT_EQ(Numbers(collector.WaitForLines(2)), Range(1, 2));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("kept as"), std::string::npos) << warnings_[0];
}

TEST_F(AnalyticsTest, ACollectorThatIsNotHttpIsRefusedWithOneWarning) {
    Start(Options("file:///etc/passwd"));
    Report(2);
    service_->Stop();
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("not an http(s) address"), std::string::npos);
    EXPECT_EQ(Lines(File(GameAnalytics::kFileName)).size(), 2u) << "the local file still";
    EXPECT_FALSE(std::filesystem::exists(File(GameAnalytics::kQueueFileName)));
}

}  // namespace
}  // namespace cd::testing
