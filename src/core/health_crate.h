#pragma once
// The health payload of a crate: heals the one who broke it by one point.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/scene.h"

namespace cd {

class Crate;

class HealthCrate : public eng::Component {
  public:
    const eng::Template* healedEffectInst = nullptr;
    Crate* crate = nullptr;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void onDestoyed(eng::Entity* damager);
    eng::Subscription destroyedSub_;
};

}  // namespace cd
