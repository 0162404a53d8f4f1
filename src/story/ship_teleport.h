#pragma once
// The intro's ship: each drop event of its animation throws one intro crate down from where
// the ship hovers, a little to either side and spinning. The crates break on the platforms
// by themselves; how many fall is up to the animation.
#include <string_view>

#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class ShipTeleport : public eng::Component, public eng::AnimationEventReceiver {
  public:
    // The intro crate; its root carries the body the throw goes to.
    const eng::Template* introCrateInst = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("introCrateInst", introCrateInst);
    }

    static constexpr float kMinDropSpeed = 2, kMaxDropSpeed = 5;
    static constexpr float kMaxSideSpeed = 1.6f;
    static constexpr float kMaxSpin = 180;  // degrees per second, either way

    void ON_DROP_CRATES();
    bool OnAnimationEvent(std::string_view name) override;
};

}  // namespace cd
