#pragma once
// The match's shared data assets: the match description, each side's HUD values, scores and
// perk slots, and the coin values. They live for the process; every scene and screen that
// shows or changes one of them refers to the same asset here.
#include "core/match_setup.h"
#include "core/variables.h"
#include "perks/perk_slot_data.h"

namespace cd::content {

// One side's values: what its Player hands to each fighter it spawns, and its score.
struct SideValues {
    FloatVariable health01;
    FloatVariable healthAmount;
    FloatVariable jumpsRemaining;
    FloatVariable cratesDestroyedAmount;
    Vector3Variable position;
    IntVariable score;
    FighterVariable fighter;
    PerkSlotData slot1, slot2, slot3;
    PerkSlotData cacheSlot1, cacheSlot2, cacheSlot3;
};

SideValues& LeftSide();
SideValues& RightSide();
SideValues& Values(Side side);

// Authored defaults: a vs match of the first two fighters in the first arena, five kills to
// win. The menus overwrite them before each match.
MatchSetup& TheMatchSetup();

FloatVariable& CoinsAmount();
FloatVariable& CoinsMultiplier();
FloatVariable& MatchCoinsAmount();
Vector3Variable& CameraPosition();

}  // namespace cd::content
