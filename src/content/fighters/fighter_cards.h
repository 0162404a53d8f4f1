#pragma once
// The roster as the menus show it: one card per fighter, in roster order.
#include "ui/fighter_card.h"

namespace cd::content {

class FighterRoster;

// One card per fighter of a roster; a fighter whose portrait cannot be found logs an error and
// shows as a plain tile.
FighterCards CardsOf(const FighterRoster& roster);
// The game roster's cards, built on first use.
const FighterCards& RosterCards();

}  // namespace cd::content
