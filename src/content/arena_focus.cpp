#include "content/arena_focus.h"

#include "core/fighter.h"
#include "core/health.h"

namespace cd::content {

void ArenaFocus::OnLateFrame() {
    if (!focusRef) return;
    eng::Vec2 sum;
    int n = 0;
    for (Fighter* f : scene().FindAll<Fighter>()) {
        // A dying fighter flies off; following it would drag the view away from the winner.
        if (f->health && !f->health->IsAlive()) continue;
        sum += f->entity().Position();
        ++n;
    }
    eng::Vec2 at = home;
    if (n > 0) {
        eng::Vec2 mid = sum / static_cast<float>(n);
        at = home + eng::Vec2{(mid.x - home.x) * pull.x, (mid.y - home.y) * pull.y};
    }
    focusRef->value = {at, focusRef->value.z};
}

}  // namespace cd::content
