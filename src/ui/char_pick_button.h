#pragma once
// A side's "change fighter" button: opens the pick window, which is linked to it, on that side's
// fighter reference.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class CharPickButton : public eng::Component {
  public:
    eng::Event<FighterVariable*> clickEvent;
    FighterVariable* fighterSpawnRef = nullptr;

    void ON_CLICK() { clickEvent.Raise(fighterSpawnRef); }

  protected:
    void OnEnable() override;
};

}  // namespace cd
