#pragma once
// The check value two machines of an online match compare once a second.
#include <cstdint>

namespace cd {

// A digest of what decides the match's future: the random source, each fighter's position,
// velocity and health, and the score.
std::uint64_t MatchCheckValue();

}  // namespace cd
