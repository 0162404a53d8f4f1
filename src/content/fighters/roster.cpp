/*
 * Keeps the fighters sorted as they register and answers lookups by name or by template address.
 * Each definition lives in one heap entry with its template, and the lookups are linear walks that
 * hand out pointers into those entries.
 */
#include "content/fighters/roster.h"

#include <utility>

#include "content/art/art.h"
#include "content/place_order.h"

namespace cd::content {

void FighterRoster::Add(FighterDefinition definition) {
    auto entry = std::make_unique<Entry>(Entry{std::move(definition), {}});
    // The build function keeps this pointer, which stays good when the vector shifts or grows
    // because the entry itself never moves.
    const Entry* self = entry.get();
    entry->fighterInst = {self->definition.stats.name,
                          [self](eng::Entity& root) { BuildFighter(root, self->definition); }};
    // The name breaks ties between equal places, so registration order does not decide them.
    InsertInPlace(entries_, std::move(entry), [](const Entry& e) {
        return std::pair(e.definition.rosterPlace, std::string_view(e.definition.stats.name));
    });
    // Rebuilt in full because a new entry can land in the middle: place 40 added after 30 and 60
    // goes between them.
    storage_.fighters.clear();
    for (const auto& e : entries_) storage_.fighters.push_back(&e->fighterInst);
}

const FighterRoster::Entry* FighterRoster::EntryNamed(std::string_view name) const {
    for (const auto& e : entries_)
        if (e->definition.stats.name == name) return e.get();
    return nullptr;
}

const FighterDefinition* FighterRoster::Find(std::string_view name) const {
    const Entry* e = EntryNamed(name);
    return e ? &e->definition : nullptr;
}

const eng::Template* FighterRoster::TemplateNamed(std::string_view name) const {
    const Entry* e = EntryNamed(name);
    return e ? &e->fighterInst : nullptr;
}

const FighterDefinition* FighterRoster::DefinitionOf(const eng::Template* fighter) const {
    for (const auto& e : entries_)
        if (&e->fighterInst == fighter) return &e->definition;
    return nullptr;
}

const eng::Sprite* FighterRoster::PortraitOf(const eng::Template* fighter) const {
    const FighterDefinition* definition = DefinitionOf(fighter);
    return definition ? Art::Sprite(definition->portrait) : nullptr;
}

FighterRoster& Roster() {
    // Created on first use, so a registration in another file can run before this file's own
    // globals are set up.
    static FighterRoster roster;
    return roster;
}

const eng::Sprite* PortraitOf(const eng::Template* fighter) {
    return Roster().PortraitOf(fighter);
}

}  // namespace cd::content
