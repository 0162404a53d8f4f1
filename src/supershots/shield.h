#pragma once
// The shield supershot's effect: raises a barrier where the firing fighter stands. The
// supershot is over when that barrier breaks; an untouched one stands until the scene ends.
#include "platform/component.h"
#include "platform/handle.h"
#include "platform/scene.h"
#include "supershots/supershot_doneable.h"

namespace cd {

class Fighter;
class ShieldItself;
class Supershot;

class Shield : public eng::Component, public ISupershotDoneable {
  public:
    const eng::Template* shieldInst = nullptr;
    Supershot* supershot = nullptr;
    eng::Handle<Fighter> fighter;
    eng::Handle<ShieldItself> barrier;

    void onUsedSupershot(Fighter* f);
    void onShieldDone();

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    eng::Subscription usedSub_;
    eng::Subscription doneSub_;
};

}  // namespace cd
