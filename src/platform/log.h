#pragma once
// Log and warning lines: to stderr and, once OpenFile is called (the game does), to a log file.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Appends every later line to this file as well (the game uses "<state dir>/crate-duel.log"),
// after cutting it to its last kMaxFileBytes. A file that cannot be opened gives one warning
// on stderr; logging goes on to stderr.
inline constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;
void OpenFile(const std::filesystem::path& file);
void CloseFile();

// Tests and tools may watch the lines. An empty function removes the sink.
void SetSink(std::function<void(LogLevel, std::string_view)> sink);
// Keeps info lines off stderr (tools that print machine-readable output on stdout). Warnings
// and errors still reach stderr; the file and the sink get every line.
void SetQuiet(bool quiet);

// The error lines logged since the last call, taken away: the test harness fails a test that
// logged one it did not expect, without taking the sink (tests watch lines through it). The
// count is exact; only the first kKeptErrors texts are kept, so a game that never asks holds
// a few lines at most.
inline constexpr std::size_t kKeptErrors = 64;
struct Errors {
    std::size_t count = 0;
    std::vector<std::string> lines;
};
Errors TakeErrors();
}  // namespace Log

}  // namespace eng
