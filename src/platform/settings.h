#pragma once
// Stored settings: named ints and floating numbers with defaults, the game's only saved state.
// Every Set is stored at once, as one line appended to a journal beside the file, so a
// process killed at any instant loses nothing that was set; the next start replays the journal
// (a torn last line is left out). Flush folds the journal into the file, written whole and
// crash-safely (temp file, rename), so the file alone is also a full store: at every start,
// at scene loads, at exit and whenever the journal grows past a size. A symbolic link to a
// settings file stays a link, and its target is written; any other link (to a device, to a
// file of another kind, to nothing) is never followed for writing: the link itself is renamed
// aside and a fresh file starts in the home. The journal follows the same rule. A corrupt file
// (not a regular file, over 1 MB, not a JSON object) is renamed aside, never deleted, and
// defaults are used. A file with a few bad values is kept aside too, but only the bad keys are
// dropped, with a warning each. A change that would make the file pass 1 MB is refused. A
// read-only or full disk gives a warning and the values stay in memory. One process at a time
// holds a home's store open (an advisory lock, which the kernel drops with a killed process).
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/settings_journal.h"
#include "platform/settings_json.h"

namespace eng {

// "$CRATE_DUEL_HOME" when set, else "$XDG_DATA_HOME/crate-duel", else "~/.local/share/crate-duel".
std::filesystem::path DataDirectory();
// Where the log goes: "$CRATE_DUEL_HOME" when set, else "$XDG_STATE_HOME/crate-duel", else
// "~/.local/state/crate-duel".
std::filesystem::path StateDirectory();

class Settings {
  public:
    static constexpr const char* kFileName = "settings.json";

    // The process-wide store. Until Open is called it holds values in memory only.
    static Settings& Instance();

    static constexpr const char* kLockFileName = "crate-duel.lock";

    // Loads "<dir>/settings.json" (creating the directory), and writes through to it from now on.
    // Values held before are dropped: the file is the truth, and a re-Open is a restart.
    // False, with the store left empty in memory and nothing on disk touched, when another
    // process holds the store of `dir` open.
    bool Open(const std::filesystem::path& dir);
    // Back to an empty in-memory store with no file (tests). Like a kill, it leaves what was
    // set in the journal for the next Open, and lets another process open the home.
    void Reset();
    // Writes the store whole into the file and empties the journal. A failure leaves the
    // journal as it is, so nothing is lost; the next Flush tries again.
    void Flush();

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
    // Several values set as one change, one journal line: a restart reads all of them, or
    // (the process killed while writing) none, so a pair that must agree, such as coins paid
    // and the perk they bought, never parts. Keys must differ. One value that cannot be stored
    // refuses the whole change, with a warning.
    using Change = settings_json::Entry;
    void SetTogether(const std::vector<Change>& changes);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // The same for a record of ints and floats, the floats stored as SetFloat stores them.
    using Entry = std::pair<std::string_view, std::variant<int, float>>;
    void SetTogether(std::initializer_list<Entry> entries);

    const std::filesystem::path& FilePath() const { return file_; }

    // Changes from here on stay in memory, and EndScratch puts back the values held before:
    // a replay being watched pays no coins and unlocks nothing, even if the game is killed
    // meanwhile.
    void BeginScratch();
    void EndScratch();

    // What a restart would read from `dir` (the file, then its journal), changing nothing: a
    // look at the store of a game that is running. nullopt when the file cannot be read.
    static std::optional<settings_json::Values> ReadStored(const std::filesystem::path& dir);

  private:
    using Value = std::variant<int, double>;
    void Load();
    // The file's values, or defaults; true when they must be written back (bad keys dropped).
    bool LoadFile();
    // Moves aside a link the store must not follow; false when it cannot be moved.
    bool SetLinkAside(const std::filesystem::path& link, const std::filesystem::path& target,
                      const std::string& why);
    // Applies the journal's changes; true when it held any.
    bool ReplayJournal();
    bool Write();
    void Store(std::string_view key, Value value);
    // Stores a change (a null value deletes the key) in the journal, or the whole file.
    void Persist(std::string_view key, const Value* value);
    // Stores the change in line_ in the journal, or the whole file.
    void PersistLine();

    std::map<std::string, Value, std::less<>> values_;
    std::filesystem::path file_;
    // Where the values are written: file_, or the settings file a link there leads to.
    std::filesystem::path target_;
    int lockFd_ = -1;  // the home's lock, held while the store is open
    // The length of the file's text for values_, kept in step so a change can be refused
    // before it makes the file too large to read back.
    std::size_t fileBytes_ = 0;
    bool warnedUnwritable_ = false;
    // False when a corrupt file could not be moved aside: writing would overwrite it.
    bool writeThrough_ = false;
    // True when the file and its journal hold exactly values_, so a Set of an unchanged value
    // can skip the write.
    bool fileCurrent_ = false;
    // Changes are appended to the journal only once a file exists for them to apply to.
    bool fileExists_ = false;
    // The values, their file length and whether the file held them, as a scratch began.
    struct Kept {
        std::map<std::string, Value, std::less<>> values;
        std::size_t fileBytes;
        bool fileCurrent;
    };
    std::optional<Kept> scratch_;
    SettingsJournal journal_;
    std::size_t flushAt_ = 0;  // the journal size that triggers the next Flush
    std::string buffer_;       // reused between writes to keep a write free of reallocation
    std::string line_;         // the same for a journal line
};

}  // namespace eng
