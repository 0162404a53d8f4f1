#pragma once
// A side's equipped perks on the result screen, struck out with a cross when the side lost
// them, and the double-coins advert beside the coins won.
#include "core/side.h"
#include "platform/entity.h"
#include "platform/event.h"

namespace cd::content {

void AddLostPerks(eng::Entity& parent, Side side, eng::Vec2 at, eng::Event<>& resultOpenedEvent);
void AddDoubleCoins(eng::Entity& parent, eng::Vec2 at);

}  // namespace cd::content
