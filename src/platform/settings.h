#pragma once
// Stored settings: named ints and floating numbers with defaults, the game's only saved state.
// Every Set writes the whole store through at once (temp file, flush, rename), so a process
// killed at any instant leaves either the old or the new file; a symbolic link in the file's
// place stays a link. A corrupt file (not a regular file, over 1 MB, not a JSON object) is
// renamed aside, never deleted, and defaults are used. A file with a few bad values is kept
// aside too, but only the bad keys are dropped, with a warning each. A read-only or full disk
// gives a warning and the values stay in memory.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace eng {

// "$CRATE_DUEL_HOME" when set, else "$XDG_DATA_HOME/crate-duel", else "~/.local/share/crate-duel".
std::filesystem::path DataDirectory();

class Settings {
  public:
    static constexpr const char* kFileName = "settings.json";

    // The process-wide store. Until Open is called it holds values in memory only.
    static Settings& Instance();

    // Loads "<dir>/settings.json" (creating the directory), and writes through to it from now on.
    // Values held before are dropped: the file is the truth, and a re-Open is a restart.
    void Open(const std::filesystem::path& dir);
    // Back to an empty in-memory store with no file (tests).
    void Reset();

    // A key holding the other type converts: GetInt of a floating number truncates towards
    // zero and saturates at the int range; GetFloat and GetDouble of an int give the nearest.
    // Floating numbers are held as doubles; GetFloat rounds to the nearest float.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    double GetDouble(std::string_view key, double defaultValue = 0.0) const;
    // A key must be valid UTF-8 and a floating number finite and within the float range (so a
    // restart reads it back whatever the reader's type); anything else is refused with a
    // warning, so one bad call cannot make the whole file unreadable.
    // Setting the value a key already holds skips the write when the file is known to hold it.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetDouble(std::string_view key, double value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::filesystem::path& FilePath() const { return file_; }

  private:
    using Value = std::variant<int, double>;
    void Load();
    void Write();
    void Store(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    bool warnedUnwritable_ = false;
    // False when a corrupt file could not be moved aside: writing would overwrite it.
    bool writeThrough_ = false;
    // True when the file holds exactly values_, so a Set of an unchanged value can skip the write.
    bool fileCurrent_ = false;
    std::string buffer_;  // reused between writes to keep a write free of reallocation
};

}  // namespace eng
