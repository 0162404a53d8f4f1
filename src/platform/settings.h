#pragma once
// Stored settings: named ints and floats with defaults, the game's only saved state.
// Every Set writes the whole store through at once (temp file, flush, rename), so a process
// killed at any instant leaves either the old or the new file. A corrupt file is renamed
// aside, never deleted. A read-only or full disk gives a warning and the values stay in memory.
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

    // A key holding the other type converts: GetInt of a float truncates towards zero and
    // saturates at the int range; GetFloat of an int gives the nearest float.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    // A key must be valid UTF-8 and a float finite (JSON holds nothing else); anything else is
    // refused with a warning, so one bad call cannot make the whole file unreadable.
    // Setting the value a key already holds skips the write when the file is known to hold it.
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    const std::filesystem::path& FilePath() const { return file_; }

private:
    using Value = std::variant<int, float>;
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
