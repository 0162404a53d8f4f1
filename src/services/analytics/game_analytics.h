#pragma once
// The game's analytics service. A report from the game is only a push onto a list (no disk,
// no network on the frame), and only while the player's consent is stored. A writer thread
// puts each report as one line into "analytics.jsonl" in the data directory (rotated at 1 MB,
// five files kept) and, when a collector address is set, into the queue on disk; a sender
// thread posts the queue in batches, oldest first, retrying with a growing pause while the
// collector is down, failing or silent, so a slow collector never holds up the file.
// Withdrawing consent forgets every report not yet posted.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/analytics.h"
#include "services/analytics/disk_queue.h"
#include "services/analytics/event_line.h"
#include "services/analytics/rotating_file.h"

namespace cd {

struct AnalyticsOptions {
    std::filesystem::path home;  // where the files go
    std::string collector;       // an http(s) address to post to; empty: the file only
    std::size_t batchSize = 100;
    std::chrono::milliseconds firstRetry{2000};  // doubled after each failure, up to lastRetry
    std::chrono::milliseconds lastRetry{300000};
    std::chrono::milliseconds timeout{10000};  // for one post
    std::uintmax_t fileBytes = 1 << 20;
    int filesKept = 5;
};

class GameAnalytics : public IAnalytics {
  public:
    static constexpr const char* kFileName = "analytics.jsonl";
    static constexpr const char* kQueueFileName = "analytics-queue.jsonl";

    explicit GameAnalytics(AnalyticsOptions options);
    ~GameAnalytics() override;
    GameAnalytics(const GameAnalytics&) = delete;
    GameAnalytics& operator=(const GameAnalytics&) = delete;

    void CustomEvent(std::string_view name, const AnalyticsParams& params) override;
    void Standard(StandardEvent event, const AnalyticsParams& params) override;
    void ConsentWithdrawn() override;

    // Writes every report pushed so far, then ends the worker (a post under way is cut
    // short); what is not posted stays queued on disk for the next run.
    void Stop();

  private:
    void Push(std::string_view name, const AnalyticsParams& params);
    void WriteLoop();
    void SendLoop();
    void Write(std::vector<AnalyticsEvent>& events);
    void SendOneBatch(std::unique_lock<std::mutex>& queueLock);
    void WarnOnce(std::atomic<bool>& warned, const std::string& problem);

    const AnalyticsOptions options_;
    const std::string collector_;  // empty when none is set or it is not http(s)
    const std::string session_;
    std::uint64_t seq_ = 0;  // the writer's
    RotatingFile file_;      // the writer's
    std::atomic<bool> warnedDisk_{false}, warnedQueue_{false};

    // The game's thread and the writer.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<AnalyticsEvent> incoming_;
    bool forget_ = false;
    bool stopping_ = false;

    // The writer and the sender.
    std::mutex queueMutex_;
    std::condition_variable sendWake_;
    DiskQueue queue_;
    std::uint64_t generation_ = 0;        // counts the times the queue was forgotten
    std::chrono::milliseconds retry_{0};  // the sender's
    std::chrono::steady_clock::time_point nextPost_{};
    std::atomic<bool> abort_{false};

    std::thread writer_, sender_;  // started by the first report
};

}  // namespace cd
