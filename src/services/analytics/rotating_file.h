#pragma once
// An append-only text file that never grows past a size: when the next lines would take it
// past `maxBytes` it becomes "<name>.1" (the older ones move up to "<name>.2" and on), and at
// most `keep` files (2 or more) are kept, the current one included.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace cd {

class RotatingFile {
  public:
    RotatingFile(std::filesystem::path file, std::uintmax_t maxBytes, int keep)
        : file_(std::move(file)), maxBytes_(maxBytes), keep_(keep) {}

    // Appends whole lines (each ending in '\n'). Empty on success, else why it failed.
    std::string Append(std::string_view lines);

    std::filesystem::path Rotated(int n) const;

  private:
    void Rotate();
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    int keep_;
};

}  // namespace cd
