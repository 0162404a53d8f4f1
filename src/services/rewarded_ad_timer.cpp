/*
 * Empties a bar frame by frame and raises timerRanOutEvent at zero, in a routine started by the
 * window's opening. running_ says whether timerCor_ is still counting, so Stop may be called at
 * other times too.
 */
#include "services/rewarded_ad_timer.h"

#include <algorithm>

#include "platform/graphics/ui/ui_image.h"
#include "platform/time.h"
#include "services/save_me_offer.h"

namespace cd {

void RewardedAdTimer::OnEnable() {
    if (saveMeOpenedEvent) Listen(*saveMeOpenedEvent, [this] { OnSaveMeScreenOpened(); });
    SaveMeOffer& offer = SaveMeOffer::Instance();
    Listen(offer.adStartedEvent, [this] { Stop(); });
    Listen(offer.savedEvent, [this] { Stop(); });
    Listen(offer.notSavedEvent, [this] { Stop(); });
}

void RewardedAdTimer::OnSaveMeScreenOpened() {
    // The window's countdown is the offer's life: its outcome is open from now on.
    SaveMeOffer::Instance().Open();
    // Opening again during a count restarts it instead of running two.
    Stop();
    running_ = true;
    timerCor_ = StartRoutine(Countdown());
}

void RewardedAdTimer::Stop() {
    if (!running_) return;
    running_ = false;
    StopRoutine(timerCor_);
}

eng::Routine RewardedAdTimer::Countdown() {
    if (timerBar) timerBar->fillAmount = 1;
    for (float t = timerDuration;; t -= eng::Time::deltaTime) {
        // Tested before the division below, so a zero duration ends at once. With 2 seconds and
        // frames of 0.5 the bar shows 1, 0.75, 0.5, 0.25, then the event is raised.
        if (t <= 0) {
            // Cleared first, so a listener that settles the offer does not make Stop end this
            // routine from within.
            running_ = false;
            timerRanOutEvent.Raise();
            co_return;
        }
        if (timerBar) timerBar->fillAmount = std::clamp(t / timerDuration, 0.0f, 1.0f);
        co_await eng::NextFrame{};
    }
}

}  // namespace cd
