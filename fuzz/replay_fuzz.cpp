// libFuzzer target for the replay reader (the "fuzz" preset builds it): any bytes are refused
// with a reason or read into a replay that writes back out and reads again to the same replay.
// The bytes are tried as they come and with their check sum put right, so the fuzzer gets
// past the sum into the header and the records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "replay/replay_file.h"

namespace {
void Check(std::string_view bytes) {
    std::string error;
    const auto replay = cd::replay::Decode(bytes, error);
    if (!replay) {
        if (error.empty()) std::abort();
        return;
    }
    const auto again = cd::replay::Decode(cd::replay::Encode(*replay), error);
    if (!again || *again != *replay) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);
    const std::uint32_t crc = cd::replay::Crc32(bytes);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>(crc >> (8 * i)));
    Check(bytes);
    return 0;
}
