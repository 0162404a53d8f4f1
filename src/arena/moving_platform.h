#pragma once
// What both platform movers share: they wait until both fighters of the match exist, then
// run a loop of straight legs, one leg at a time, the next one a frame after the last ended.
#include "arena/platform_leg.h"
#include "core/fighter.h"
#include "core/side.h"
#include "platform/component.h"
#include "platform/links.h"
#include "platform/physics/rigidbody.h"

namespace cd {

class MovingPlatform : public eng::Component {
  public:
    float moveSpeed = 1;  // world units per second
    eng::Rigidbody* rbody = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("rbody", rbody); }
    bool isLeftReady = false;
    bool isRightReady = false;
    bool isRunning = false;

    bool CanMove() const { return isLeftReady && isRightReady; }
    void OnFighterCreated(Side side, Fighter* fighter);

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    // Whether the loop starts by itself once both fighters exist.
    virtual bool StartsByItself() const = 0;
    // Sets the loop back to its first leg and runs it.
    virtual void BeginLoop() = 0;
    // The target of the loop's next leg; moves the loop on by one.
    virtual eng::Vec2 NextTarget() = 0;

    // Runs one leg from where the platform is now, in place of the current one.
    void DriveTo(eng::Vec2 target);

  private:
    PlatformLeg leg_;
    long legEndedFrame_ = -1;
};

}  // namespace cd
