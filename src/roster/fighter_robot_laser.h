#pragma once
// The robot fighter's laser: a beam along its right axis, attached to the fighter, that hurts
// whoever stays inside it in small ticks. One tick per `damageDelay` for the whole beam, taken
// only by something with a health other than the robot itself, so a wall or the robot's own
// body in the beam never eats the opponent's tick. The end of its animation calls
// ON_DONE_SHOOT_ANIMATION.
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/math.h"

namespace eng {
class Collider;
class Rigidbody;
}  // namespace eng

namespace cd {

class FighterRobotLaser final : public eng::Component {
  public:
    static constexpr float kShakeForce = 0.2f;
    static constexpr float kShakeDuration = 0.1f;

    eng::Event<> doneEvent;
    float damageDelay = 0.1f;  // game seconds between ticks
    float damageAmount = 0.2f;
    eng::EntityHandle owner;
    float nextDamageTime = 0;  // game time

    // The beam's right axis turns to `direction` (a world direction).
    void Init(eng::Entity* ownerEntity, eng::Vec3 direction);
    void ON_DONE_SHOOT_ANIMATION();

  protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(eng::Collider& other) override;
    void OnTriggerEnd(eng::Collider& other) override;

  private:
    void Tick();

    eng::Rigidbody* rbody_ = nullptr;
    std::vector<eng::Handle<eng::Collider>> inside_;  // in the order they came in
};

}  // namespace cd
