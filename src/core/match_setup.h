#pragma once
// The shared description of the match being set up and played, and its result. One asset for
// the whole run; never stored. The menus fill it in, the match scene reads it and writes the
// result back through the finishing operations.
#include <array>
#include <cstdint>
#include <string>

#include "core/level_data.h"
#include "core/side.h"
#include "core/variables.h"
#include "platform/event.h"

namespace cd {

class IPerkSlots;

struct MatchSetup {
    eng::Event<> matchFinishedEvent;
    FighterVariable* leftFighterRef = nullptr;
    FighterVariable* rightFighterRef = nullptr;
    GameMode mode = GameMode::story;
    std::int32_t killsToWin = 5;
    const BossLevelData* levelData = nullptr;
    const eng::Template* vsLevelInst = nullptr;
    bool rightCanFight = false;
    bool leftCanFight = false;
    bool isPlayerWon = false;
    bool hadPreviousGame = false;
    Side vsWinner = Side::left;
    // Each side's perk slots, by Side.
    std::array<IPerkSlots*, 2> perkSlots{};

    IPerkSlots* PerkSlotsOf(Side side) const { return perkSlots[static_cast<int>(side)]; }

    bool CanFight() const { return rightCanFight && leftCanFight; }
    // The match scene of the mode, so the same mode can be replayed.
    std::string SceneName() const;
    bool IsPlayerWon() const { return isPlayerWon; }
    Side VsWinner() const { return vsWinner; }

    // The loser of a vs match loses every equipped perk; the cache slots keep what was
    // equipped so the result screen can show it.
    void FinishVsMatch(Side whoWon);
    // Only the person's (left) side is cached and, on a loss, emptied.
    void FinishStoryMatch(bool isPlayerWon);
    // As a match starts: a match left from the pause must not keep an earlier win, which the
    // menu's rating prompt reads.
    void ClearResult() { isPlayerWon = false; }
};

}  // namespace cd
