#pragma once
// Stops and restarts game time for the pause. Leaving the scene always restores time, so a
// match quit while paused never leaves the next scene frozen.
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class PauseHandler : public eng::Component {
  public:
    // The pause window's enter and exit buttons' click events, when the scene has them.
    eng::Event<>* pauseEnterClickEvent = nullptr;
    eng::Event<>* pauseExitClickEvent = nullptr;

    void TurnOnPause();
    void TurnOffPause();

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace cd
