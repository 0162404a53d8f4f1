#include "platform/log.h"

#include <cstdio>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>
#include <utility>

namespace eng {

namespace {

struct LogState {
    // Recursive so that a sink may itself log without deadlocking.
    std::recursive_mutex mutex;
    std::FILE* file = nullptr;
    std::function<void(LogLevel, std::string_view)> sink;
    bool quiet = false;
    Log::Errors errors;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info: ";
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
    }
    return "";
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S ", &local);
    return text;
}

void Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    std::string text = Prefix(level);
    text.append(line);
    text.push_back('\n');
    if (!state.quiet || level != LogLevel::Info) {
        std::fwrite(text.data(), 1, text.size(), stderr);
    }
    if (state.file != nullptr) {
        std::string stamped = Timestamp() + text;
        std::fwrite(stamped.data(), 1, stamped.size(), state.file);
        // Flushed per line so the lines before a crash are on disk.
        std::fflush(state.file);
    }
    if (level == LogLevel::Error) {
        ++state.errors.count;
        if (state.errors.lines.size() < Log::kKeptErrors) state.errors.lines.emplace_back(line);
    }
    if (state.sink) {
        state.sink(level, line);
    }
}

}  // namespace

namespace Log {

void Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void OpenFile(const std::filesystem::path& file) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    CloseFile();
    std::error_code ignored;
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path(), ignored);
    }
    state.file = std::fopen(file.c_str(), "a");
    if (state.file == nullptr) {
        Warning("cannot open the log file " + file.string() + "; logging to stderr only");
    }
}

void CloseFile() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.file != nullptr) {
        std::fclose(state.file);
        state.file = nullptr;
    }
}

void SetSink(std::function<void(LogLevel, std::string_view)> sink) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void SetQuiet(bool quiet) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    state.quiet = quiet;
}

Errors TakeErrors() {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    return std::exchange(state.errors, {});
}

}  // namespace Log

}  // namespace eng
