#pragma once
// What the online match needs of a connection to the other machine: two channels and a poll.
// The network backend (ENet, in the net layer) provides one; nothing above sees the library.
#include <cstdint>
#include <span>
#include <vector>

namespace cd::online {

enum class Channel : std::uint8_t {
    setup,   // reliable and ordered: the agreement, check values, leaving
    inputs,  // unreliable and sequenced: the input frames, re-sent until acknowledged
};

struct TransportEvent {
    enum class Kind { none, connected, received, disconnected } kind = Kind::none;
    std::vector<std::uint8_t> bytes;  // received
};

class Transport {
  public:
    virtual ~Transport() = default;
    // Waits at most `timeoutMs` for something to happen; Kind::none when nothing did.
    virtual TransportEvent Poll(std::uint32_t timeoutMs) = 0;
    // False when there is no connection (yet, or any more).
    virtual bool Send(std::span<const std::uint8_t> bytes, Channel channel) = 0;
    // Says goodbye and lets the goodbye go out.
    virtual void Close() = 0;
};

}  // namespace cd::online
