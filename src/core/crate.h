#pragma once
// A crate thrown up into the arena: launch speed and spin, one hit point, and a break-up into
// debris. The payload (coins or health) listens to destroyedEvent beside it.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class Health;

// Objects that leave the view by more than this are removed.
inline constexpr float kCrateRemoveMargin = 4;

class Crate : public eng::Component {
  public:
    eng::Event<eng::Entity*> destroyedEvent;  // the damager, or null

    float minMoveSpeed = 0;
    float maxMoveSpeed = 0;
    float minAngularSpeed = 0;  // degrees per second
    float maxAngularSpeed = 0;
    const eng::Template* crateDebri = nullptr;
    const eng::Template* crateDestroyVfx = nullptr;

    eng::Rigidbody* rb = nullptr;
    Health* health = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("crateDebri", crateDebri);
        links.Need("crateDestroyVfx", crateDestroyVfx);
        links.Need("rb", rb);
        links.Need("health", health);
    }

    static constexpr int kDebrisPieces = 4;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

  private:
    void onDied(eng::Entity* damager);
    eng::Subscription diedSub_;
};

}  // namespace cd
