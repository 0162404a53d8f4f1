// libFuzzer target for the online match's packet reader (the "fuzz" preset builds it): any bytes
// are either refused or read into a packet that writes back to the very same bytes; an Inputs
// packet then goes into a lockstep, which takes it or refuses it without growing past what the
// other side could have sent.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <variant>

#include "online/lockstep.h"
#include "online/packet.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    const auto packet = cd::online::ReadPacket(bytes);
    if (!packet) return 0;
    const std::vector<std::uint8_t> written = cd::online::WritePacket(*packet);
    if (written.size() != size || !std::equal(written.begin(), written.end(), data)) std::abort();
    if (const auto* inputs = std::get_if<cd::online::Inputs>(&*packet)) {
        cd::online::Lockstep lockstep;
        lockstep.Receive(*inputs, 0);
        const cd::online::Inputs reply = lockstep.MakePacket(0);
        if (reply.ack > cd::online::Lockstep::kStartDelay + cd::online::Lockstep::kMaxDelay + 1)
            std::abort();
    }
    return 0;
}
