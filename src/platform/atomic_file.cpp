#include "platform/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace eng {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNotRegular = "not a regular file";

// Whether `path` (itself, not a link's target) is a regular file or missing; else why not.
std::string RegularOrMissing(const fs::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? std::string() : std::strerror(errno);
    }
    return S_ISREG(info.st_mode) ? std::string() : kNotRegular;
}

// A new temp file, never through a link: one left there by a dead process of the same pid
// (or put there by anyone) is removed, not written through.
int CreateTemp(const fs::path& temp) {
    constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), kFlags, 0644);
    if (fd < 0 && errno == EEXIST && ::unlink(temp.c_str()) == 0) {
        fd = ::open(temp.c_str(), kFlags, 0644);
    }
    return fd;
}

}  // namespace

fs::path FinalTarget(const fs::path& file) {
    fs::path target = file;
    // The kernel's own limit on links in a row; a loop ends here and the write then fails.
    for (int hop = 0; hop < 40; ++hop) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(target, ec))) break;
        fs::path next = fs::read_symlink(target, ec);
        if (ec) break;
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    return target;
}

fs::path RegularFileTarget(const fs::path& file, std::string& error) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) return file;
        error = std::strerror(errno);
        return {};
    }
    if (S_ISREG(info.st_mode)) return file;
    if (!S_ISLNK(info.st_mode)) {
        error = kNotRegular;
        return {};
    }
    const fs::path target = FinalTarget(file);
    if (::lstat(target.c_str(), &info) != 0) {
        error = errno == ENOENT ? std::string("a link to nothing") : std::strerror(errno);
        return {};
    }
    if (!S_ISREG(info.st_mode)) {
        error = "a link to something that is not a regular file";
        return {};
    }
    return target;
}

std::string WriteFileAtomically(const fs::path& file, std::string_view data) {
    if (std::string error = RegularOrMissing(file); !error.empty()) {
        return error;
    }
    const fs::path temp = file.string() + std::string(kTempInfix) + std::to_string(::getpid());
    int fd = CreateTemp(temp);
    if (fd < 0) {
        return std::strerror(errno);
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
    // Checked again at the last moment: whatever took the file's place meanwhile is not
    // replaced unless it is a regular file.
    std::string refused = error == 0 ? RegularOrMissing(file) : std::string();
    if (error == 0 && refused.empty() && ::rename(temp.c_str(), file.c_str()) != 0) {
        error = errno;
    }
    if (error != 0 || !refused.empty()) {
        ::unlink(temp.c_str());
        return refused.empty() ? std::strerror(error) : refused;
    }
    return {};
}

}  // namespace eng
