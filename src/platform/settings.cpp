#include "platform/settings.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/file.h>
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
#include <type_traits>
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

// About two thousand coin changes: a Flush then rewrites a file of a few kilobytes.
constexpr std::size_t kFlushBytes = 64 << 10;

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
    // Not even opened unless it is a regular file: opening a device can do things. Then
    // non-blocking, so a FIFO swapped in meanwhile cannot stall the open; the type check below
    // refuses it.
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = "not a regular file";
        return std::nullopt;
    }
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0) {
        error = ErrnoText(errno);
        return std::nullopt;
    }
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

// The home's lock, or -1: errno EWOULDBLOCK when another process holds it. Never through a
// link; one in the lock's place is only a name in the home, and goes.
int LockHome(const fs::path& dir) {
    const fs::path file = dir / Settings::kLockFileName;
    constexpr int kFlags = O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(file.c_str(), kFlags, 0644);
    if (fd < 0 && errno == ELOOP && ::unlink(file.c_str()) == 0) {
        fd = ::open(file.c_str(), kFlags, 0644);
    }
    if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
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

namespace {
// $CRATE_DUEL_HOME (tests and tools keep everything there), else $XDG_var/crate-duel, else
// ~/fallback/crate-duel.
fs::path UserDirectory(const char* xdgVariable, const fs::path& fallback) {
    if (const char* home = std::getenv("CRATE_DUEL_HOME"); home != nullptr && *home != '\0') {
        return fs::path(home);
    }
    // The XDG rules say a relative XDG_*_HOME is to be ignored.
    if (const char* xdg = std::getenv(xdgVariable); xdg != nullptr && *xdg == '/') {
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
    return fs::path(home) / fallback / "crate-duel";
}
}  // namespace

fs::path DataDirectory() {
    return UserDirectory("XDG_DATA_HOME", fs::path(".local") / "share");
}

fs::path StateDirectory() {
    return UserDirectory("XDG_STATE_HOME", fs::path(".local") / "state");
}

Settings& Settings::Instance() {
    static Settings settings;
    return settings;
}

bool Settings::Open(const fs::path& dir) {
    Reset();
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec) {
        Log::Warning("settings: cannot create " + dir.string() + " (" + ec.message() +
                     "); settings are kept in memory only");
        warnedUnwritable_ = true;
        return true;
    }
    lockFd_ = LockHome(dir);
    if (lockFd_ < 0 && errno == EWOULDBLOCK) {
        return false;
    }
    // Without a lock (a read-only home, a file system without locks) the store goes on alone.
    file_ = target_ = dir / kFileName;
    writeThrough_ = true;
    Load();
    return true;
}

void Settings::Reset() {
    scratch_.reset();
    values_.clear();
    fileBytes_ = settings_json::ObjectBytes(values_);
    file_.clear();
    target_.clear();
    if (lockFd_ >= 0) {
        ::close(lockFd_);
        lockFd_ = -1;
    }
    warnedUnwritable_ = false;
    writeThrough_ = false;
    fileCurrent_ = false;
    fileExists_ = false;
    journal_.Use({}, 0);
    flushAt_ = kFlushBytes;
}

void Settings::Load() {
    bool rewrite = LoadFile();
    if (!writeThrough_) {
        return;
    }
    RemoveStaleTemps(target_);
    rewrite = ReplayJournal() || rewrite;
    fileBytes_ = settings_json::ObjectBytes(values_);
    if (rewrite && writeThrough_) {
        // At once, so a restart finds the file whole and the journal empty, and what read well
        // is on disk again before anything can go wrong.
        fileCurrent_ = Write();
    }
}

bool Settings::SetLinkAside(const fs::path& link, const fs::path& target, const std::string& why) {
    std::string error;
    fs::path aside = SetAside(link, error);
    if (aside.empty()) {
        Log::Warning("settings: " + link.string() + " is a link to " + target.string() + " (" +
                     why + ") and cannot be moved aside (" + error +
                     "); settings are kept in memory only");
        return false;
    }
    Log::Warning("settings: " + link.string() + " is a link to " + target.string() + " (" + why +
                 "), which is never written; the link is kept as " + aside.filename().string() +
                 " and a new file starts in its place");
    return true;
}

bool Settings::LoadFile() {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file_, ec);
    if (status.type() == fs::file_type::not_found) {
        fileCurrent_ = true;  // a first start: nothing to load
        return false;
    }
    // A link's target holds the values, and is what is kept aside when some are bad; but only
    // a link to a regular file that reads as settings is followed.
    const bool link = fs::is_symlink(status);
    const fs::path target = link ? FinalTarget(file_) : file_;
    std::string error;
    std::vector<std::string> dropped;
    std::optional<settings_json::Values> loaded;
    if (std::optional<std::string> text = ReadFile(target, error)) {
        loaded = settings_json::Parse(*text, error, dropped);
    }
    if (link && !loaded) {
        writeThrough_ = SetLinkAside(file_, target, error);
        fileCurrent_ = true;
        return false;
    }
    target_ = target;
    if (loaded) {
        values_ = std::move(*loaded);
    }
    for (const std::string& key : dropped) {
        Log::Warning("settings: dropped " + key + " from " + file_.string());
    }
    if (loaded && dropped.empty()) {
        fileCurrent_ = true;
        fileExists_ = true;
        return false;
    }
    fs::path aside = SetAside(target, error);
    if (aside.empty()) {
        // Writing now would overwrite the only copy of whatever the player had.
        writeThrough_ = false;
        Log::Warning("settings: " + file_.string() + " is unreadable and cannot be moved aside (" +
                     error + "); " + (loaded ? "the rest is" : "starting from defaults,") +
                     " kept in memory only");
        return false;
    }
    if (!loaded) {
        Log::Warning("settings: " + file_.string() + " is unreadable (" + error + "); kept as " +
                     aside.filename().string() + ", starting from defaults");
        fileCurrent_ = true;
        return false;
    }
    Log::Info("settings: the file as it was is kept as " + aside.filename().string());
    return true;
}

bool Settings::ReplayJournal() {
    const fs::path at = SettingsJournal::PathFor(target_);
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(at, ec);
    if (status.type() == fs::file_type::not_found) {
        journal_.Use(at, 0);
        return false;
    }
    // As for the file: a link is followed only to a journal that reads whole, and any other
    // link is moved aside itself, never what it leads to.
    const bool link = fs::is_symlink(status);
    const fs::path path = link ? FinalTarget(at) : at;
    std::string error;
    std::vector<std::string> dropped;
    std::optional<std::string> text = ReadFile(path, error);
    std::size_t whole = 0;
    if (text) {
        whole = settings_json::ApplyJournal(*text, values_, dropped);
        for (const std::string& line : dropped) {
            Log::Warning("settings: dropped " + line + " from " + path.string());
        }
    }
    if (link && (!text || !dropped.empty())) {
        writeThrough_ = SetLinkAside(at, path, text ? "a journal with bad lines" : error);
        journal_.Use(at, 0);
        return text && !text->empty();  // the lines that read are in the store: written now
    }
    if (!text || !dropped.empty()) {
        // Like the file: the journal as it was is kept aside, never emptied away.
        fs::path aside = SetAside(path, error);
        if (aside.empty()) {
            writeThrough_ = false;
            Log::Warning("settings: " + path.string() +
                         " is unreadable and cannot be moved aside (" + error +
                         "); settings are kept in memory only");
            return false;
        }
        Log::Warning("settings: " + path.string() +
                     (text ? " has bad lines" : " is unreadable (" + error + ")") + "; kept as " +
                     aside.filename().string());
        whole = 0;
    }
    journal_.Use(path, whole);
    return text && !text->empty();
}

std::optional<settings_json::Values> Settings::ReadStored(const fs::path& dir) {
    const fs::path file = dir / kFileName;
    std::string error;
    std::vector<std::string> dropped;
    std::optional<std::string> text = ReadFile(FinalTarget(file), error);
    std::optional<settings_json::Values> values =
        text ? settings_json::Parse(*text, error, dropped) : std::nullopt;
    if (values) {
        const fs::path journal = FinalTarget(SettingsJournal::PathFor(file));
        if (std::optional<std::string> changes = ReadFile(journal, error)) {
            settings_json::ApplyJournal(*changes, *values, dropped);
        }
    }
    return values;
}

void Settings::BeginScratch() {
    if (!scratch_) scratch_ = Kept{values_, fileBytes_, fileCurrent_};
}

void Settings::EndScratch() {
    if (!scratch_) return;
    values_ = std::move(scratch_->values);
    fileBytes_ = scratch_->fileBytes;
    fileCurrent_ = scratch_->fileCurrent;
    scratch_.reset();
}

void Settings::Flush() {
    if (!writeThrough_ || scratch_ || journal_.size() == 0) {
        return;
    }
    if (!Write()) {
        // The journal still holds every change; try again once it has grown as much again.
        flushAt_ = journal_.size() + kFlushBytes;
    }
}

bool Settings::Write() {
    if (!writeThrough_) {
        return false;
    }
    buffer_.clear();
    settings_json::AppendObject(values_, buffer_);
    // Never a file the next start would refuse to read.
    std::string error = buffer_.size() > static_cast<std::size_t>(kMaxFileBytes)
                            ? "it would be larger than 1 MB"
                            : WriteFileAtomically(target_, buffer_);
    if (error.empty()) {
        fileExists_ = true;
        flushAt_ = kFlushBytes;
        error = journal_.Clear();
        if (error.empty()) {
            if (warnedUnwritable_) {
                warnedUnwritable_ = false;
                Log::Info("settings: writing to " + file_.string() + " again");
            }
            return true;
        }
        error = "cannot empty its journal: " + error;
    }
    if (!warnedUnwritable_) {
        warnedUnwritable_ = true;
        Log::Warning("settings: cannot write " + file_.string() + " (" + error +
                     "); settings are kept in memory only");
    }
    return false;
}

void Settings::Persist(std::string_view key, const Value* value) {
    line_.clear();
    settings_json::AppendChange(key, value, line_);
    PersistLine();
}

void Settings::PersistLine() {
    if (!writeThrough_ || scratch_) {
        return;
    }
    if (fileExists_ && !journal_.StillInPlace()) {
        // Appends would go into a file no restart reads: the whole store goes to the file,
        // and the next change starts a new journal.
        Log::Warning("settings: " + journal_.path().string() +
                     " was deleted, replaced or cut short while in use; the whole file is "
                     "written again and a new journal started");
        journal_.Close();
    } else if (fileExists_) {
        if (journal_.Append(line_).empty()) {
            fileCurrent_ = true;
            if (journal_.size() >= flushAt_) {
                Flush();
            }
            return;
        }
    }
    // No file yet, or the journal cannot be written: the whole file, as it is.
    fileCurrent_ = Write();
}

void Settings::SetTogether(const std::vector<Change>& changes) {
    std::size_t bytes = fileBytes_;
    bool unchanged = fileCurrent_;
    for (const Change& change : changes) {
        const double* number = std::get_if<double>(&change.value);
        if (!settings_json::IsValidUtf8(change.key) ||
            (number && !settings_json::IsStorable(*number))) {
            Log::Warning("settings: a change of " + std::to_string(changes.size()) +
                         " values was not stored: one of them cannot be");
            return;
        }
        auto it = values_.find(change.key);
        unchanged = unchanged && it != values_.end() && SameValue(it->second, change.value);
        bytes += settings_json::EntryBytes(change.key, change.value);
        if (it != values_.end()) bytes -= settings_json::EntryBytes(change.key, it->second);
    }
    if (unchanged) {
        return;
    }
    if (bytes > static_cast<std::size_t>(kMaxFileBytes) && bytes > fileBytes_) {
        Log::Warning("settings: a change of " + std::to_string(changes.size()) +
                     " values was not stored: the file would grow past its limit of 1 MB");
        return;
    }
    fileBytes_ = bytes;
    for (const Change& change : changes)
        values_.insert_or_assign(std::string(change.key), change.value);
    line_.clear();
    settings_json::AppendChanges(changes, line_);
    PersistLine();
}

void Settings::Store(std::string_view key, Value value) {
    if (!settings_json::IsValidUtf8(key)) {
        Log::Warning("settings: a key that is not valid UTF-8 was not stored");
        return;
    }
    auto it = values_.find(key);
    if (it != values_.end() && SameValue(it->second, value) && fileCurrent_) {
        return;
    }
    const std::size_t bytes =
        fileBytes_ + settings_json::EntryBytes(key, value) -
        (it == values_.end() ? 0 : settings_json::EntryBytes(key, it->second));
    if (bytes > static_cast<std::size_t>(kMaxFileBytes) && bytes > fileBytes_) {
        Log::Warning("settings: \"" + std::string(key) +
                     "\" was not set: the file would grow past its limit of 1 MB");
        return;
    }
    fileBytes_ = bytes;
    if (it == values_.end()) {
        values_.emplace(std::string(key), value);
    } else {
        it->second = value;
    }
    Persist(key, &value);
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

void Settings::SetTogether(std::initializer_list<Entry> entries) {
    // Floats are stored as SetFloat stores them: their shortest decimal form.
    std::vector<Change> changes;
    for (const auto& [key, value] : entries) {
        if (const float* f = std::get_if<float>(&value))
            changes.push_back({key, settings_json::ShortestDouble(*f)});
        else
            changes.push_back({key, std::get<int>(value)});
    }
    SetTogether(changes);
}

bool Settings::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void Settings::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        return;
    }
    fileBytes_ -= settings_json::EntryBytes(key, it->second);
    values_.erase(it);
    Persist(key, nullptr);
}

}  // namespace eng
