#pragma once
// The kid: the base brain with a two-shot weapon until its health first drops below 0.3.
// Then, once per life, it hides in a bubble with a health of its own and floats in a circle
// until the bubble bursts, pressing no jumps meanwhile (it still shoots, out of the bubble).
#include <vector>

#include "bosses/boss_fighter.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/scene.h"

namespace eng {
class Rigidbody;
}

namespace cd {

class Health;
class BossKidBubble;

class BossKid final : public BossFighter {
  public:
    const eng::Template* bossKidBubbleInst = nullptr;
    Health* health = nullptr;
    eng::Rigidbody* rbody = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("bossKidBubbleInst", bossKidBubbleInst);
        links.Need("health", health);
        links.Need("rbody", rbody);
    }
    bool isShieldedNow = false;
    bool isShieldUsed = false;

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

  private:
    void OnDamaged();
    void OnDied();
    void BeShielded();
    void BeNormal();

    // The body's constraints before the bubble, given back when it bursts.
    struct Constraints {
        bool freezeX = false, freezeY = false, freezeRotation = false;
    };
    Constraints usual_;
    // The fly-around: a circle of radius 1 above where the bubble came up.
    eng::Vec2 origin_;
    float flyStart_ = 0;
    std::vector<eng::Subscription> subs_;
};

}  // namespace cd
