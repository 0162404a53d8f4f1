#pragma once
// The shield supershot's effect: raises a barrier where the firing fighter stands. The
// supershot is over when that barrier breaks; an untouched one stands until the scene ends.
#include "platform/handle.h"
#include "platform/links.h"
#include "platform/scene.h"
#include "supershots/supershot_effect.h"

namespace cd {

class Fighter;
class ShieldItself;

class Shield : public SupershotEffect {
  public:
    const eng::Template* shieldInst = nullptr;
    eng::Handle<Fighter> fighter;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("shieldInst", shieldInst);
        links.Need("fighter", fighter);
    }
    eng::Handle<ShieldItself> barrier;

    void onUsedSupershot(Fighter* f) override;
    void onShieldDone();

  protected:
    void OnDestroy() override;

  private:
    eng::Subscription doneSub_;
};

}  // namespace cd
