#pragma once
// The balloon that carries a time bomb on a rope. It drifts where its launch pushed it; the
// fuse burns for 10 seconds, a quarter second less for every hit the balloon takes; then the
// bomb blasts everything with a Health around it, by the supershot hit rule. The balloon and
// its rope drift on until they leave the view.
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace eng {
class LineRenderer;
class Rigidbody;
}  // namespace eng

namespace cd {

class FuseImage;
class Health;

class BalloonBomb : public eng::Component {
  public:
    static constexpr float kFuseSeconds = 10;
    static constexpr float kHitFuseCut = 0.25f;
    static constexpr float kNominalDamage = 10;
    static constexpr float kHitBoxHealth = 1000;
    static constexpr float kViewMargin = 6;

    eng::Event<> boomEvent;

    eng::LineRenderer* ropeLine = nullptr;
    eng::Entity* bomb = nullptr;
    float explosionRadius = 3;
    FuseImage* timerImg = nullptr;
    float initialPushForce = 2;
    const eng::Template* explosionInst = nullptr;
    // The rope's joints in order from the balloon to the bomb; parts may go (the bomb does).
    std::vector<eng::EntityHandle> ropeParts;
    eng::EntityHandle owner;
    eng::Rigidbody* rbody = nullptr;
    Health* health = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("ropeLine", ropeLine);
        links.Need("bomb", bomb);
        links.Need("timerImg", timerImg);
        links.Need("explosionInst", explosionInst);
        links.Need("rbody", rbody);
        links.Need("health", health);
    }
    float boomT = kFuseSeconds;

    void Init(eng::Entity* o, eng::Vec2 dir);
    void onDamaged(eng::Vec3 direction, float amount);
    void selfDestroy();

    bool HasExploded() const { return exploded_; }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    eng::Routine Fuse();
    void Explode();

    eng::Subscription damagedSub_;
    float fuseLength_ = kFuseSeconds;
    bool exploded_ = false;
};

}  // namespace cd
