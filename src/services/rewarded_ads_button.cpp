/*
 * Links a button to the installed advertising service. A click reports the start and asks for the
 * advert; the service answers through the listener calls, and finish and error both lead to
 * Complete, which raises adComplete and then deals with the result. showing_ is set from the click
 * until Complete, so a click gets one outcome and news of adverts this button did not ask for is
 * ignored.
 */
#include "services/rewarded_ads_button.h"

#include "core/analytics.h"
#include "core/coins_bank.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/log.h"

namespace cd {
namespace {

AnalyticsParams AdParams(const IAdsService* ads, const std::string& kind) {
    return {{"rewarded", true},
            {"network", ads ? ads->NetworkName() : std::string("none")},
            {"placement", std::string(RewardedAdsButton::myPlacementId)},
            {"ad_kind", kind}};
}

}  // namespace

bool RewardedAdsButton::IsReady() {
    IAdsService* ads = Ads::Service();
    return ads && ads->IsReady(myPlacementId);
}

void RewardedAdsButton::OnStart() {
    myButton = entity().GetComponentInChildren<eng::UIButton>(true);
    if (myButton) {
        myButton->entity().SetActive(true);
        myButton->interactable = IsReady();
    }
    if ((registered_ = Ads::Service())) registered_->AddListener(*this);
}

void RewardedAdsButton::OnEnable() {
    if (auto* button = entity().GetComponentInChildren<eng::UIButton>(true))
        Listen(button->clickEvent, [this] { ON_BUTTON_CLICK(); });
}

void RewardedAdsButton::OnDestroy() {
    // The remembered pointer is only compared until it proves to be the service still installed; a
    // replaced one may no longer exist.
    if (registered_ && registered_ == Ads::Service()) registered_->RemoveListener(*this);
    registered_ = nullptr;
}

void RewardedAdsButton::ON_BUTTON_CLICK() {
    if (showing_) return;
    Analytics::Custom("saveme_ad");
    Analytics::Standard(StandardEvent::AdStart, AdParams(Ads::Service(), analyticsAdKind));
    adStartedEvent.Raise();
    IAdsService* ads = Ads::Service();
    if (!ads || !ads->IsReady(myPlacementId)) {
        // A press can come while the next advert is loading. It still ends as Failed, so listeners
        // of adComplete get their answer; Complete does nothing unless showing_ is set.
        showing_ = true;
        Complete(ShowResult::Failed);
        return;
    }
    // Set before the call, because Show may report an error before it returns and OnAdsDidError
    // would otherwise ignore it.
    showing_ = true;
    ads->Show(myPlacementId);
}

void RewardedAdsButton::OnAdsReady(std::string_view placement) {
    if (placement == myPlacementId && myButton) myButton->interactable = true;
}

void RewardedAdsButton::OnAdsDidFinish(std::string_view, ShowResult result) {
    Complete(result);
}

void RewardedAdsButton::OnAdsDidError(std::string_view message) {
    if (!showing_) return;
    eng::Log::Warning("ads: " + std::string(message));
    Complete(ShowResult::Failed);
}

void RewardedAdsButton::Complete(ShowResult result) {
    if (!showing_) return;
    // Cleared before the events, so a handler may start another advert and a repeated report of
    // this one is dropped.
    showing_ = false;
    Analytics::Standard(StandardEvent::AdComplete, [&] {
        AnalyticsParams params = AdParams(Ads::Service(), analyticsAdKind);
        params["result"] = std::string(ToString(result));
        return params;
    }());
    // Raised for every result and ahead of adFinishedSuccess, so an offer is hidden before its
    // coins are paid.
    adComplete.Raise(result);
    switch (result) {
        case ShowResult::Failed:
            eng::Log::Warning("The ad did not finish due to an error.");
            break;
        case ShowResult::Skipped:
            // A skipped advert pays a fixed 2 coins here, without adFinishedSuccess; with no bank
            // they go to the stored balance.
            if (CoinsBank* bank = CoinsBank::Instance())
                bank->Earn(2);
            else
                CoinsBank::AddToStored(2);
            break;
        case ShowResult::Finished:
            adFinishedSuccess.Raise();
            break;
    }
}

}  // namespace cd
