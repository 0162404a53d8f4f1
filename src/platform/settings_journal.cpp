#include "platform/settings_journal.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "platform/atomic_file.h"

namespace eng {

namespace fs = std::filesystem;

fs::path SettingsJournal::PathFor(const fs::path& file) {
    return FinalTarget(file).string() + ".journal";
}

void SettingsJournal::Use(const fs::path& path, std::size_t length) {
    Close();
    path_ = path;
    size_ = length;
}

std::string SettingsJournal::OpenForAppend() {
    // Non-blocking, so a FIFO in the journal's place cannot stall the game; refused below.
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        return std::strerror(errno);
    }
    struct stat info {};
    std::string error;
    if (::fstat(fd_, &info) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<std::size_t>(info.st_size) > size_ &&
               ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
        error = std::strerror(errno);  // a torn line left there would swallow the next one
    } else {
        size_ = std::min(size_, static_cast<std::size_t>(info.st_size));
        return {};
    }
    Close();
    return error;
}

std::string SettingsJournal::Append(std::string_view line) {
    if (fd_ < 0) {
        if (std::string error = OpenForAppend(); !error.empty()) {
            return error;
        }
    }
    std::size_t done = 0;
    while (done < line.size()) {
        ssize_t n = ::write(fd_, line.data() + done, line.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            int error = n < 0 ? errno : ENOSPC;
            if (done > 0 && ::ftruncate(fd_, static_cast<off_t>(size_)) != 0) {
                Close();  // opened again (and cut back) by the next append
            }
            return std::strerror(error);
        }
        done += static_cast<std::size_t>(n);
    }
    size_ += line.size();
    return {};
}

std::string SettingsJournal::Clear() {
    if (path_.empty()) {
        return {};
    }
    int result = fd_ >= 0 ? ::ftruncate(fd_, 0) : ::truncate(path_.c_str(), 0);
    if (result != 0 && errno != ENOENT) {
        // Old changes left in it would undo newer values in the file at the next start.
        if (::unlink(path_.c_str()) != 0 && errno != ENOENT) {
            return std::strerror(errno);
        }
        Close();
    }
    size_ = 0;
    return {};
}

void SettingsJournal::Close() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

}  // namespace eng
