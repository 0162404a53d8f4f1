#pragma once
// The simulator's online match: --host PORT or --join ADDR:PORT plays one autopilot vs match
// with another crate-duel-sim over ENet, this one's side read here and the other's from there.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "testing/autopilot_match.h"

namespace cd::sim {

struct OnlinePlay {
    bool host = false;
    std::string address;  // joined; empty when hosting
    std::uint16_t port = 0;
    bool Active() const { return port != 0; }
};

bool ReadHost(std::string_view value, OnlinePlay& to);
bool ReadJoin(std::string_view value, OnlinePlay& to);

// The match set-up's fighters and arena are this side's picks (the host's arena is played);
// the host's seed is played. Nothing, with the reason on stderr, when the match did not play
// to its end or its cap: the other side refused, left, or went out of step.
std::optional<AutopilotMatchResult> PlayOnline(const OnlinePlay& play, std::uint64_t seed,
                                               const AutopilotMatchOptions& options);

}  // namespace cd::sim
