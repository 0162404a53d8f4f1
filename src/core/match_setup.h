#pragma once
// The shared description of the match being set up and played, and its result. One asset for
// the whole run; never stored. The finishing operations come with the match flow.
#include <cstdint>

#include "core/level_data.h"
#include "core/side.h"
#include "core/variables.h"
#include "platform/event.h"

namespace cd {

struct PerkSlotData;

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
    PerkSlotData* slotDataLeft1 = nullptr;
    PerkSlotData* slotDataLeft2 = nullptr;
    PerkSlotData* slotDataLeft3 = nullptr;
    PerkSlotData* slotDataRight1 = nullptr;
    PerkSlotData* slotDataRight2 = nullptr;
    PerkSlotData* slotDataRight3 = nullptr;
    PerkSlotData* cacheSlotDataLeft1 = nullptr;
    PerkSlotData* cacheSlotDataLeft2 = nullptr;
    PerkSlotData* cacheSlotDataLeft3 = nullptr;
    PerkSlotData* cacheSlotDataRight1 = nullptr;
    PerkSlotData* cacheSlotDataRight2 = nullptr;
    PerkSlotData* cacheSlotDataRight3 = nullptr;
};

}  // namespace cd
