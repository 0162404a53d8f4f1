// libFuzzer target for the settings file reader (the "fuzz" preset builds it): any bytes are
// either refused or read into values that write back out and read again to the same values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/settings_json.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto values = eng::settings_json::Parse(text, error);
    if (!values) return 0;
    std::string written;
    eng::settings_json::AppendObject(*values, written);
    auto again = eng::settings_json::Parse(written, error);
    if (!again || *again != *values) std::abort();
    return 0;
}
