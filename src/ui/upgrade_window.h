#pragma once
// The perk shop of the set-up screens: every perk with its stock and price, and the three perk
// slots of the side whose upgrade button opened it. Selecting a perk puts it into the first
// empty slot (one unit leaves stock); pressing a filled slot returns it. The slots keep their
// perks when the window closes.
#include <array>
#include <vector>

#include "perks/perk_base.h"
#include "perks/perk_slot_data.h"
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace eng {
class UILabel;
}

namespace cd {

class PerkSelectButton;
class PerkSlot;
class UpgradeButton;
class UpgradeWindowCloseBtn;

class UpgradeWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    PerkSlot* slot1 = nullptr;
    PerkSlot* slot2 = nullptr;
    PerkSlot* slot3 = nullptr;
    std::vector<UpgradeButton*> upgradeButtons;  // every side's: each opens it on its slots
    UpgradeWindowCloseBtn* closeButton = nullptr;
    std::vector<PerkSelectButton*> perkButtons;  // found under the window on creation
    eng::UILabel* coinsText = nullptr;           // the stored balance, the menus having no bank
    void DeclareLinks(eng::Links& links) const override;

    void Setup(PerkSlotData* sd1, PerkSlotData* sd2, PerkSlotData* sd3);
    void makeOn();
    void makeOff() { HideContent(); }
    bool HasPerkSelected(const PerkBase* pb) const;
    PerkSlot* getEmptySlot() const;

    void OnCancel() override { onUpgradeWindowClose(); }
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    void onUpgradeButtonClick(PerkSlotData* sd1, PerkSlotData* sd2, PerkSlotData* sd3);
    void onUpgradeWindowClose() { PlayClose(); }
    void onPerkSelected(const PerkBase* pb);
    std::array<PerkSlot*, 3> Slots() const { return {slot1, slot2, slot3}; }
};

}  // namespace cd
