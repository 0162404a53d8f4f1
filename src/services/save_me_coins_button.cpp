#include "services/save_me_coins_button.h"

#include "core/analytics.h"
#include "core/coins_bank.h"
#include "core/player.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_label.h"
#include "services/coin_text.h"
#include "services/save_me_offer.h"

namespace cd {

void SaveMeCoinsButton::OnEnable() {
    // Inside the window, so enabled as it opens: the offer may have been raised just now.
    OnOfferSaveMe();
    Listen(Player::offerSaveMeEvent(), [this] { OnOfferSaveMe(); });
    if (button) Listen(button->clickEvent, [this] { ON_BUTTON_CLICK(); });
}

void SaveMeCoinsButton::OnOfferSaveMe() {
    savemePrice = kPrice;
    if (buttonText)
        buttonText->text =
            CoinText(savemePrice) + "<sprite=1> <sprite=2><size=120%><sprite=0></size>";
    if (button) button->interactable = CoinsBank::CanAffordStored(savemePrice);
}

void SaveMeCoinsButton::ON_BUTTON_CLICK() {
    // The price is one stored write, like any other payment; a watched replay's offer takes
    // no coins.
    if (!SaveMeOffer::Instance().TakesPeople() || !CoinsBank::CanAffordStored(savemePrice)) return;
    if (CoinsBank* bank = CoinsBank::Instance())
        bank->Spend(savemePrice);
    else
        CoinsBank::PayWith(savemePrice, {});
    if (button) button->interactable = false;
    Analytics::Custom("saveme_coins");
    clickEvent.Raise();
}

}  // namespace cd
