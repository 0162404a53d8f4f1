#pragma once
// What a replay compares as it plays: a check value of the running match, taken about every
// game second, and the snapshot the tests compare frame by frame.
#include <cstdint>
#include <vector>

#include "platform/math.h"

namespace eng {
class Scene;
}

namespace cd::replay {

struct FighterState {
    int side = 0;
    eng::Vec2 position;
    float health = 0;

    bool operator==(const FighterState&) const = default;
};

struct MatchSnapshot {
    std::vector<FighterState> fighters;  // in the scene's order
    int score[2] = {0, 0};
    double coins = 0;

    bool operator==(const MatchSnapshot&) const = default;
};

MatchSnapshot TakeSnapshot(const eng::Scene& scene);
// The snapshot and the random state folded into one value: any drift shows in it within a
// second, long before it would show on screen.
std::uint32_t MatchCheck(const eng::Scene& scene);

}  // namespace cd::replay
