/*
 * Rebuilds the list from empty on each call, so one DrawList can serve frame after frame without
 * stale commands.
 */
#include "platform/graphics/collect.h"

#include "platform/component.h"
#include "platform/scene.h"

namespace eng {

void CollectDrawables(const Scene& scene, DrawList& list) {
    list.Clear();
    for (Component* c : scene.components()) {
        if (c->IsDestroying() || !c->IsActiveAndEnabled()) continue;
        if (auto* d = dynamic_cast<const Drawable*>(c)) d->Collect(list);
    }
    list.Sort();
}

}  // namespace eng
