#pragma once
// The reports still to be posted, kept in a file so that they survive a crash or a night
// offline: one JSON line each, oldest first. New lines are appended; lines the collector has
// taken are dropped by writing the rest afresh (crash-safely). The lines also stay in memory,
// so a disk that refuses writes loses nothing while the game runs. Used by one thread.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

namespace cd {

class DiskQueue {
  public:
    explicit DiskQueue(std::filesystem::path file) : file_(std::move(file)) {}

    // Reads what an earlier run left. A file with lines that are not JSON objects is kept
    // aside ("<name>.corrupt-<seconds>"), and its good lines stay queued; anything there that
    // is not a file (a device, a link to one) is only moved aside, never read. Returns a
    // warning for the log, or empty.
    std::string Load();

    // Empty on success, else why the disk refused (the lines are queued in memory anyway).
    std::string Append(const std::vector<std::string>& lines);
    std::vector<std::string> Front(std::size_t count) const;
    std::string Drop(std::size_t count);
    void Clear();

    bool Empty() const { return lines_.empty(); }
    std::size_t Size() const { return lines_.size(); }
    const std::filesystem::path& File() const { return file_; }

  private:
    std::string Rewrite();
    std::string KeepAside(const std::string& why);
    std::filesystem::path file_;
    std::deque<std::string> lines_;
};

}  // namespace cd
