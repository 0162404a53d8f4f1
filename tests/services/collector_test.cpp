// The analytics service against a real collector on the loopback address: batches in order,
// a collector that is down, failing or hanging, and a queue file left corrupt.
#include "collector.h"

#include <gtest/gtest.h>

#include "analytics_fixture.h"

namespace cd::testing {
namespace {

using Answer = Collector::Answer;

TEST_F(AnalyticsTest, BatchesArriveCompleteAndInOrder) {
    Collector collector;
    Start(Options(collector.Address()));
    Report(35);
    const auto lines = collector.WaitForLines(35);
    EXPECT_EQ(Numbers(lines), Range(1, 35));
    for (const auto& batch : collector.Batches()) EXPECT_LE(batch.size(), 10u);
    EXPECT_TRUE(Eventually([&] {
        return !std::filesystem::exists(File(GameAnalytics::kQueueFileName));
    })) << "an emptied queue leaves no file";
    service_->Stop();
    EXPECT_EQ(Lines(File(GameAnalytics::kFileName)).size(), 35u);
}

TEST_F(AnalyticsTest, ACollectorThatIsDownThenBackLosesNothing) {
    int port = 0;
    {
        Collector gone;  // a port that was just free, now with nobody listening
        port = gone.Port();
    }
    Start(Options("http://127.0.0.1:" + std::to_string(port) + "/events"));
    Report(12);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));  // a few failed rounds
    Collector back(port);
    ASSERT_EQ(back.Port(), port);
    Report(3, 13);
    EXPECT_EQ(Numbers(back.WaitForLines(15)), Range(1, 15));
}

TEST_F(AnalyticsTest, ReportsSurviveARestartInTheQueue) {
    {
        GameAnalytics first(Options("http://127.0.0.1:9/events"));  // nobody there
        for (int i = 1; i <= 4; ++i) first.CustomEvent("test_event", {{"n", float(i)}});
        first.Stop();
    }
    Collector collector;
    Start(Options(collector.Address()));
    Report(1, 5);
    EXPECT_EQ(Numbers(collector.WaitForLines(5)), Range(1, 5));
}

TEST_F(AnalyticsTest, ACollectorAnswering500IsRetriedWithoutLossOrDoubles) {
    Collector collector;
    collector.SetAnswer(Answer::Fail);
    Start(Options(collector.Address()));
    Report(5);
    collector.WaitForPosts(3);
    collector.SetAnswer(Answer::Take);
    Report(2, 6);
    EXPECT_EQ(Numbers(collector.WaitForLines(7)), Range(1, 7));
}

TEST_F(AnalyticsTest, AHangingCollectorStallsNeitherTheGameNorTheExit) {
    Collector collector;
    collector.SetAnswer(Answer::Hang);
    AnalyticsOptions options = Options(collector.Address());
    options.timeout = std::chrono::seconds(60);  // far longer than the test may take
    Start(options);
    Report(1);
    collector.WaitForPosts(1);
    // The sender is held in the post; the game's reports are still only pushes, and the
    // writer keeps the file up to date.
    Report(200, 2);
    EXPECT_TRUE(Eventually([&] { return Lines(File(GameAnalytics::kFileName)).size() == 201; }));
    service_->Stop();  // cuts the post short
    const auto queued = Lines(File(GameAnalytics::kQueueFileName));
    EXPECT_EQ(Numbers(queued), Range(1, 201)) << "all kept for the next run";
}

TEST_F(AnalyticsTest, ACorruptQueueIsKeptAsideAndSendingGoesOn) {
    {
        std::ofstream queue(File(GameAnalytics::kQueueFileName));
        queue << R"({"event":"old","params":{"n":1}})"
              << "\n"
              << "{\"event\":\"torn"
              << "\n"
              << R"({"event":"old","params":{"n":2}})"
              << "\n";
    }
    Collector collector;
    Start(Options(collector.Address()));
    Report(1, 3);
    EXPECT_EQ(Numbers(collector.WaitForLines(3)), Range(1, 3));
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find("kept as"), std::string::npos) << warnings_[0];
    int aside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(home_))
        aside += entry.path().filename().string().starts_with(
            std::string(GameAnalytics::kQueueFileName) + ".corrupt-");
    EXPECT_EQ(aside, 1);
}

TEST_F(AnalyticsTest, WithdrawingConsentForgetsTheQueue) {
    Start(Options("http://127.0.0.1:9/events"));  // nobody there: the reports stay queued
    Report(3);
    // Both threads have done their part: the reports are queued and in the local file.
    ASSERT_TRUE(Eventually([&] {
        return std::filesystem::exists(File(GameAnalytics::kQueueFileName)) &&
               Lines(File(GameAnalytics::kFileName)).size() == 3u;
    }));
    PrivacyManager::SetHasConsent(false);
    service_->ConsentWithdrawn();  // as the installed service is told
    Report(2);
    service_->Stop();
    EXPECT_FALSE(std::filesystem::exists(File(GameAnalytics::kQueueFileName)));
    EXPECT_EQ(Lines(File(GameAnalytics::kFileName)).size(), 3u);
}

}  // namespace
}  // namespace cd::testing
