/*
 * Clears the last result, then instantiates the arena at the origin, taken from the story level or
 * the vs choice by mode; a story match without level data gets none.
 */
#include "core/level_loader.h"

#include "core/match_setup.h"
#include "platform/scene.h"

namespace cd {

void LevelLoader::OnStart() {
    if (!matchSetupRef) return;
    matchSetupRef->ClearResult();
    const eng::Template* arena = nullptr;
    if (matchSetupRef->mode == GameMode::story && matchSetupRef->levelData)
        arena = matchSetupRef->levelData->levelInst;
    else if (matchSetupRef->mode == GameMode::vs)
        arena = matchSetupRef->vsLevelInst;
    // Coop has no arena of its own.
    if (arena) scene().Instantiate(*arena, {0, 0});
}

}  // namespace cd
