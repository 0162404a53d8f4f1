/*
 * Keeps the registered supershots sorted by place and then name, each in its own entry beside the
 * template made from it. Adding one refills the pool's pointer list, while icons wait for the
 * first read through Pool or Named.
 */
#include "content/supershots/supershot_kinds.h"

#include <string>
#include <utility>

#include "content/art/art.h"
#include "content/place_order.h"
#include "supershots/supershot.h"

namespace cd::content {

void SupershotKinds::Add(const SupershotDefinition& definition) {
    auto entry = std::make_unique<Entry>(Entry{definition, {}});
    // The closure and the pool both keep raw pointers into the heap entry, so they stay good when
    // the vector shifts its elements.
    const Entry* self = entry.get();
    entry->kind.name = std::string(definition.name);
    entry->kind.build = [self](eng::Entity& e) {
        e.AddComponent<Supershot>().iconSprite = self->kind.iconSprite;
        self->definition.effect(e);
    };
    InsertInPlace(entries_, std::move(entry), [](const Entry& e) {
        return std::pair(e.definition.poolPlace, e.definition.name);
    });
    pool_.supershots.clear();
    for (const auto& e : entries_) pool_.supershots.push_back(&e->kind);
    iconsLookedUp_ = false;
}

void SupershotKinds::LookUpIcons() {
    if (iconsLookedUp_) return;
    iconsLookedUp_ = true;
    for (const auto& e : entries_) e->kind.iconSprite = Art::Sprite(e->definition.icon);
}

const SupershotStorage& SupershotKinds::Pool() {
    LookUpIcons();
    return pool_;
}

const SupershotTemplate* SupershotKinds::Named(std::string_view name) {
    LookUpIcons();
    for (const auto& e : entries_)
        if (e->definition.name == name) return &e->kind;
    return nullptr;
}

// Built on the first call, so registrations in other files can use it before main in whatever
// order they run.
SupershotKinds& Supershots() {
    static SupershotKinds kinds;
    return kinds;
}

}  // namespace cd::content
