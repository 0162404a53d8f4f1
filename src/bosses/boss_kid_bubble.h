#pragma once
// The kid's bubble: a shield with a health of its own that follows the kid. Shots fired from
// inside it pass through (it is a shield), the person's shots burst it.
#include "core/shield_interface.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/scene.h"

namespace eng {
class Animator;
}

namespace cd {

class BossKid;
class Health;

class BossKidBubble final : public eng::Component, public IShield {
  public:
    static constexpr std::string_view kHitTrigger = "hit";

    eng::Event<> destroyedEvent;  // it burst
    float maxHealth = 3;
    const eng::Template* destroyEffect = nullptr;
    Health* health = nullptr;
    eng::Handle<BossKid> owner;
    eng::Animator* animator = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("destroyEffect", destroyEffect);
        links.Need("health", health);
        links.Need("owner", owner);
        links.Need("animator", animator);
    }

    void Init(BossKid* bossKid) { owner = bossKid; }
    eng::Collider* GetCollider() override { return collider_; }

  protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

  private:
    void OnDie();

    eng::Collider* collider_ = nullptr;
    std::vector<eng::Subscription> subs_;
};

}  // namespace cd
