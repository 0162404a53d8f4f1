/*
 * Calls the registered listeners back from the test's own calls. Every round walks a copy of the
 * list, so a listener may add or remove itself inside its callback without upsetting the loop.
 */
#include "testing/fake_ads.h"

#include <algorithm>

#include "services/rewarded_ads_button.h"

namespace cd {

void FakeAds::Show(std::string_view placement) {
    ++shows;
    for (IAdsListener* l : std::vector(listeners_)) l->OnAdsDidStart(placement);
}

void FakeAds::RemoveListener(IAdsListener& listener) {
    std::erase(listeners_, &listener);
}

void FakeAds::SetReady() {
    // `ready` stays true through Show and Finish until the test clears it.
    ready = true;
    for (IAdsListener* l : std::vector(listeners_)) l->OnAdsReady(RewardedAdsButton::myPlacementId);
}

void FakeAds::Finish(ShowResult result) {
    for (IAdsListener* l : std::vector(listeners_))
        l->OnAdsDidFinish(RewardedAdsButton::myPlacementId, result);
}

void FakeAds::Error(const std::string& message) {
    for (IAdsListener* l : std::vector(listeners_)) l->OnAdsDidError(message);
}

}  // namespace cd
