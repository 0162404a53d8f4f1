#pragma once
// The roster as the menus show it: one card per fighter, in roster order.
#include "ui/fighter_card.h"

namespace cd::content {

// Built on first use; a fighter whose portrait cannot be found logs an error once and shows
// as a plain tile.
const FighterCards& RosterCards();

}  // namespace cd::content
