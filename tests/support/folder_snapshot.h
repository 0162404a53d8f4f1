#pragma once
// What is in a folder: each name with its kind, and a regular file's text. Two snapshots that
// compare equal mean nothing in the folder was renamed, created or written.
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace testing_support {

inline std::map<std::string, std::string> FolderSnapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> found;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const fs::file_status status = fs::symlink_status(entry.path());
        std::string& what = found[entry.path().filename().string()];
        if (fs::is_symlink(status)) {
            what = "link to " + fs::read_symlink(entry.path()).string();
        } else if (fs::is_regular_file(status)) {
            std::stringstream text;
            text << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            what = "file " + text.str();
        } else {
            what = fs::is_fifo(status) ? "fifo" : "other";
        }
    }
    return found;
}

}  // namespace testing_support
