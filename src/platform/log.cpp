#include "platform/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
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

// A log kept across runs would grow without end: at open only its last kMaxFileBytes stay,
// from the first whole line among them. A failed read or cut leaves the file as it was.
void KeepTail(int fd, off_t size) {
    constexpr auto kMax = static_cast<off_t>(Log::kMaxFileBytes);
    if (size <= kMax) return;
    std::string tail(Log::kMaxFileBytes, '\0');
    if (::pread(fd, tail.data(), tail.size(), size - kMax) != kMax) return;
    const std::size_t newline = tail.find('\n');
    tail.erase(0, newline == std::string::npos ? tail.size() : newline + 1);
    if (::ftruncate(fd, 0) != 0) return;
    // The descriptor appends, so this lands at the start of the emptied file.
    for (std::size_t at = 0; at < tail.size();) {
        const ssize_t put = ::write(fd, tail.data() + at, tail.size() - at);
        if (put <= 0) return;
        at += static_cast<std::size_t>(put);
    }
}

// The log is appended to only where it is a regular file of its own: a link in its place
// (perhaps to a file outside the game's home) or a device is never written through, since the
// game may run as root. Null with the reason when it cannot be opened so.
std::FILE* OpenForAppend(const std::filesystem::path& file, std::string& why) {
    // Non-blocking, so that a FIFO in the log's place cannot hang the start.
    const int fd = ::open(file.c_str(),
                          O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = errno == ELOOP ? "it is a link" : std::strerror(errno);
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        why = "it is not a regular file";
        return nullptr;
    }
    KeepTail(fd, st.st_size);
    std::FILE* f = ::fdopen(fd, "a");
    if (f == nullptr) {
        why = std::strerror(errno);
        ::close(fd);
    }
    return f;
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
    std::string why;
    state.file = OpenForAppend(file, why);
    if (state.file == nullptr) {
        Warning("cannot open the log file " + file.string() + " (" + why +
                "); logging to stderr only");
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
