#pragma once
// The base of a supershot's effect component: it listens, from creation, to the Supershot on
// its own entity and runs when that copy is fired.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "supershots/supershot_doneable.h"

namespace cd {

class Fighter;
class Supershot;

class SupershotEffect : public eng::Component, public ISupershotDoneable {
  public:
    Supershot* supershot = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("supershot", supershot); }

    virtual void onUsedSupershot(Fighter* f) = 0;

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    eng::Subscription usedSub_;
};

}  // namespace cd
