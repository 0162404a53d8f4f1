/*
 * Prepares the story fight against the boss and loads its scene. The match settings and both
 * fighter references are filled in first, and the scene load comes last so that it starts with
 * them in place.
 */
#include "core/first_fight_setup.h"

#include "core/level_data.h"
#include "core/match_setup.h"
#include "core/perk_slots.h"
#include "core/scene_names.h"
#include "platform/runtime.h"

namespace cd {

void FirstFightSetup::OnStart() {
    for (IPerkSlots* slots : perkSlots)
        if (slots) slots->ExpireOnLoss();
    if (matchSetup) {
        matchSetup->mode = GameMode::story;
        matchSetup->levelData = bossLevelData;
    }
    // Without level data the reference is cleared, so no earlier boss stays in it.
    if (bossFighterRef) bossFighterRef->value = bossLevelData ? bossLevelData->bossInst : nullptr;
    if (playerFighterRef) playerFighterRef->value = playerFighterInst;
    if (matchSetup) {
        matchSetup->leftCanFight = true;
        matchSetup->rightCanFight = true;
    }
    eng::Runtime::Current().LoadScene(scenes::kStoryGame);
}

}  // namespace cd
