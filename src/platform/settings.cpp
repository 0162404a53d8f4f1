#include "platform/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

#include "platform/log.h"
#include "platform/settings_json.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTempInfix = ".tmp-";

std::string ErrnoText(int error) {
    return std::strerror(error);
}

// Per process, so two running games never write into each other's temp file.
fs::path TempPath(const fs::path& file) {
    return file.string() + std::string(kTempInfix) + std::to_string(::getpid());
}

// Empty string on success, else why it failed. The old file is untouched on failure.
std::string WriteAtomically(const fs::path& file, std::string_view data) {
    const fs::path temp = TempPath(file);
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        return ErrnoText(errno);
    }
    int error = 0;
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = n < 0 ? errno : ENOSPC;
            break;
        }
        done += static_cast<size_t>(n);
    }
    // No fsync: this guards against the process dying (the kernel still has the data), not
    // against power loss, and a write per coin change must stay cheap.
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temp.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return ErrnoText(error);
    }
    return {};
}

// Temp files left by a process that was killed mid-write.
void RemoveStaleTemps(const fs::path& file) {
    const std::string prefix = file.filename().string() + std::string(kTempInfix);
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) {
            continue;
        }
        char* rest = nullptr;
        long pid = std::strtol(name.c_str() + prefix.size(), &rest, 10);
        if (pid <= 0 || *rest != '\0') {
            continue;
        }
        bool alive =
            pid != ::getpid() && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
        if (!alive) {
            std::error_code ignored;
            fs::remove(it->path(), ignored);
        }
    }
}

// Reads a regular file whole; nullopt with the reason when it cannot.
std::optional<std::string> ReadFile(const fs::path& file, std::string& error) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ErrnoText(errno);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return std::nullopt;
    }
    std::string text;
    char chunk[4096];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            error = ErrnoText(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) {
            break;
        }
        text.append(chunk, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

// Moves a bad file to "<file>.corrupt-<timestamp>[-n]" without ever replacing an earlier one.
// Returns the new path, or empty when it could not be moved (error says why).
fs::path SetAside(const fs::path& file, std::string& error) {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".corrupt-" + stamp;
    for (int n = 0; n < 1000; ++n) {
        fs::path target = n == 0 ? base : base + "-" + std::to_string(n);
        // link fails on an existing target, so an earlier copy is never overwritten.
        if (::link(file.c_str(), target.c_str()) == 0) {
            ::unlink(file.c_str());
            return target;
        }
        if (errno == EEXIST) {
            continue;
        }
        // No hard links here (or a directory): fall back to a checked rename.
        std::error_code ec;
        if (fs::exists(fs::symlink_status(target, ec))) {
            continue;
        }
        if (::rename(file.c_str(), target.c_str()) == 0) {
            return target;
        }
        error = ErrnoText(errno);
        return {};
    }
    error = "too many earlier copies";
    return {};
}

bool SameValue(const settings_json::Value& a, const settings_json::Value& b) {
    if (a.index() != b.index()) {
        return false;
    }
    if (const int* i = std::get_if<int>(&a)) {
        return *i == std::get<int>(b);
    }
    return std::bit_cast<uint32_t>(std::get<float>(a)) ==
           std::bit_cast<uint32_t>(std::get<float>(b));
}

}  // namespace

fs::path DataDirectory() {
    if (const char* home = std::getenv("CRATE_DUEL_HOME"); home != nullptr && *home != '\0') {
        return fs::path(home);
    }
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "crate-duel";
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        const passwd* user = ::getpwuid(::getuid());
        home = user != nullptr ? user->pw_dir : nullptr;
    }
    if (home == nullptr || *home == '\0') {
        return fs::path("crate-duel");  // nowhere better: the working directory
    }
    return fs::path(home) / ".local" / "share" / "crate-duel";
}

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

void Settings::Open(const fs::path& dir) {
    Reset();
    file_ = dir / kFileName;
    writeThrough_ = true;
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Warning("settings: cannot create " + dir.string() + " (" + ec.message() +
                     "); settings are kept in memory only");
        warnedUnwritable_ = true;
        return;
    }
    RemoveStaleTemps(file_);
    Load();
}

void Settings::Reset() {
    values_.clear();
    file_.clear();
    warnedUnwritable_ = false;
    writeThrough_ = false;
    fileCurrent_ = false;
}

void Settings::Load() {
    std::error_code ec;
    fs::file_status status = fs::symlink_status(file_, ec);
    if (status.type() == fs::file_type::not_found) {
        fileCurrent_ = true;  // a first start: nothing to load
        return;
    }
    std::string error;
    std::optional<settings_json::Values> loaded;
    if (std::optional<std::string> text = ReadFile(file_, error)) {
        loaded = settings_json::Parse(*text, error);
    }
    if (loaded) {
        values_ = std::move(*loaded);
        fileCurrent_ = true;
        return;
    }
    fs::path aside = SetAside(file_, error);
    if (!aside.empty()) {
        Log::Warning("settings: " + file_.string() + " is unreadable (" + error + "); kept as " +
                     aside.filename().string() + ", starting from defaults");
        fileCurrent_ = true;
        return;
    }
    // Writing now would overwrite the only copy of whatever the player had.
    writeThrough_ = false;
    Log::Warning("settings: " + file_.string() + " is unreadable and cannot be moved aside (" +
                 error + "); starting from defaults, kept in memory only");
}

void Settings::Write() {
    if (!writeThrough_) {
        return;
    }
    buffer_.clear();
    settings_json::AppendObject(values_, buffer_);
    std::string error = WriteAtomically(file_, buffer_);
    fileCurrent_ = error.empty();
    if (fileCurrent_) {
        if (warnedUnwritable_) {
            warnedUnwritable_ = false;
            Log::Info("settings: writing to " + file_.string() + " again");
        }
        return;
    }
    if (!warnedUnwritable_) {
        warnedUnwritable_ = true;
        Log::Warning("settings: cannot write " + file_.string() + " (" + error +
                     "); settings are kept in memory only");
    }
}

void Settings::Store(std::string_view key, Value value) {
    if (!settings_json::IsValidUtf8(key)) {
        Log::Warning("settings: a key that is not valid UTF-8 was not stored");
        return;
    }
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else if (SameValue(it->second, value) && fileCurrent_) {
        return;
    } else {
        it->second = value;
    }
    Write();
}

int Settings::GetInt(std::string_view key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    if (const int* i = std::get_if<int>(&it->second)) {
        return *i;
    }
    float f = std::get<float>(it->second);
    // 2^31 is exact as a float; anything at or past it saturates.
    constexpr float kLimit = 2147483648.0f;
    if (f >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (f <= -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(f);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    if (const float* f = std::get_if<float>(&it->second)) {
        return *f;
    }
    return static_cast<float>(std::get<int>(it->second));
}

void Settings::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("settings: \"" + std::string(key) + "\" was not set to a non-finite float");
        return;
    }
    Store(key, value);
}

bool Settings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    values_.erase(it);
    Write();
}

}  // namespace eng
