#pragma once
// One straight leg of a moving platform, driven once per physics step so that what stands on
// the platform is carried by the physics.
#include "platform/math.h"
#include "platform/physics/rigidbody.h"

namespace cd {

class PlatformLeg {
  public:
    // A leg from where the body is now to `target` at `speed` world units per second.
    void Begin(const eng::Rigidbody& body, eng::Vec2 target, float speed);
    // Where the leg is `dt` seconds later; the last step lands exactly on the target.
    eng::Vec2 Advance(float dt);
    bool Active() const { return active_; }

  private:
    eng::Vec2 from_, delta_;
    float elapsed_ = 0, duration_ = 0;
    bool active_ = false;
};

}  // namespace cd
