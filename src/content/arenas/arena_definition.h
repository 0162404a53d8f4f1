#pragma once
// One versus arena as a designer sets it up. An arena's own file holds one definition and
// registers it (see arena_list.h); the list builds its template from the layout asset.
#include <string_view>

#include "content/arenas/arena_layout.h"
#include "platform/entity.h"

namespace cd::content {

// Adds what a layout cannot say (a boss's stage set, its bushes) to the arena it built.
using ArenaFurnisher = void (*)(eng::Entity& root);

struct ArenaDefinition {
    int listPlace = 0;        // the arena selector offers arenas by this, lowest first
    std::string_view name;    // the template's name
    std::string_view layout;  // the asset with its platforms, spawns and backdrop
    std::string_view icon;    // an art name: the picture the arena selector shows
    bool versus = true;       // false: only a story level fights here
    ArenaFurnisher furnish = nullptr;
};

// Builds the arena a layout describes: the backdrop, the platforms, and its Level with the
// two spawn points ("LeftSpawn", "RightSpawn").
void BuildArena(eng::Entity& root, const ArenaLayout& layout);

}  // namespace cd::content
