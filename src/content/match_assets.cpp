#include "content/match_assets.h"

#include "content/match_core_templates.h"
#include "content/match_templates.h"

namespace cd::content {

void MatchState::Reset() {
    // The match-finished event keeps its listeners: they belong to the live scene.
    MatchSetup& s = setup;
    s.mode = GameMode::vs;
    s.killsToWin = 5;
    s.levelData = nullptr;
    s.vsLevelInst = &VsFirstArena();
    s.rightCanFight = s.leftCanFight = true;
    s.isPlayerWon = false;
    s.hadPreviousGame = false;
    s.vsWinner = Side::left;
    for (Side side : {Side::left, Side::right}) {
        SideValues& v = (*this)[side];
        v.health01 = {};
        v.healthAmount = {};
        v.jumpsRemaining = {};
        v.cratesDestroyedAmount = {};
        v.position = {};
        v.score = {};
        v.perks = {};
        v.supershots = {};
        s.perkSlots[static_cast<int>(side)] = &v.perks;
    }
    (*this)[Side::left].fighter.value = &CrateKidFighter();
    (*this)[Side::right].fighter.value = &BrickFighter();
    s.leftFighterRef = &(*this)[Side::left].fighter;
    s.rightFighterRef = &(*this)[Side::right].fighter;
    coinsAmount = {};
    coinsMultiplier = {1};
    matchCoinsAmount = {};
    cameraPosition = {};
}

MatchState& TheMatch() {
    static MatchState state;
    return state;
}

}  // namespace cd::content
