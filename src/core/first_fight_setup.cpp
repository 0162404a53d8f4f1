#include "core/first_fight_setup.h"

#include "core/level_data.h"
#include "core/match_setup.h"
#include "perks/perk_slot_data.h"
#include "platform/runtime.h"

namespace cd {

void FirstFightSetup::OnStart() {
    for (PerkSlotData* slot : {slotLeft1, slotLeft2, slotLeft3, slotRight1, slotRight2, slotRight3})
        if (slot) slot->Perk = nullptr;
    if (matchSetup) {
        matchSetup->mode = GameMode::story;
        matchSetup->levelData = bossLevelData;
    }
    if (bossFighterRef) bossFighterRef->value = bossLevelData ? bossLevelData->bossInst : nullptr;
    if (playerFighterRef) playerFighterRef->value = playerFighterInst;
    if (matchSetup) {
        matchSetup->leftCanFight = true;
        matchSetup->rightCanFight = true;
    }
    eng::Runtime::Current().LoadScene("StoryGame");
}

}  // namespace cd
