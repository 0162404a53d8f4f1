#pragma once
// What a crate holds: a component beside the Crate that acts when the crate is broken.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace cd {

class Crate;

class CratePayload : public eng::Component {
  public:
    Crate* crate = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("crate", crate); }

  protected:
    void OnCreate() override;
    void OnDestroy() override { destroyedSub_.Reset(); }
    // The crate was broken; `damager` is who broke it (may be null).
    virtual void onDestoyed(eng::Entity* damager) = 0;

  private:
    eng::Subscription destroyedSub_;
};

}  // namespace cd
