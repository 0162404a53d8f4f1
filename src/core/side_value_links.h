#pragma once
// A spawner (a person's Player, the story's BossFather) hands its fighter the side's shared
// values that the HUD reads; both need the same wires, declared here once.
#include "platform/links.h"

namespace cd {

template <class Spawner>
void NeedSideValueLinks(eng::Links& links, const Spawner& spawner) {
    links.Need("spawnVfx", spawner.spawnVfx);
    links.Need("health01", spawner.health01);
    links.Need("healthAmount", spawner.healthAmount);
    links.Need("jumpsRemainingRef", spawner.jumpsRemainingRef);
    links.Need("cratesDestroyedAmountRef", spawner.cratesDestroyedAmountRef);
    links.Need("positionRef", spawner.positionRef);
}

}  // namespace cd
