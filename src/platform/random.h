#pragma once
// The one seedable random source of the game: a headless run with the same seed and inputs is
// the same run. Our own distributions, so results do not depend on the standard library.
#include <array>
#include <cstdint>

#include "platform/math.h"

namespace eng::Random {

void Seed(std::uint64_t seed);
// The generator's whole state: a replay starts its match from the state the recording had.
using State = std::array<std::uint32_t, 4>;
State GetState();
void SetState(const State& state);
// Uniform in [min, max]: both ends included.
float Range(float min, float max);
// Uniform in [min, max): the upper end excluded. Returns min when max <= min.
int Range(int min, int max);
// Uniform in [0, 1].
float Value();
// A uniform point inside the unit circle.
Vec2 InsideUnitCircle();

// A generator of its own, for draws that must leave the game's stream alone: the autopilot's
// whims are outside the match, so a replay plays the match back without them.
class Stream {
  public:
    explicit Stream(std::uint64_t seed = 1) { Seed(seed); }
    void Seed(std::uint64_t seed);
    float Range(float min, float max);

  private:
    State s_{};
};

}  // namespace eng::Random
