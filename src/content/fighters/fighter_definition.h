#pragma once
// One playable fighter as a designer tunes it. A fighter's own file holds one definition and
// registers it (see roster.h); the roster builds its template from it.
#include <string_view>

#include "content/fighter_look.h"
#include "core/fighter_stats.h"
#include "platform/math.h"

namespace cd {
class Fighter;
}

namespace cd::content {

// Puts a weapon other than the basic Shooter on the fighter, firing from `muzzle`.
using WeaponBuilder = void (*)(eng::Entity& root, eng::Entity& muzzle);
// Adds the fighter component itself, for a kind whose fighter has rules of its own.
using FighterAdder = Fighter& (*)(eng::Entity& root);
// Adds a fighter's own ability beside its Fighter.
using AbilityBuilder = void (*)(eng::Entity& root);

struct FighterDefinition {
    int rosterPlace = 0;             // the character pick lists fighters by this, lowest first
    FighterStats stats;              // stats.name names the template and forms the stored keys
    eng::Vec2 bodySize{1, 1};        // the collider, in world units
    FighterLook look;                // the picture drawn in the arena and its height
    std::string_view portrait;       // an art name: the picture menus and the result screen show
    WeaponBuilder weapon = nullptr;  // none: the basic Shooter
    FighterAdder fighter = nullptr;  // none: the base Fighter
    AbilityBuilder ability = nullptr;
};

// Builds the fighter entity the definition describes: body, weapon, health, look. The
// spawner gives it its input source.
void BuildFighter(eng::Entity& root, const FighterDefinition& definition);

}  // namespace cd::content
