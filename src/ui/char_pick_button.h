#pragma once
// A side's "change fighter" button: opens the pick window on that side's fighter reference.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class CharPickButton : public eng::Component {
  public:
    static inline eng::Event<FighterVariable*> clickEvent;
    FighterVariable* fighterSpawnRef = nullptr;

    void ON_CLICK() { clickEvent.Raise(fighterSpawnRef); }

  protected:
    void OnEnable() override;
};

}  // namespace cd
