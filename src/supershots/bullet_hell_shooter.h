#pragma once
// A bullet-hell turret: it appears, takes aim at the opponent's half for a moment, fires one
// shot owned by the firing fighter, and vanishes. Its animations call the three ANIM_ handlers
// at their moments.
#include "core/side.h"
#include "platform/animation/animator.h"
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/math.h"
#include "platform/routine.h"
#include "platform/scene.h"

namespace cd {

class BulletHellShooter : public eng::Component, public eng::AnimationEventReceiver {
  public:
    static constexpr float kAimSeconds = 0.6f;
    static constexpr float kBulletSpeed = 8;

    const eng::Template* bulletInst = nullptr;
    eng::Entity* view = nullptr;  // its right axis is where the turret fires
    eng::Animator* animator = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("bulletInst", bulletInst);
        links.Need("view", view);
        links.Need("animator", animator);
    }
    eng::EntityHandle fighterOwner;

    // Faces the opponent of `side` and starts appearing. `owner` may be null: the shot then
    // belongs to nobody.
    void Shoot(eng::Entity* owner, Side side);
    eng::Vec2 ShootDirection() const;

    void ANIM_ON_APPEAR_DONE();
    void ANIM_ON_SHOOT();
    void ANIM_ON_DISAPPEAR();
    bool OnAnimationEvent(std::string_view name) override;

  protected:
    void OnCreate() override;

  private:
    eng::Routine AimThenShoot();
};

}  // namespace cd
