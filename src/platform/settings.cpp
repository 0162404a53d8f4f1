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
#include <vector>

#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/settings_json.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// Bigger than any file the game writes by far; a bigger one is not ours, and reading it (and
// rewriting it at every coin) would stall the game.
constexpr off_t kMaxFileBytes = 1 << 20;

std::string ErrnoText(int error) {
    return std::strerror(error);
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

// Reads a regular file of at most kMaxFileBytes whole; nullopt with the reason when it cannot.
std::optional<std::string> ReadFile(const fs::path& file, std::string& error) {
    // Non-blocking, so a FIFO in the file's place cannot stall the open; the type check
    // below then refuses it.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    const std::string tooLarge = "larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    if (info.st_size > kMaxFileBytes) {
        error = tooLarge;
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
        if (text.size() > static_cast<size_t>(kMaxFileBytes)) {  // grew while being read
            error = tooLarge;
            ::close(fd);
            return std::nullopt;
        }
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
    return std::bit_cast<uint64_t>(std::get<double>(a)) ==
           std::bit_cast<uint64_t>(std::get<double>(b));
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
    RemoveStaleTemps(FinalTarget(file_));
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
    // A link's target is what holds the values, and what is kept aside when it is bad.
    const fs::path target = FinalTarget(file_);
    std::error_code ec;
    if (fs::symlink_status(target, ec).type() == fs::file_type::not_found) {
        fileCurrent_ = true;  // a first start: nothing to load
        return;
    }
    std::string error;
    std::vector<std::string> dropped;
    std::optional<settings_json::Values> loaded;
    if (std::optional<std::string> text = ReadFile(target, error)) {
        loaded = settings_json::Parse(*text, error, dropped);
    }
    if (loaded) {
        values_ = std::move(*loaded);
    }
    for (const std::string& key : dropped) {
        Log::Warning("settings: dropped " + key + " from " + file_.string());
    }
    if (loaded && dropped.empty()) {
        fileCurrent_ = true;
        return;
    }
    fs::path aside = SetAside(target, error);
    if (aside.empty()) {
        // Writing now would overwrite the only copy of whatever the player had.
        writeThrough_ = false;
        Log::Warning("settings: " + file_.string() + " is unreadable and cannot be moved aside (" +
                     error + "); " + (loaded ? "the rest is" : "starting from defaults,") +
                     " kept in memory only");
        return;
    }
    if (!loaded) {
        Log::Warning("settings: " + file_.string() + " is unreadable (" + error + "); kept as " +
                     aside.filename().string() + ", starting from defaults");
        fileCurrent_ = true;
        return;
    }
    Log::Info("settings: the file as it was is kept as " + aside.filename().string());
    // At once, so the values that read well are on disk again before anything can go wrong.
    Write();
}

void Settings::Write() {
    if (!writeThrough_) {
        return;
    }
    buffer_.clear();
    settings_json::AppendObject(values_, buffer_);
    std::string error = WriteFileAtomically(file_, buffer_);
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
    double d = std::get<double>(it->second);
    // 2^31 is exact as a double; anything at or past it saturates.
    constexpr double kLimit = 2147483648.0;
    if (d >= kLimit) {
        return std::numeric_limits<int>::max();
    }
    if (d <= -kLimit) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(d);
}

double Settings::GetDouble(std::string_view key, double defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return defaultValue;
    }
    if (const double* d = std::get_if<double>(&it->second)) {
        return *d;
    }
    return std::get<int>(it->second);
}

float Settings::GetFloat(std::string_view key, float defaultValue) const {
    return HasKey(key) ? static_cast<float>(GetDouble(key)) : defaultValue;
}

void Settings::SetInt(std::string_view key, int value) {
    Store(key, value);
}

void Settings::SetDouble(std::string_view key, double value) {
    if (!settings_json::IsStorable(value)) {
        Log::Warning("settings: \"" + std::string(key) +
                     "\" was not set to a value that is not finite or beyond the float range");
        return;
    }
    Store(key, value);
}

void Settings::SetFloat(std::string_view key, float value) {
    SetDouble(key, settings_json::ShortestDouble(value));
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
