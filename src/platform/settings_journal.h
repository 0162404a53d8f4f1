#pragma once
// The settings journal: an append-only file beside the settings file, one change a line, so a
// change costs one small write instead of a rewrite and a rename of the whole file. A process
// killed in the middle of a write leaves at most a torn last line, which a replay leaves out.
// The store folds the journal into the file now and then, and then empties it.
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

class SettingsJournal {
  public:
    SettingsJournal() = default;
    ~SettingsJournal() { Close(); }
    SettingsJournal(const SettingsJournal&) = delete;
    SettingsJournal& operator=(const SettingsJournal&) = delete;

    // The journal of a settings file: beside the file a link leads to, so the two stay together.
    static std::filesystem::path PathFor(const std::filesystem::path& file);

    // Appends go to `path` after its first `length` bytes, the whole lines a replay read;
    // anything past them is cut when the file is first written. Nothing is opened yet, and a
    // link at `path` is never followed: the caller resolves one it trusts.
    void Use(const std::filesystem::path& path, std::size_t length);
    // Whether the journal open for appending is still the file at its path, holding just what
    // this store wrote: not deleted, replaced or cut short by anyone else. True when none is
    // open yet.
    bool StillInPlace() const;
    // One change in a single write. Empty on success, else why it failed; a failed append
    // leaves no part of the line behind.
    std::string Append(std::string_view line);
    // Empties the journal (its changes are in the file now). Empty on success, else why not.
    std::string Clear();
    void Close();

    std::size_t size() const { return size_; }
    const std::filesystem::path& path() const { return path_; }

  private:
    std::string OpenForAppend();

    std::filesystem::path path_;
    int fd_ = -1;
    std::size_t size_ = 0;
    // The open file's identity, to tell it from one that took its path.
    dev_t device_ = 0;
    ino_t inode_ = 0;
};

}  // namespace eng
