#pragma once
// Crash-safe whole-file writes: the data goes to a temp file beside the target, which then
// replaces it by rename, so a reader (or a restart after a kill) sees the old file or the new
// one, never a torn one.
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// The temp file is "<target><kTempInfix><pid>": per process, so two running games never
// write into each other's temp file.
inline constexpr std::string_view kTempInfix = ".tmp-";

// The file a path finally names once its symbolic links are followed (a dangling link ends at
// the missing target).
std::filesystem::path FinalTarget(const std::filesystem::path& file);

// Where a whole-file write meant for `file` may go: `file` itself when it is a regular file or
// nothing is there yet, or the regular file a symbolic link there leads to, so a link stays a
// link. Anything else (a device, a FIFO, a directory, a link to one of those or to nothing) is
// never written: empty, with the reason in `error`.
std::filesystem::path RegularFileTarget(const std::filesystem::path& file, std::string& error);

// Writes exactly `file`, which must be a regular file or missing: a link there is not followed
// (see RegularFileTarget) and anything else is refused. Empty on success, else why it failed;
// every step is checked, and on failure the old file is untouched and the temp file is gone.
std::string WriteFileAtomically(const std::filesystem::path& file, std::string_view data);

}  // namespace eng
