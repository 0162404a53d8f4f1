#pragma once
// The match's shared state: the match description, each side's HUD values, score, perk and
// supershot slots, and the coin values. One object for the process; every scene and screen
// that shows or changes a value refers to the same one here, and a test puts it all back to
// the authored defaults with one Reset().
#include <array>

#include "content/supershots.h"
#include "core/match_setup.h"
#include "core/variables.h"
#include "perks/side_perk_slots.h"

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
    SidePerkSlots perks;
    SupershotSlots supershots;
};

struct MatchState {
    MatchSetup setup;
    std::array<SideValues, 2> sides;
    FloatVariable coinsAmount;
    FloatVariable coinsMultiplier;
    FloatVariable matchCoinsAmount;
    Vector3Variable cameraPosition;

    MatchState() { Reset(); }
    MatchState(const MatchState&) = delete;
    MatchState& operator=(const MatchState&) = delete;

    SideValues& operator[](Side side) { return sides[static_cast<int>(side)]; }
    // The authored defaults: a vs match of the first two fighters in the first arena, five
    // kills to win, nothing equipped or held. The menus overwrite them before each match.
    void Reset();
};

MatchState& TheMatch();

// Shorthands for the parts most code wants.
inline SideValues& Values(Side side) {
    return TheMatch()[side];
}
inline MatchSetup& TheMatchSetup() {
    return TheMatch().setup;
}
inline FloatVariable& CoinsAmount() {
    return TheMatch().coinsAmount;
}
inline FloatVariable& CoinsMultiplier() {
    return TheMatch().coinsMultiplier;
}
inline FloatVariable& MatchCoinsAmount() {
    return TheMatch().matchCoinsAmount;
}
inline Vector3Variable& CameraPosition() {
    return TheMatch().cameraPosition;
}
inline SupershotSlots& Slots(Side side) {
    return Values(side).supershots;
}

}  // namespace cd::content
