/*
 * Holds each arena definition in its own heap entry, beside a template whose build function parses
 * the layout text and fills an entity from it. Add ties that function to its entry, and nothing is
 * parsed until a template is built. The lookups walk the entries and hand out pointers into them,
 * so entries may change places in the vector but must stay at their addresses.
 */
#include "content/arenas/arena_list.h"

#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/place_order.h"
#include "platform/log.h"
#include "platform/resources.h"

namespace cd::content {
namespace {

void Build(eng::Entity& root, const ArenaDefinition& definition) {
    const std::string* text = eng::Resources::Find(definition.layout);
    std::string error = "no such asset";
    std::optional<ArenaLayout> layout = text ? ReadArenaLayout(*text, error) : std::nullopt;
    if (!layout) {
        eng::Log::Warning("arena layout \"" + std::string(definition.layout) + "\": " + error);
        return;
    }
    BuildArena(root, *layout);
    // Furnishing comes last because it may look up entities that BuildArena has made, as the storm
    // keep does with its ledges.
    if (definition.furnish) definition.furnish(root);
}

}  // namespace

void ArenaList::Add(ArenaDefinition definition) {
    auto entry = std::make_unique<Entry>(Entry{definition, {std::string(definition.name), {}}});
    // Points at the copy inside the heap entry, which stays put when the vector moves its
    // pointers; a pointer to the parameter would dangle once Add returns.
    const ArenaDefinition* self = &entry->definition;
    entry->levelInst.build = [self](eng::Entity& root) { Build(root, *self); };
    // The name breaks ties: CanyonArena and Rooftops both have place 20, and registration order
    // across files must not decide between them.
    InsertInPlace(entries_, std::move(entry), [](const Entry& e) {
        return std::pair(e.definition.listPlace, e.definition.name);
    });
}

std::vector<VsLevelData> ArenaList::VsLevels() const {
    std::vector<VsLevelData> levels;
    for (const auto& e : entries_)
        if (e->definition.versus)
            levels.push_back({Art::Sprite(e->definition.icon), &e->levelInst});
    return levels;
}

const eng::Template* ArenaList::TemplateNamed(std::string_view name) const {
    for (const auto& e : entries_)
        if (e->definition.name == name) return &e->levelInst;
    return nullptr;
}

std::string_view ArenaList::NameOf(const eng::Template* arena) const {
    for (const auto& e : entries_)
        if (&e->levelInst == arena) return e->definition.name;
    return {};
}

ArenaList& Arenas() {
    // Built on the first call, so a registration in another file can run at any point of static
    // initialisation and still find the list.
    static ArenaList list;
    return list;
}

}  // namespace cd::content
