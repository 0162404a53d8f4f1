#pragma once
// The perk shop of the set-up screens: the upgrade window with every perk, the side's three
// slots and the free-coins advert; the not-enough-coins window; and each side's button that
// opens the shop.
#include "core/side.h"
#include "platform/scene.h"

namespace cd {
class UpgradeButton;
}

namespace cd::content {

const eng::Template& PerkShopTemplate();
const eng::Template& NotEnoughCoinsTemplate();

// A side's "Upgrades" button, placed by its set-up screen.
UpgradeButton& UpgradeOpenButton(eng::Entity& parent, Side side, eng::Vec2 at);

}  // namespace cd::content
