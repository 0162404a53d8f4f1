#pragma once
// Sets up the first story fight after the intro: no perks, the first story level, the
// person's first fighter, then the story match.
#include "core/variables.h"
#include "platform/component.h"
#include "platform/scene.h"

namespace cd {

struct BossLevelData;
struct MatchSetup;
struct PerkSlotData;

class FirstFightSetup : public eng::Component {
  public:
    MatchSetup* matchSetup = nullptr;
    const BossLevelData* bossLevelData = nullptr;
    FighterVariable* playerFighterRef = nullptr;
    const eng::Template* playerFighterInst = nullptr;
    FighterVariable* bossFighterRef = nullptr;
    PerkSlotData* slotLeft1 = nullptr;
    PerkSlotData* slotLeft2 = nullptr;
    PerkSlotData* slotLeft3 = nullptr;
    PerkSlotData* slotRight1 = nullptr;
    PerkSlotData* slotRight2 = nullptr;
    PerkSlotData* slotRight3 = nullptr;

  protected:
    void OnStart() override;
};

}  // namespace cd
