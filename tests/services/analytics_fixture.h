/*
 * Gives each test its own directory and a GameAnalytics service that starts only when the test
 * asks for it. A test builds Options, passes them to Start, sends numbered events with Report,
 * then compares the numbers found on disk or at a collector with Range. The service works on its
 * own threads, so tests poll with Eventually before they read its files.
 */
#pragma once
// A fresh home for the analytics service, the player's consent stored, the curl transport
// installed, and helpers to read what the service left on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/privacy_manager.h"
#include "net/curl_post.h"
#include "platform/log.h"
#include "services/analytics/game_analytics.h"

namespace cd::testing {

class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        eng::net::InstallCurl();
        // Process id and test name keep parallel runs apart; leftovers under the same name are
        // cleared next.
        home_ = std::filesystem::temp_directory_path() /
                ("crate-duel-analytics-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(home_);
        std::filesystem::create_directories(home_);
        PrivacyManager::AcceptPolicy();
        eng::Log::SetSink([this](eng::LogLevel level, std::string_view line) {
            if (level == eng::LogLevel::Warning) warnings_.emplace_back(line);
        });
    }
    void TearDown() override {
        // The service goes before its directory, so it is not left running on deleted files.
        service_.reset();
        std::filesystem::remove_all(home_);
    }

    // Quick retries, so a test of a failing collector takes well under a second.
    AnalyticsOptions Options(std::string collector = {}) const {
        // With batches of 10, 35 reports need at least four posts.
        return {.home = home_,
                .collector = std::move(collector),
                .batchSize = 10,
                .firstRetry = std::chrono::milliseconds(20),
                .lastRetry = std::chrono::milliseconds(100),
                .timeout = std::chrono::milliseconds(2000)};
    }
    GameAnalytics& Start(AnalyticsOptions options) {
        service_ = std::make_unique<GameAnalytics>(std::move(options));
        return *service_;
    }
    // Needs Start first. Numbers run on from `from`: Report(3, 13) sends 13, 14 and 15.
    void Report(int count, int from = 1) {
        for (int i = from; i < from + count; ++i)
            service_->CustomEvent("test_event", {{"n", static_cast<float>(i)}});
    }

    std::filesystem::path File(const std::string& name) const { return home_ / name; }
    // Waits (at most 10 s) for the worker to bring something about.
    static bool Eventually(const std::function<bool()>& done) {
        for (int i = 0; i < 1000 && !done(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Asks once more after the last sleep, so `done` must bear repeated calls.
        return done();
    }
    static std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
        std::vector<nlohmann::json> lines;
        // A missing file gives an empty list; a line that is not valid JSON throws.
        std::ifstream in(file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }
    // The "n" parameters of report lines, in order.
    static std::vector<int> Numbers(const std::vector<nlohmann::json>& lines) {
        std::vector<int> n;
        // Report sends "n" as a float, and get<int> turns 3.0 back into 3. Each line must have
        // params and n, as a const lookup cannot add them.
        for (const nlohmann::json& line : lines) n.push_back(line["params"]["n"].get<int>());
        return n;
    }
    static std::vector<int> Numbers(const std::vector<std::string>& lines) {
        std::vector<nlohmann::json> parsed;
        for (const std::string& line : lines) parsed.push_back(nlohmann::json::parse(line));
        return Numbers(parsed);
    }
    // Both ends are included: Range(1, 35) matches Report(35).
    static std::vector<int> Range(int from, int to) {
        std::vector<int> n;
        for (int i = from; i <= to; ++i) n.push_back(i);
        return n;
    }

    std::filesystem::path home_;
    std::vector<std::string> warnings_;
    // Null until Start.
    std::unique_ptr<GameAnalytics> service_;
};

}  // namespace cd::testing
