#pragma once
// The small heart that pops over a hurt fighter: half for a graze, full for a real hit.
#include <string_view>

namespace eng {
class Animator;
}

#include "platform/component.h"
#include "platform/graphics/image.h"
#include "platform/links.h"

namespace cd {

class DamageHeart : public eng::Component {
  public:
    static constexpr std::string_view kDoTrigger = "do";

    const eng::Sprite* sprFull = nullptr;
    const eng::Sprite* sprHalf = nullptr;
    // The picture it shows now (its sprite renderer draws what this holds).
    const eng::Sprite* spr = nullptr;
    eng::Animator* anim = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("sprFull", sprFull);
        links.Need("sprHalf", sprHalf);
        links.Need("anim", anim);
    }
    bool triggered = false;  // the "do" trigger has been fired

    void Init(float damageAmount);
};

}  // namespace cd
