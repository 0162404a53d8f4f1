#pragma once
// The crate ship of the story scenes and its route. The ship flies or teleports from stop to
// stop; a teleport squeezes it to a sliver, moves it, and lets it spring back out of a ring
// of light. At a stop it may open its beam and drop intro crates, one per animation event.
#include <vector>

#include "platform/math.h"
#include "platform/scene.h"

namespace cd::content {

struct ShipStop {
    float at = 0;      // the scene time it arrives
    eng::Vec2 to;      // where it hovers
    float flight = 0;  // seconds it flies there; 0 teleports
    int crates = 0;    // dropped one after another once it has arrived
};

struct ShipRoute {
    eng::Vec2 start;
    std::vector<ShipStop> stops;  // in time order
    bool withWizard = false;      // the wizard stands on the dome from this time on
    float wizardFrom = 0;
    bool dimmed = false;  // the ship after the wizard's defeat: grey, no lights
};

// The ship as a template: its route is its animation.
eng::Template ShipTemplate(ShipRoute route);

// The decorative crate the ship drops: it breaks on a platform with a coin pop-up and pieces.
const eng::Template& IntroCrateTemplate();

}  // namespace cd::content
