/*
 * Ties an advert button's outcome to the player's coins. The button component is found on creation
 * and its two events are heard from enabling on; adComplete only hides the offer, while
 * adFinishedSuccess pays what the subclass names.
 */
#include "services/coins_rewarded_ad.h"

#include "core/coins_bank.h"
#include "platform/graphics/ui/ui_label.h"
#include "services/coin_text.h"
#include "services/rewarded_ads_button.h"

namespace cd {

void CoinsRewardedAd::OnCreate() {
    if (!rewadbtn) rewadbtn = GetComponent<RewardedAdsButton>();
}

void CoinsRewardedAd::OnEnable() {
    if (!rewadbtn) return;
    Listen(rewadbtn->adComplete, [this](ShowResult result) { OnAdComplete(result); });
    Listen(rewadbtn->adFinishedSuccess, [this] { OnAdFinishedSuccess(); });
}

void CoinsRewardedAd::OnAdComplete(ShowResult) {
    if (adButton) adButton->SetActive(false);
}

void CoinsRewardedAd::OnAdFinishedSuccess() {
    const double reward = RewardAmount();
    // A menu has no bank: the gift goes to the stored balance alone.
    if (CoinsBank* bank = CoinsBank::Instance())
        bank->Earn(reward);
    else
        CoinsBank::AddToStored(reward);
}

void PerkShopCoinsRewardedAd::OnCreate() {
    // The base call fetches the button component, without which OnEnable listens to nothing and no
    // coins are paid.
    CoinsRewardedAd::OnCreate();
    if (amountText) amountText->text = "<sprite=4> <sprite=2> +" + CoinText(amount) + " <sprite=1>";
}

}  // namespace cd
