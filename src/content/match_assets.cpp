/*
 * Builds the process's one match state on first use and puts it back to its starting values on
 * demand. The constructor and the process-state hook both go through Reset, so a new state and a
 * reset one start from the same values. Reset reads the arena list and the roster, so neither may
 * call back into TheMatch while it is being built.
 */
#include "content/match_assets.h"

#include "content/arenas/arena_list.h"
#include "content/fighters/roster.h"
#include "platform/log.h"
#include "platform/process_state.h"

namespace cd::content {

void MatchState::Reset() {
    // The match-finished event keeps its listeners: they belong to the live scene.
    MatchSetup& s = setup;
    s.mode = GameMode::vs;
    s.killsToWin = 5;
    s.levelData = nullptr;
    const std::vector<VsLevelData> arenas = Arenas().VsLevels();
    if (arenas.empty())
        eng::Log::Error("no versus arena is registered; a versus match is played without one");
    s.vsLevelInst = arenas.empty() ? nullptr : arenas.front().levelInst;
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
    (*this)[Side::left].fighter.value = Roster().Storage().fighters.at(0);
    (*this)[Side::right].fighter.value = Roster().Storage().fighters.at(1);
    // These pointers and the perk slots aim inside this same object, which is why MatchState can't
    // be copied.
    s.leftFighterRef = &(*this)[Side::left].fighter;
    s.rightFighterRef = &(*this)[Side::right].fighter;
    coinsAmount = {};
    coinsMultiplier = {1};
    matchCoinsAmount = {};
    cameraPosition = {};
}

MatchState& TheMatch() {
    static MatchState state;
    // A static's initialiser runs once, so repeated calls don't add the hook again.
    static const bool kept = [] {
        eng::ProcessState::Keep("match assets", [] { state.Reset(); });
        return true;
    }();
    (void)kept;
    return state;
}

}  // namespace cd::content
