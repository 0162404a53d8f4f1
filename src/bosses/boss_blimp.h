#pragma once
// The blimp: never jumps. It floats on a slow figure around where it started, up to 2 units
// each way: sideways every 2 pi seconds, up and down every 6 pi. It flies: ledges never stop
// it, and it never lands on one.
#include "bosses/boss_fighter.h"
#include "platform/links.h"
#include "platform/math.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class Health;

class BossBlimp final : public BossFighter {
  public:
    float startFlyingTime = 0;  // game time of its first frame
    eng::Rigidbody* rbody = nullptr;
    eng::Vec3 ogPos;  // where it was on its first frame: the figure's centre
    float offsetX = 0, offsetY = 0;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void AttemptToJumpDown() override {}
    void AttemptToJumpUp() override {}

  private:
    void FlyThroughLedges() const;

    Health* health_ = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("rbody", rbody);
        links.Need("health_", health_);
    }
};

}  // namespace cd
