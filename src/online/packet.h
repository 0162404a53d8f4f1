#pragma once
// The online match's packets and their byte layout (little-endian, fixed fields, no padding).
// Everything read from the network goes through ReadPacket, which refuses a packet whose size,
// kind or fields are out of range; the session then checks its frames and sequence numbers.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "online/input_frame.h"

namespace cd::online {

inline constexpr std::size_t kMaxName = 32;  // a version, fighter, arena or perk name
inline constexpr std::size_t kMaxPerks = 8;  // per side
inline constexpr std::size_t kMaxFramesInPacket = 64;
inline constexpr std::size_t kMaxPacketBytes = 1024;

// What both machines must agree on before the match: the host proposes, the guest answers with
// its own side's pick; a different version is refused.
struct Hello {
    std::string version;
    std::uint64_t seed = 0;
    std::string fighter;  // the sender's own side
    std::string arena;    // the host's pick; empty from the guest
    std::vector<std::string> perks;
    friend bool operator==(const Hello&, const Hello&) = default;
};
struct Refuse {
    std::string reason;
    friend bool operator==(const Refuse&, const Refuse&) = default;
};
// The sender's inputs from `firstFrame` on, re-sent until acknowledged; `ack` is the first of
// the receiver's frames the sender has not got yet. The times measure the round trip: the
// sender's clock, and the last one it received from the other side, echoed back.
struct Inputs {
    std::uint32_t sequence = 0;
    std::uint32_t firstFrame = 0;
    std::uint32_t ack = 0;
    std::uint32_t sentMs = 0;
    std::uint32_t echoMs = 0;
    std::vector<InputFrame> frames;
    friend bool operator==(const Inputs&, const Inputs&) = default;
};
// The check value of the match state after `frame`.
struct Check {
    std::uint32_t frame = 0;
    std::uint64_t value = 0;
    friend bool operator==(const Check&, const Check&) = default;
};
struct Bye {
    friend bool operator==(const Bye&, const Bye&) = default;
};

using Packet = std::variant<Hello, Refuse, Inputs, Check, Bye>;

std::vector<std::uint8_t> WritePacket(const Packet& packet);
// Nothing when the bytes are not exactly one well-formed packet.
std::optional<Packet> ReadPacket(std::span<const std::uint8_t> bytes);

}  // namespace cd::online
