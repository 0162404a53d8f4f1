/*
 * Declares the component that a weapon instantiates from a template and then starts through Init
 * with a shooter, a direction and a speed. Frame, physics and trigger callbacks take over from
 * there, while the accessors tell others who fired and how much damage it carries.
 */
#pragma once
// A shot in flight: it damages and pushes the first thing its trigger touches, then ends.
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace eng {
// Forward declarations are enough here, since the header holds only pointers and references to
// these types.
class Rigidbody;
class Collider;
}  // namespace eng

namespace cd {

class Projectile : public eng::Component {
  public:
    eng::Event<> initializedEvent;
    float damageAmount = 1;
    const eng::Template* shootVfx = nullptr;  // muzzle flash
    const eng::Template* hitVfx = nullptr;    // impact
    eng::Rigidbody* rb = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("shootVfx", shootVfx);
        links.Need("hitVfx", hitVfx);
        links.Need("rb", rb);
    }
    eng::EntityHandle owner;
    std::vector<eng::Collider*> myColliders;

    // Shooter calls this right after instantiating, and its direction is not of unit length once
    // spread is added.
    void Init(eng::Entity* ownerEntity, eng::Vec3 dir, float speed);
    void ApplyForce(eng::Vec3 force);

    eng::Entity* Owner() const { return owner.Get(); }
    float DamageAmount() const { return damageAmount; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerBegin(eng::Collider& other) override;

  private:
    bool hit_ = false;
};

}  // namespace cd
