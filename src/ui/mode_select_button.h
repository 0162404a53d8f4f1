#pragma once
// A title-screen button that chooses a match mode.
#include "core/side.h"
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class ModeSelectButton : public eng::Component {
  public:
    eng::Event<GameMode> modeChosenEvent;
    GameMode mode = GameMode::vs;

    void ON_CLICK() { modeChosenEvent.Raise(mode); }

  protected:
    void OnEnable() override;
};

}  // namespace cd
