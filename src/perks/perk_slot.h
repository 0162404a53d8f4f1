#pragma once
// One of the three slot buttons of the upgrade window: shows the perk in its slot, or the empty
// picture; pressing a filled slot puts its perk back into stock and empties it.
#include "perks/perk_base.h"
#include "perks/perk_slot_data.h"
#include "platform/component.h"
#include "platform/links.h"

namespace eng {
class UIImage;
}

namespace cd {

class PerkSlot : public eng::Component {
  public:
    PerkSlotData* slotData = nullptr;  // set by the window for the side it edits
    eng::UIImage* icon = nullptr;
    const eng::Sprite* noneIcon = nullptr;
    void DeclareLinks(eng::Links& links) const override { links.Need("icon", icon); }

    void Init(PerkSlotData* sd) { slotData = sd; }
    void setPerk(const PerkBase* pb) {
        if (slotData) slotData->Perk = pb;
    }
    bool ComparePerk(const PerkBase* pb) const { return slotData && slotData->Perk == pb; }
    bool IsEmpty() const { return slotData && !slotData->Perk; }
    void ON_CLICK_SLOT();

  protected:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace cd
