#pragma once
// What a Player hands the fighter it spawns (core/player.cpp), for fixtures that spawn fighters
// themselves: the match, and the side's HUD values. Init wires them, then starts the fighter
// on its side, in the Player's order.
#include <array>

#include "core/fighter.h"
#include "core/match_setup.h"
#include "core/side.h"
#include "core/variables.h"

namespace cd::testing {

struct FighterWiring {
    struct Hud {
        FloatVariable health01, healthAmount, jumpsRemaining, cratesDestroyed;
        Vector3Variable position;
    };

    MatchSetup matchSetup;
    std::array<Hud, 2> hud;

    void Init(Fighter& f, Side side) {
        Hud& mine = hud[static_cast<int>(side)];
        f.matchSetup = &matchSetup;
        f.Init(side);
        f.SetHealthVariableRefs(&mine.health01, &mine.healthAmount);
        f.SetJumpsRemainingRef(&mine.jumpsRemaining);
        f.SetCratesDestroyedAmountRef(&mine.cratesDestroyed);
        f.SetPositionRef(&mine.position);
    }
};

}  // namespace cd::testing
