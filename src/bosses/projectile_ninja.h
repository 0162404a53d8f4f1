#pragma once
// The ninja's shot wobbles across its straight path: its sideways speed swings as a sine from
// the moment it is launched, so it weaves to one side of the line it was aimed along.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class Projectile;

class ProjectileNinja : public eng::Component {
  public:
    float amplitude = 1;  // the wobble's top sideways speed, units per second
    eng::Rigidbody* rbody = nullptr;
    Projectile* projectile = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("rbody", rbody);
        links.Need("projectile", projectile);
    }
    bool isInitialized = false;
    // Taken at launch.
    float startFlyingTime = 0;
    eng::Vec3 ogPos;
    eng::Vec3 ogVelocity;
    eng::Vec3 ogDirPerp;  // unit: the side the shot weaves to

  protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

  private:
    void OnInitialized();

    eng::Subscription launched_;
};

}  // namespace cd
