/*
 * Bends a segment's linear progress into eased progress, one formula per curve and no state.
 */
#include "platform/animation/easing.h"

namespace eng {

float ApplyEase(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::Constant:
            return t < 1 ? 0.0f : 1.0f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case Ease::OutBack: {
            constexpr float s = 1.70158f;
            float u = t - 1;
            // u runs from -1 to 0, so the curve starts at 1 + (s - (s + 1)) = 0 and ends at 1.
            return 1 + u * u * ((s + 1) * u + s);
        }
        case Ease::OutBounce: {
            constexpr float n = 7.5625f, d = 2.75f;
            // Since n = d * d, the pieces meet at 1: at t = 1/d this one gives 1 and the next 0.25
            // + 0.75.
            if (t < 1 / d) return n * t * t;
            if (t < 2 / d) {
                t -= 1.5f / d;
                return n * t * t + 0.75f;
            }
            if (t < 2.5f / d) {
                t -= 2.25f / d;
                return n * t * t + 0.9375f;
            }
            t -= 2.625f / d;
            return n * t * t + 0.984375f;
        }
    }
    return t;
}

}  // namespace eng
