/*
 * Shows one perk as selected, ready to select or for sale. Refresh picks the state from the
 * window's selection and the amount owned, and sets the flags that ReachablePart reads. A purchase
 * runs Refresh again and then moves the focus to the part that can now be used.
 */
#include "ui/perk_select_button.h"

#include <string>

#include "core/coins_bank.h"
#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/graphics/ui/ui_image.h"
#include "platform/graphics/ui/ui_label.h"
#include "ui/not_enough_coins_window.h"
#include "ui/upgrade_window.h"

namespace cd {

void PerkSelectButton::DeclareLinks(eng::Links& links) const {
    links.Need("iconImg", iconImg);
    links.Need("selectTr", selectTr);
    links.Need("selectButton", selectButton);
    links.Need("amountText", amountText);
    links.Need("buyTr", buyTr);
    links.Need("priceText", priceText);
    links.Need("isSelectedTr", isSelectedTr);
    links.Need("data", data);
    links.Need("buyButton", buyButton);
    links.Need("window", window);
    links.Need("notEnoughCoins", notEnoughCoins);
}

void PerkSelectButton::OnEnable() {
    if (selectButton) Listen(selectButton->clickEvent, [this] { ON_CLICK_SELECT_BUTTON(); });
    if (buyButton) Listen(buyButton->clickEvent, [this] { ON_CLICK_BUY_BUTTON(); });
}

void PerkSelectButton::ON_CLICK_BUY_BUTTON() {
    if (!data) return;
    // A failed purchase opens the coins window and leaves the button's parts as they were.
    if (!data->Buy()) {
        if (notEnoughCoins) notEnoughCoins->TurnOn();
        return;
    }
    // The buy part gives way to the select part: the keyboard's place moves with it.
    Refresh();
    // This must follow Refresh, or the focus would go by the parts shown before the purchase.
    if (eng::UIFocusable* part = ReachablePart()) eng::UIFocus::Set(part);
}

eng::UIFocusable* PerkSelectButton::ReachablePart() const {
    if (selectTr && selectTr->activeSelf() && selectButton)
        return selectButton->GetComponent<eng::UIFocusable>();
    // A buy button the coins can't cover is not interactable, so it is not offered for focus.
    if (buyTr && buyTr->activeSelf() && buyButton && buyButton->interactable)
        return buyButton->GetComponent<eng::UIFocusable>();
    // A selected perk ends here as well; the purchase handler then leaves the focus alone.
    return nullptr;
}

void PerkSelectButton::Refresh() {
    if (!data) return;
    const bool selected = window && window->HasPerkSelected(data);
    const int amount = data->Amount();
    if (iconImg) iconImg->sprite = data->icon;
    // An unselected perk shows the select part with an amount of 2 and the buy part with 0; a
    // selected one shows neither.
    if (selectTr) selectTr->SetActive(!selected && amount > 0);
    if (amountText) amountText->text = std::to_string(amount);
    if (buyTr) buyTr->SetActive(!selected && amount <= 0);
    if (priceText) priceText->text = std::to_string(data->price) + "<sprite=1>";
    if (isSelectedTr) isSelectedTr->SetActive(selected);
    // The coins are checked only here, so a later change in them shows at the next Refresh.
    if (buyButton) buyButton->interactable = CoinsBank::CanAffordStored(data->price);
}

}  // namespace cd
