#include "services/analytics/game_analytics.h"

#include <utility>

#include "core/privacy_manager.h"
#include "platform/http.h"
#include "platform/log.h"
#include "platform/system.h"

namespace cd {
namespace {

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
    if (stopping_) return;
    incoming_.push_back(std::move(event));
    if (!worker_.joinable())
        worker_ = std::thread([this] { Run(); });
    else if (incoming_.size() == 1)
        wake_.notify_one();
}

void GameAnalytics::ConsentWithdrawn() {
    std::lock_guard lock(mutex_);
    incoming_.clear();
    if (worker_.joinable()) {
        forget_ = true;
        wake_.notify_one();
    } else {
        queue_.Clear();  // left by an earlier run; no worker can be using it
    }
}

void GameAnalytics::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        abort_ = true;
    }
    wake_.notify_one();
    if (worker_.joinable()) worker_.join();
}

void GameAnalytics::Run() {
    std::error_code ec;
    std::filesystem::create_directories(options_.home, ec);
    if (!collector_.empty()) WarnOnce(warnedQueue_, queue_.Load());
    std::unique_lock lock(mutex_);
    for (;;) {
        auto ready = [this] { return stopping_ || forget_ || !incoming_.empty(); };
        if (!collector_.empty() && !queue_.Empty())
            wake_.wait_until(lock, nextPost_, ready);
        else
            wake_.wait(lock, ready);
        std::vector<AnalyticsEvent> events = std::exchange(incoming_, {});
        const bool forget = std::exchange(forget_, false);
        const bool stop = stopping_;
        lock.unlock();
        if (forget) queue_.Clear();
        Write(events);
        if (stop) return;
        if (!collector_.empty() && !queue_.Empty() && std::chrono::steady_clock::now() >= nextPost_)
            SendOneBatch();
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
    if (!collector_.empty()) WarnOnce(warnedDisk_, queue_.Append(lines));
}

void GameAnalytics::SendOneBatch() {
    const std::vector<std::string> batch = queue_.Front(options_.batchSize);
    std::string body;
    for (const std::string& line : batch) {
        body += line;
        body += '\n';
    }
    const eng::Http::Reply reply = eng::Http::Post(
        {collector_, "application/x-ndjson", std::move(body), options_.timeout, &abort_});
    const auto now = std::chrono::steady_clock::now();
    if (reply.Ok()) {
        WarnOnce(warnedDisk_, queue_.Drop(batch.size()));
        retry_ = {};
        nextPost_ = now;
        return;
    }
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

void GameAnalytics::WarnOnce(bool& warned, const std::string& problem) {
    if (problem.empty() || warned) return;
    warned = true;
    eng::Log::Warning("analytics: " + problem);
}

}  // namespace cd
