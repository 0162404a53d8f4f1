#pragma once
// The buttons that open and close the perk shop. Each side's set-up has an upgrade button that
// opens the window on that side's three slots; the window's close button closes it. Their
// clicks are their own events: the window is linked to them.
#include "perks/perk_slot_data.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/graphics/ui/ui_button.h"
#include "ui/click_button.h"

namespace cd {

class UpgradeButton : public eng::Component {
  public:
    PerkSlotData* slotData1 = nullptr;
    PerkSlotData* slotData2 = nullptr;
    PerkSlotData* slotData3 = nullptr;
    eng::Event<PerkSlotData*, PerkSlotData*, PerkSlotData*> clickEvent;

    void ON_CLICK() { clickEvent.Raise(slotData1, slotData2, slotData3); }

  protected:
    void OnEnable() override {
        if (auto* button = GetComponent<eng::UIButton>())
            Listen(button->clickEvent, [this] { ON_CLICK(); });
    }
};

class UpgradeWindowCloseBtn : public ClickButton {};

}  // namespace cd
