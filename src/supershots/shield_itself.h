#pragma once
// The barrier a shield supershot raises: one hit point, solid to everything but its owner,
// and recognised by shots as a shield so the owner can fire out of it.
#include "core/shield_interface.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace cd {

class Fighter;
class Health;

class ShieldItself : public eng::Component, public IShield {
  public:
    eng::Event<> doneEvent;  // the barrier broke
    const eng::Template* destroyEffect = nullptr;
    Health* health = nullptr;
    eng::Collider* myCollider = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("destroyEffect", destroyEffect);
        links.Need("health", health);
        links.Need("myCollider", myCollider);
    }

    void Init(Fighter* owner);
    void onHealthDie(eng::Entity* damager);
    eng::Collider* GetCollider() override { return myCollider; }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    eng::Subscription diedSub_;
};

}  // namespace cd
