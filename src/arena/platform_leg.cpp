/*
 * Turns a distance and a speed into a duration, then interpolates by elapsed time.
 */
#include "arena/platform_leg.h"

#include <algorithm>

namespace cd {

void PlatformLeg::Begin(const eng::Rigidbody& body, eng::Vec2 target, float speed) {
    from_ = body.position();
    delta_ = target - from_;
    elapsed_ = 0;
    // Length 6 at speed 2 takes 3 seconds; 0 makes the first Advance finish the leg.
    duration_ = speed > 0 ? delta_.Length() / speed : 0;
    active_ = true;
}

eng::Vec2 PlatformLeg::Advance(float dt) {
    elapsed_ += dt;
    const float share = duration_ > 0 ? std::clamp(elapsed_ / duration_, 0.0f, 1.0f) : 1.0f;
    active_ = share < 1;
    return from_ + delta_ * share;
}

}  // namespace cd
