#pragma once
// The arenas: every registered arena with the template built from its layout, in list
// place order whatever order the definitions registered in.
//
//   // content/arenas/first_arena.cpp
//   const ArenaRegistration kFirstArena{{.listPlace = 10, .name = "FirstArena", ...}};
#include <memory>
#include <string_view>
#include <vector>

#include "content/arenas/arena_definition.h"
#include "core/level_data.h"
#include "platform/scene.h"

namespace cd::content {

class ArenaList {
  public:
    void Add(ArenaDefinition definition);

    // What the arena selector offers, in list order: the arenas open to versus.
    std::vector<VsLevelData> VsLevels() const;
    const eng::Template* TemplateNamed(std::string_view name) const;
    // Empty for a template that is not in the list.
    std::string_view NameOf(const eng::Template* arena) const;

  private:
    struct Entry {
        ArenaDefinition definition;
        eng::Template levelInst;
    };
    std::vector<std::unique_ptr<Entry>> entries_;  // in list order
};

// The game's arenas, filled by the definitions' registrations before main runs.
ArenaList& Arenas();

// Held at namespace scope in an arena's file: puts its definition in the game's list.
struct ArenaRegistration {
    explicit ArenaRegistration(ArenaDefinition definition) { Arenas().Add(definition); }
};

}  // namespace cd::content
