#pragma once
// The bullet hell's height pattern: one turret per entry, in firing order, each at this many
// world units above (or below) where the firing fighter stood.
#include <vector>

namespace cd {

struct BulletHellSequenceData {
    std::vector<float> heights;
};

}  // namespace cd
