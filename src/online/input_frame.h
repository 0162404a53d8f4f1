#pragma once
// One side's commands for one frame, one bit each: what a person pressed or released during that
// frame. The lockstep session carries these; a recorded match's input stream holds the same.
#include <cstdint>

namespace cd::online {

enum InputBit : std::uint8_t {
    kSpawn = 1 << 0,
    kJumpDown = 1 << 1,
    kJumpUp = 1 << 2,
    kShoot = 1 << 3,
    kUseSupershot = 1 << 4,
    kSwitchSupershot = 1 << 5,
    kPause = 1 << 6,
};
inline constexpr std::uint8_t kAllInputBits = 0x7f;

struct InputFrame {
    std::uint8_t bits = 0;
    bool Has(InputBit b) const { return (bits & b) != 0; }
    friend bool operator==(InputFrame, InputFrame) = default;
};

}  // namespace cd::online
