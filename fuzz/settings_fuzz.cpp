// libFuzzer target for the settings file and journal readers (the "fuzz" preset builds it):
// any bytes are either refused or read into values that write back out and read again to the
// same values, with nothing dropped the second time and the length the store counts for them;
// as a journal, the changes it applies written back as journal lines apply to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_json.h"

namespace {
void CheckJournal(std::string_view text) {
    eng::settings_json::Values values;
    std::vector<std::string> dropped;
    if (eng::settings_json::ApplyJournal(text, values, dropped) > text.size()) std::abort();
    std::string lines;
    for (const auto& [key, value] : values) eng::settings_json::AppendChange(key, &value, lines);
    eng::settings_json::Values again;
    dropped.clear();
    if (eng::settings_json::ApplyJournal(lines, again, dropped) != lines.size() ||
        again != values || !dropped.empty())
        std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckJournal(text);
    std::string error;
    std::vector<std::string> dropped;
    auto values = eng::settings_json::Parse(text, error, dropped);
    if (!values) return 0;
    std::string written;
    eng::settings_json::AppendObject(*values, written);
    // The store keeps the file's size in step with this count to hold it under its cap.
    if (written.size() != eng::settings_json::ObjectBytes(*values)) std::abort();
    dropped.clear();
    auto again = eng::settings_json::Parse(written, error, dropped);
    if (!again || *again != *values || !dropped.empty()) std::abort();
    return 0;
}
