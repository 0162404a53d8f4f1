#pragma once
// A side's "change fighter" button: opens the pick window, which is linked to it, on that side's
// fighter reference.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"

namespace cd {

class CharPickButton : public eng::Component {
  public:
    eng::Event<FighterVariable*> clickEvent;
    FighterVariable* fighterSpawnRef = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        links.Need("fighterSpawnRef", fighterSpawnRef);
    }

    void ON_CLICK() { clickEvent.Raise(fighterSpawnRef); }

  protected:
    void OnEnable() override;
};

}  // namespace cd
