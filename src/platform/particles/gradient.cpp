/*
 * Evaluates colour and float keys through one template, with the Mix overload chosen by value
 * type. An empty list gives white or 1, the neutral factors.
 */
#include "platform/particles/gradient.h"

namespace eng {
namespace {
inline float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Color Mix(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

template <class T>
T Sample(const std::vector<LifeKey<T>>& keys, float t, T none) {
    if (keys.empty()) return none;
    if (t <= keys.front().t) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        // Keys must be sorted by t. Between keys at 0.2 and 0.6, t = 0.3 blends by 0.25.
        if (t < keys[i].t) {
            float span = keys[i].t - keys[i - 1].t;
            return Mix(keys[i - 1].value, keys[i].value, span > 0 ? (t - keys[i - 1].t) / span : 1);
        }
    }
    return keys.back().value;
}
}  // namespace

Color ColorGradient::Evaluate(float t) const {
    return Sample(keys, t, Color::White());
}
float FloatCurve::Evaluate(float t) const {
    return Sample(keys, t, 1.0f);
}

}  // namespace eng
