#pragma once
// The robot's big blast: an animated beam with a trigger collider. Whatever has a health and
// enters it is hurt by 1 (the robot too: it has no owner check), once per entry. The end of
// its animation calls ON_DONE_SHOOT_ANIMATION, which tells the robot and removes the blast.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class RobotBigShot final : public eng::Component {
  public:
    static constexpr float kDamage = 1;
    static constexpr float kShakeForce = 0.2f;
    static constexpr float kShakeDuration = 0.1f;

    eng::Event<> doneEvent;
    eng::EntityHandle owner;

    // Turns the blast so its right axis points along `direction`.
    void Init(eng::Entity* ownerEntity, eng::Vec3 direction);
    void ON_DONE_SHOOT_ANIMATION();

  protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(eng::Collider& other) override;

  private:
    eng::Rigidbody* rbody_ = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("rbody_", rbody_); }
};

}  // namespace cd
