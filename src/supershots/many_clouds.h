#pragma once
// Sits on the clouds' particle effect and says when it has stopped: emission over and the last
// cloud gone. A looping effect never stops, so it never says so.
#include "platform/component.h"
#include "platform/event.h"

namespace cd {

class ManyClouds : public eng::Component {
  public:
    eng::Event<> doneEvent;

    void onParticlesStopped() { doneEvent.Raise(); }

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    eng::Subscription stoppedSub_;
};

}  // namespace cd
