/*
 * Passes events from the caller's thread to disk and network in two stages. Push fills incoming_
 * under mutex_; the writer thread takes the whole list, appends it to the local file and, with a
 * collector set, to the queue; the sender thread posts from that queue, which the two share under
 * queueMutex_. No code here holds both locks at once. Both threads start with the first accepted
 * event and end in Stop.
 */
#include "services/analytics/game_analytics.h"

#include <utility>

#include "core/privacy_manager.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/system.h"

namespace cd {
namespace {

// An address that is refused comes back empty, which the rest of the class reads as no collector:
// no sender starts and nothing is queued.
std::string CheckedCollector(const std::string& address) {
    if (address.empty() || eng::SystemHooks::IsWebAddress(address)) return address;
    eng::Log::Warning("analytics collector \"" + address +
                      "\" is not an http(s) address; reports are kept in the local file only");
    return {};
}

}  // namespace

GameAnalytics::GameAnalytics(AnalyticsOptions options)
    : options_(std::move(options)),
      collector_(CheckedCollector(options_.collector)),
      session_(NewSessionId()),
      file_(options_.home / kFileName, options_.fileBytes, options_.filesKept),
      queue_(options_.home / kQueueFileName) {}

GameAnalytics::~GameAnalytics() {
    Stop();
}

void GameAnalytics::CustomEvent(std::string_view name, const AnalyticsParams& params) {
    Push(name, params);
}

void GameAnalytics::Standard(StandardEvent event, const AnalyticsParams& params) {
    Push(ToString(event), params);
}

void GameAnalytics::Push(std::string_view name, const AnalyticsParams& params) {
    if (!PrivacyManager::HasConsent()) return;
    AnalyticsEvent event{std::string(name), params, std::chrono::system_clock::now()};
    std::lock_guard lock(mutex_);
    // Without this test a late event could miss the writer's last pass, or start the threads anew
    // after Stop has joined them.
    if (stopping_) return;
    incoming_.push_back(std::move(event));
    if (!writer_.joinable()) {
        writer_ = std::thread([this] { WriteLoop(); });
        if (!collector_.empty()) sender_ = std::thread([this] { SendLoop(); });
    } else if (incoming_.size() == 1) {
        // Only the first event of a list needs a notice; later ones join a list the writer has
        // already been told of.
        wake_.notify_one();
    }
}

void GameAnalytics::ConsentWithdrawn() {
    std::lock_guard lock(mutex_);
    incoming_.clear();
    if (writer_.joinable()) {
        // A live writer clears the queue itself, so the caller never waits for queueMutex_ while
        // the disk is busy.
        forget_ = true;
        wake_.notify_one();
    } else {
        queue_.Clear();  // left by an earlier run; no thread can be using it
    }
}

void GameAnalytics::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    {
        std::lock_guard lock(queueMutex_);
        // Atomic because Post reads it without the lock, yet set under the lock: otherwise the
        // sender could test it, miss the change and sleep past the notice.
        abort_ = true;
    }
    sendWake_.notify_one();
    if (writer_.joinable()) writer_.join();
    if (sender_.joinable()) sender_.join();
}

void GameAnalytics::WriteLoop() {
    std::error_code ec;
    std::filesystem::create_directories(options_.home, ec);
    if (!collector_.empty()) {
        std::lock_guard queueLock(queueMutex_);
        // Loaded before anything is appended, so lines from an earlier run stay ahead of this
        // run's.
        WarnOnce(warnedQueue_, queue_.Load());
    }
    // The sender may have found the queue empty before the load and gone to sleep.
    sendWake_.notify_one();
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || forget_ || !incoming_.empty(); });
        // ConsentWithdrawn empties incoming_ as it sets forget_, so events taken here with the
        // flag came after the withdrawal. That is why the queue is cleared first and they are
        // written afterwards.
        std::vector<AnalyticsEvent> events = std::exchange(incoming_, {});
        const bool forget = std::exchange(forget_, false);
        // Read together with the list: Push refuses events once stopping_ is set, so the list
        // written before the return is the last.
        const bool stop = stopping_;
        lock.unlock();
        if (forget) {
            std::lock_guard queueLock(queueMutex_);
            queue_.Clear();
            ++generation_;
        }
        Write(events);
        if (stop) return;
        lock.lock();
    }
}

void GameAnalytics::Write(std::vector<AnalyticsEvent>& events) {
    if (events.empty()) return;
    std::vector<std::string> lines;
    std::string text;
    for (const AnalyticsEvent& event : events) {
        lines.push_back(EventLine(event, session_, ++seq_));
        text += lines.back();
        text += '\n';
    }
    // A full disk or an unwritable home is one fault, told once; the queue keeps its lines
    // in memory meanwhile.
    WarnOnce(warnedDisk_, file_.Append(text));
    if (collector_.empty()) return;
    {
        std::lock_guard queueLock(queueMutex_);
        WarnOnce(warnedDisk_, queue_.Append(lines));
    }
    sendWake_.notify_one();
}

void GameAnalytics::SendLoop() {
    std::unique_lock lock(queueMutex_);
    while (!abort_) {
        // New lines do not cut a retry pause short, since that wait tests abort_ alone.
        if (queue_.Empty())
            sendWake_.wait(lock, [this] { return abort_ || !queue_.Empty(); });
        else if (std::chrono::steady_clock::now() < nextPost_)
            sendWake_.wait_until(lock, nextPost_, [this] { return abort_.load(); });
        else
            SendOneBatch(lock);
    }
}

// Posts the oldest reports with the queue unlocked, so the writer goes on meanwhile.
void GameAnalytics::SendOneBatch(std::unique_lock<std::mutex>& queueLock) {
    const std::vector<std::string> batch = queue_.Front(options_.batchSize);
    // Shows whether the queue was cleared during the post. If 100 lines are out, a withdrawal
    // clears them and 3 new ones arrive, Drop(100) would lose those 3 unposted.
    const std::uint64_t generation = generation_;
    std::string body;
    for (const std::string& line : batch) {
        body += line;
        body += '\n';
    }
    queueLock.unlock();
    const eng::Http::Reply reply = eng::Http::Post(
        {collector_, "application/x-ndjson", std::move(body), options_.timeout, &abort_});
    queueLock.lock();
    const auto now = std::chrono::steady_clock::now();
    if (reply.Ok()) {
        // A queue forgotten meanwhile holds none of these any more.
        if (generation == generation_) WarnOnce(warnedDisk_, queue_.Drop(batch.size()));
        retry_ = {};
        nextPost_ = now;
        return;
    }
    // A zero pause means no failure since the last success, so only the first of a run of failures
    // is logged. With the default options the pauses go 2, 4, 8 and so on to 256 seconds, then
    // stay at 300.
    if (retry_ == std::chrono::milliseconds{}) {
        eng::Log::Info("analytics collector did not take a batch (" +
                       (reply.status ? "status " + std::to_string(reply.status) : reply.error) +
                       "); the reports stay queued and are retried");
        retry_ = options_.firstRetry;
    } else {
        retry_ = std::min(retry_ * 2, options_.lastRetry);
    }
    nextPost_ = now + retry_;
}

void GameAnalytics::WarnOnce(std::atomic<bool>& warned, const std::string& problem) {
    // The writer and the sender both come here, and the exchange lets only one of them log. An
    // empty problem leaves the flag unset.
    if (problem.empty() || warned.exchange(true)) return;
    eng::Log::Warning("analytics: " + problem);
}

}  // namespace cd
