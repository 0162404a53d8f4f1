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

namespace {

// Empties the regular file at `path`, never what a link there leads to; -1 with errno when
// it cannot (ELOOP for a link, EINVAL for anything not a regular file).
int TruncateRegular(const fs::path& path) {
    int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    int result = -1;
    int error = EINVAL;
    if (::fstat(fd, &info) != 0 || (S_ISREG(info.st_mode) && (result = ::ftruncate(fd, 0)) != 0)) {
        error = errno;
    }
    ::close(fd);
    errno = error;
    return result;
}

}  // namespace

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
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC,
                 0644);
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
        device_ = info.st_dev;
        inode_ = info.st_ino;
        return {};
    }
    Close();
    return error;
}

bool SettingsJournal::StillInPlace() const {
    if (fd_ < 0) {
        return true;
    }
    // One look at the path is enough: it still names the file that was opened (so that was
    // neither deleted nor replaced), at the length this store wrote.
    struct stat there {};
    return ::lstat(path_.c_str(), &there) == 0 && there.st_dev == device_ &&
           there.st_ino == inode_ && static_cast<std::size_t>(there.st_size) == size_;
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
    int result = fd_ >= 0 ? ::ftruncate(fd_, 0) : TruncateRegular(path_);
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
