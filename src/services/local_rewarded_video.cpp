/*
 * Plays the game's own card as a rewarded advert and tells the registered listeners of each step.
 * Initialize starts a timed load that ends with the placement ready; Show uses up that readiness
 * and opens the card; the card's end closes it, starts the next load and then reports the result.
 * A set card_ means an advert is showing, and End and the forced error do nothing without it.
 */
#include "services/local_rewarded_video.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/scene.h"
#include "platform/settings.h"
#include "platform/stored_keys.h"
#include "services/advert_card.h"
#include "services/rewarded_ads_button.h"

namespace cd {

void LocalRewardedVideo::OnCreate() {
    // One service for the process: a copy made while one is installed stays out of the way.
    if (!Ads::Service()) Ads::Install(this);
}

void LocalRewardedVideo::OnDestroy() {
    // A spare copy being destroyed must not uninstall the one in use.
    if (Ads::Service() == this) Ads::Install(nullptr);
}

LocalRewardedVideo::ForcedFailure LocalRewardedVideo::Forced() {
    const int forced = eng::Settings::Instance().GetInt(stored::kAdsForcedFailure, 0);
    return forced == 1   ? ForcedFailure::NoFill
           : forced == 2 ? ForcedFailure::ErrorWhileShowing
                         : ForcedFailure::None;
}

void LocalRewardedVideo::Initialize(std::string_view gameId, bool testMode) {
    // A second call would run Load again and take away a placement that is already ready.
    if (initialized_) return;
    initialized_ = true;
    eng::Log::Info("ads: the local rewarded-video service, game " + std::string(gameId) +
                   (testMode ? ", test mode" : ""));
    Load();
}

void LocalRewardedVideo::Load() {
    ready_ = false;
    Invoke(
        [this] {
            ready_ = true;
            Tell([](IAdsListener& l) { l.OnAdsReady(RewardedAdsButton::myPlacementId); });
        },
        kLoadSeconds, true);
}

bool LocalRewardedVideo::IsReady(std::string_view placement) const {
    return ready_ && placement == RewardedAdsButton::myPlacementId;
}

void LocalRewardedVideo::AddListener(IAdsListener& listener) {
    if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end())
        listeners_.push_back(&listener);
}

void LocalRewardedVideo::RemoveListener(IAdsListener& listener) {
    std::erase(listeners_, &listener);
}

template <class F>
void LocalRewardedVideo::Tell(F&& call) {
    // A listener may remove itself (or another) as it hears the news.
    const std::vector<IAdsListener*> listeners = listeners_;
    // The copy keeps the loop valid while listeners_ changes, and the search skips a listener
    // removed earlier in the same round.
    for (IAdsListener* l : listeners)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) call(*l);
}

void LocalRewardedVideo::Show(std::string_view placement) {
    if (card_ || !IsReady(placement) || !cardInst) {
        Error("the placement \"" + std::string(placement) + "\" is not ready");
        return;
    }
    if (Forced() == ForcedFailure::NoFill) {
        // Loads before reporting, so listeners already find the placement not ready; OnAdsReady
        // follows after kLoadSeconds.
        Load();
        Error("no fill for \"" + std::string(placement) + "\"");
        return;
    }
    placement_ = placement;
    // One load serves one advert; CloseCard starts the next.
    ready_ = false;
    // A child of the service's entity, which outlives scene loads, until it ends.
    card_ = scene().Instantiate(*cardInst, {}, &entity()).GetComponent<AdvertCard>();
    if (card_) Listen(card_->endedEvent, [this](ShowResult result) { End(result); });
    Tell([&](IAdsListener& l) { l.OnAdsDidStart(placement_); });
    if (Forced() == ForcedFailure::ErrorWhileShowing)
        Invoke(
            [this] {
                // The card may have ended within that second, and its result has then been
                // reported. A newer card cannot be up yet, because kErrorAfterSeconds (1.0) is
                // shorter than kLoadSeconds (1.5); keep it so if either changes.
                if (!card_) return;
                CloseCard();
                Error("the advert stopped while showing");
            },
            kErrorAfterSeconds, true);
}

void LocalRewardedVideo::CloseCard() {
    if (!card_) return;
    card_->entity().Destroy();
    // Emptied at once, so a later ended event finds no card and returns early.
    card_.Reset();
    Load();
}

void LocalRewardedVideo::End(ShowResult result) {
    if (!card_) return;
    // Closed before the listeners hear, so one that asks at once sees no advert showing.
    CloseCard();
    Tell([&](IAdsListener& l) { l.OnAdsDidFinish(placement_, result); });
}

void LocalRewardedVideo::Error(const std::string& message) {
    Tell([&](IAdsListener& l) { l.OnAdsDidError(message); });
}

}  // namespace cd
