#pragma once
// The one seedable random source of the game: a headless run with the same seed and inputs is
// the same run. Our own distributions, so results do not depend on the standard library.
#include <cstdint>

#include "platform/math.h"

namespace eng::Random {

void Seed(std::uint64_t seed);
// Uniform in [min, max]: both ends included.
float Range(float min, float max);
// Uniform in [min, max): the upper end excluded. Returns min when max <= min.
int Range(int min, int max);
// Uniform in [0, 1].
float Value();
// A uniform point inside the unit circle.
Vec2 InsideUnitCircle();
// A digest of the generator's state, for checking that two runs are still the same run.
std::uint64_t State();

}  // namespace eng::Random
