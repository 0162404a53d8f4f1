#pragma once
// A collector for the analytics service's end-to-end tests: a real HTTP server (cpp-httplib)
// on the loopback address, in the test's process, that keeps the report lines it takes and
// can be told to fail, to hang or to be down.
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace cd::testing {

class Collector {
  public:
    enum class Answer { Take, Fail, Hang };

    // On a free port, or on `port` (to come back where a downed one was).
    explicit Collector(int port = 0) {
        server_.Post("/events", [this](const httplib::Request& request, httplib::Response& out) {
            std::unique_lock lock(mutex_);
            ++posts_;
            if (answer_ == Answer::Hang) {
                // Held until the test lets go (or it ends), far beyond any sane frame.
                released_.wait_for(lock, std::chrono::seconds(20),
                                   [this] { return answer_ != Answer::Hang || stopping_; });
                out.status = 503;
                return;
            }
            if (answer_ == Answer::Fail) {
                out.status = 500;
                return;
            }
            std::vector<std::string> batch;
            std::string line;
            for (char ch : request.body) {
                if (ch != '\n') {
                    line += ch;
                } else {
                    batch.push_back(std::move(line));
                    line.clear();
                }
            }
            batches_.push_back(std::move(batch));
            taken_.notify_all();
            out.status = 200;
        });
        port_ = port ? (server_.bind_to_port("127.0.0.1", port) ? port : -1)
                     : server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        for (int i = 0; i < 2000 && port_ > 0 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Collector() { Stop(); }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        released_.notify_all();
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/events"; }
    int Port() const { return port_; }

    void SetAnswer(Answer answer) {
        {
            std::lock_guard lock(mutex_);
            answer_ = answer;
        }
        released_.notify_all();
    }

    // Waits (at most `within`) until `count` lines have come; returns every line taken.
    std::vector<std::string> WaitForLines(
        std::size_t count, std::chrono::milliseconds within = std::chrono::seconds(10)) {
        std::unique_lock lock(mutex_);
        taken_.wait_for(lock, within, [&] { return LineCount() >= count; });
        std::vector<std::string> lines;
        for (const auto& batch : batches_) lines.insert(lines.end(), batch.begin(), batch.end());
        return lines;
    }
    std::vector<std::vector<std::string>> Batches() {
        std::lock_guard lock(mutex_);
        return batches_;
    }
    int Posts() {
        std::lock_guard lock(mutex_);
        return posts_;
    }
    // Waits (at most 10 s) until the collector has been asked `count` times.
    void WaitForPosts(int count) {
        for (int i = 0; i < 1000 && Posts() < count; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }

  private:
    std::size_t LineCount() const {
        std::size_t n = 0;
        for (const auto& batch : batches_) n += batch.size();
        return n;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = -1;
    std::mutex mutex_;
    std::condition_variable taken_, released_;
    Answer answer_ = Answer::Take;
    bool stopping_ = false;
    int posts_ = 0;
    std::vector<std::vector<std::string>> batches_;
};

}  // namespace cd::testing
