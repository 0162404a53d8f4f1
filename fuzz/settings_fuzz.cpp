// libFuzzer target for the settings file reader (the "fuzz" preset builds it): any bytes are
// either refused or read into values that write back out and read again to the same values,
// with nothing dropped the second time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::vector<std::string> dropped;
    auto values = eng::settings_json::Parse(text, error, dropped);
    if (!values) return 0;
    std::string written;
    eng::settings_json::AppendObject(*values, written);
    dropped.clear();
    auto again = eng::settings_json::Parse(written, error, dropped);
    if (!again || *again != *values || !dropped.empty()) std::abort();
    return 0;
}
