#pragma once
// A burning crate in flight: it keeps the velocity it was thrown with, burns whatever with a
// Health it passes through by the supershot hit rule, and goes once it has flown past its
// target point.
#include "platform/component.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class SingleFireCrate : public eng::Component {
  public:
    static constexpr float kNominalDamage = 2;

    float moveSpeed = 7;
    eng::Rigidbody* rbody = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("rbody", rbody); }
    eng::Vec2 targetPos;

    void Shoot(eng::Vec2 direction, eng::Vec2 target);
    void selfDestroy();

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnTriggerBegin(eng::Collider& other) override;
};

}  // namespace cd
