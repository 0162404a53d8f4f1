#pragma once
// Posting to a web address, free of any network library: the network backend (src/net)
// installs the real transport when the program starts; a run without one (most tests) gets an
// answerless reply at once, so nothing ever waits on a network that is not there. Post may be
// called from any thread and blocks until the answer, the timeout or the abort flag.
#include <atomic>
#include <chrono>
#include <string>

namespace eng::Http {

struct Request {
    std::string url;
    std::string contentType;
    std::string body;
    std::chrono::milliseconds timeout{10000};
    const std::atomic<bool>* abort = nullptr;  // set by another thread: give up soon
};

struct Reply {
    int status = 0;     // the HTTP status; 0 when no answer came
    std::string error;  // why no answer came
    bool Ok() const { return status >= 200 && status < 300; }
};

Reply Post(const Request& request);

using PostFn = Reply (*)(const Request& request);
// Installed once, before any thread posts; null restores the answerless default.
void Install(PostFn post);

}  // namespace eng::Http
