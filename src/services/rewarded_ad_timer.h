#pragma once
// The save-me countdown, on the save-me window itself (always enabled): starts as the window
// opens, which opens the offer's outcome (save_me_offer.h), and, unless the offer is settled first,
// runs out after timerDuration seconds of game time. An advert starting stops it for good, and
// so does either outcome of the offer (coins paid, say), so it never ends an offer twice.
#include "platform/component.h"
#include "platform/event.h"
#include "platform/links.h"
#include "platform/routine.h"

namespace eng {
class UIImage;
}

namespace cd {

class RewardedAdTimer : public eng::Component {
  public:
    float timerDuration = 2;
    eng::UIImage* timerBar = nullptr;
    eng::Event<>* saveMeOpenedEvent = nullptr;  // the save-me window's openedEvent
    void DeclareLinks(eng::Links& links) const override {
        links.Need("timerBar", timerBar);
        links.Need("saveMeOpenedEvent", saveMeOpenedEvent);
    }

    eng::Event<> timerRanOutEvent;

    bool IsRunning() const { return running_; }

  protected:
    void OnEnable() override;

  private:
    void OnSaveMeScreenOpened();
    void Stop();
    eng::Routine Countdown();
    eng::RoutineId timerCor_{};
    bool running_ = false;
};

}  // namespace cd
