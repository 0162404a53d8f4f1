#pragma once
// Counts the log lines equal to a text while the recorder lives.
#include <string>
#include <string_view>

#include "platform/log.h"

namespace cd::testing {

class LogLines {
  public:
    explicit LogLines(std::string line) : line_(std::move(line)) {
        eng::Log::SetSink([this](eng::LogLevel, std::string_view l) { count += l == line_; });
    }
    ~LogLines() { eng::Log::SetSink({}); }
    LogLines(const LogLines&) = delete;
    LogLines& operator=(const LogLines&) = delete;

    int count = 0;

  private:
    std::string line_;
};

}  // namespace cd::testing
