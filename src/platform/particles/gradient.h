#pragma once
// Values over a particle's life (0 = born, 1 = dies): keys blended linearly, held beyond the
// first and last. An empty gradient or curve leaves the start value unchanged.
#include <vector>

#include "platform/math.h"

namespace eng {

template <class T>
struct LifeKey {
    float t = 0;  // 0..1 of the particle's life
    T value{};
};

struct ColorGradient {
    std::vector<LifeKey<Color>> keys;
    Color Evaluate(float t) const;
};

struct FloatCurve {
    std::vector<LifeKey<float>> keys;
    float Evaluate(float t) const;
};

}  // namespace eng
