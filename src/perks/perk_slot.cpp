/*
 * Redraws the slot's picture from slotData each frame, so a click only has to change the data.
 */
#include "perks/perk_slot.h"

#include "platform/graphics/ui/ui_button.h"
#include "platform/graphics/ui/ui_image.h"

namespace cd {

void PerkSlot::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK_SLOT(); });
}

void PerkSlot::OnFrame() {
    if (slotData && icon) icon->sprite = slotData->Perk ? slotData->Perk->icon : noneIcon;
}

void PerkSlot::ON_CLICK_SLOT() {
    if (!slotData || !slotData->Perk) return;
    // Return runs first, as the pointer it needs is cleared next.
    slotData->Perk->Return();
    slotData->Perk = nullptr;
}

}  // namespace cd
