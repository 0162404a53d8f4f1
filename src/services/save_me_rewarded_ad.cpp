/*
 * Routes three endings, an advert's result, a coin payment and a countdown running out, into
 * Settle on the process-wide offer. OnEnable subscribes to whichever sources exist, so the lookups
 * in OnCreate have to come first.
 */
#include "services/save_me_rewarded_ad.h"

#include "services/rewarded_ad_timer.h"
#include "services/rewarded_ads_button.h"
#include "services/save_me_coins_button.h"

namespace cd {

void SaveMeRewardedAd::OnCreate() {
    rewadbtn = GetComponent<RewardedAdsButton>();
    coinsbtn = GetComponent<SaveMeCoinsButton>();
}

void SaveMeRewardedAd::OnEnable() {
    // The handlers capture this object by reference and SaveMeOffer::Reset destroys it, so a reset
    // must not happen while they can still fire.
    SaveMeOffer& offer = SaveMeOffer::Instance();
    if (rewadbtn) {
        Listen(rewadbtn->adComplete, [&offer](ShowResult result) {
            offer.Settle(result == ShowResult::Finished ? SaveMeOutcome::savedByAdvert
                                                        : SaveMeOutcome::advertNotWatched);
        });
        Listen(rewadbtn->adStartedEvent, [&offer] { offer.AdStarted(); });
    }
    if (coinsbtn)
        Listen(coinsbtn->clickEvent, [&offer] { offer.Settle(SaveMeOutcome::savedByCoins); });
    if (timer) Listen(timer->timerRanOutEvent, [&offer] { offer.Settle(SaveMeOutcome::timedOut); });
}

}  // namespace cd
