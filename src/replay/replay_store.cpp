/*
 * Keeps replays as numbered files in one folder and reads or writes a single one. KeepReplay lists
 * the folder through KeptReplays, numbers the new file one past the highest, writes it, and only
 * then removes the oldest. No index is stored: the file names are the state, and NumberOf decides
 * which files count, so others in the folder are neither numbered nor removed.
 */
#include "replay/replay_store.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/atomic_file.h"

namespace cd::replay {

namespace {

// Far past any real match (a few kB a minute), and small enough to read whole.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

// A kept replay's number: its name is the number, zero-padded so names sort as numbers.
long NumberOf(const std::filesystem::path& file) {
    if (file.extension() != kExtension) return -1;
    const std::string stem = file.stem().string();
    if (stem.empty() || !std::all_of(stem.begin(), stem.end(), ::isdigit)) return -1;
    return std::stol(stem);
}

}  // namespace

std::optional<Replay> ReadReplayFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    // ec is looked at first, as a failed file_size returns the largest value, which would
    // otherwise read as too big.
    if (ec || size > kMaxFileBytes) {
        error = ec ? "cannot read " + file.string() + ": " + ec.message()
                   : file.string() + " is too big to be a replay";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    // The extra parentheses keep this a variable; without them the line would declare a function.
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that does not open is caught here, rather than decoded as empty bytes.
    if (!in && !in.eof()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    auto replay = Decode(bytes, error);
    if (!replay) error = file.string() + ": " + error;
    return replay;
}

std::string WriteReplayFile(const std::filesystem::path& file, const Replay& replay) {
    return eng::WriteFileAtomically(file, Encode(replay));
}

std::vector<std::filesystem::path> KeptReplays(const std::filesystem::path& home) {
    std::vector<std::filesystem::path> kept;
    std::error_code ec;
    // If the folder cannot be opened, ec makes the iterator an end iterator, so the list is empty
    // instead of an exception being thrown.
    for (const auto& entry : std::filesystem::directory_iterator(home / kFolder, ec))
        if (entry.is_regular_file(ec) && NumberOf(entry.path()) >= 0) kept.push_back(entry.path());
    std::sort(kept.begin(), kept.end(),
              [](const auto& a, const auto& b) { return NumberOf(a) < NumberOf(b); });
    return kept;
}

std::filesystem::path KeepReplay(const std::filesystem::path& home, const Replay& replay,
                                 std::string& error) {
    const std::filesystem::path folder = home / kFolder;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string() + ": " + ec.message();
        return {};
    }
    std::vector<std::filesystem::path> kept = KeptReplays(home);
    char name[32];
    // After 00000007 comes 00000008, even if lower numbers are gone; an empty folder starts at 1.
    std::snprintf(name, sizeof name, "%08ld%s", kept.empty() ? 1 : NumberOf(kept.back()) + 1,
                  kExtension);
    const std::filesystem::path file = folder / name;
    error = WriteReplayFile(file, replay);
    if (!error.empty()) return {};
    kept.push_back(file);
    // With 21 files only i = 0 passes (0 + 20 < 21). Adding to i, rather than subtracting from the
    // size, avoids wrapping below zero with fewer than kKept files. A file that cannot be removed
    // is listed again by the next call, which tries again.
    for (std::size_t i = 0; i + kKept < kept.size(); ++i) std::filesystem::remove(kept[i], ec);
    return file;
}

}  // namespace cd::replay
