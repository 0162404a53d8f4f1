#pragma once
// The roster: every registered fighter with the template built from its definition, in
// roster place order whatever order the definitions registered in.
//
//   // content/fighters/crate_kid.cpp
//   const FighterRegistration kCrateKid{{.rosterPlace = 10, .stats = {.name = "CrateKid", ...}}};
#include <memory>
#include <string_view>
#include <vector>

#include "content/fighters/fighter_definition.h"
#include "core/level_data.h"
#include "platform/graphics/image.h"
#include "platform/scene.h"

namespace cd::content {

class FighterRoster {
  public:
    void Add(FighterDefinition definition);

    // The fighter templates in roster order: what the character pick offers.
    const FighterStorage& Storage() const { return storage_; }
    // By the stats asset's name; nullptr when no fighter has it.
    const FighterDefinition* Find(std::string_view name) const;
    const eng::Template* TemplateNamed(std::string_view name) const;
    // The definition a template was built from; nullptr for one that is not in the roster.
    const FighterDefinition* DefinitionOf(const eng::Template* fighter) const;
    // The portrait of a fighter template; nullptr for one that is not in the roster.
    const eng::Sprite* PortraitOf(const eng::Template* fighter) const;

  private:
    struct Entry {
        FighterDefinition definition;
        eng::Template fighterInst;
    };
    const Entry* EntryNamed(std::string_view name) const;

    std::vector<std::unique_ptr<Entry>> entries_;  // in roster order
    FighterStorage storage_;
};

// The game's roster, filled by the definitions' registrations before main runs.
FighterRoster& Roster();

// The game's roster's portraits, for screens that take a plain function.
const eng::Sprite* PortraitOf(const eng::Template* fighter);

// Held at namespace scope in a fighter's file: puts its definition in the game's roster.
struct FighterRegistration {
    explicit FighterRegistration(FighterDefinition definition) {
        Roster().Add(std::move(definition));
    }
};

}  // namespace cd::content
