/*
 * Throws the crates one by one from a routine, so the burst spreads over many frames and Done
 * follows it.
 */
#include "supershots/fire_crates.h"

#include "core/arena_view.h"
#include "core/fighter.h"
#include "core/sfx.h"
#include "platform/random.h"
#include "supershots/single_fire_crate.h"

namespace cd {

void FireCrates::onUsedSupershot(Fighter* f) {
    fighter = f;
    if (!f) {
        Done();  // nobody to throw for
        return;
    }
    StartRoutine(Throw(f->entity().Position()));
}

eng::Routine FireCrates::Throw(eng::Vec2 from) {
    const IArenaView* view = IArenaView::Current();
    const float top = view ? view->Position().y + view->Height() : 0;
    const eng::Vec2 start{from.x, top};
    // With from.x = -6 and top = 5, dir is (12, -5), 13 long, and the target lies ten units past
    // (6, 0), near (15.2, -3.8).
    const eng::Vec2 aim{-from.x, 0};
    const eng::Vec2 dir = aim - start;
    const eng::Vec2 target = aim + dir.Normalized() * kOvershoot;
    for (int i = 0; i < cratesAmount; ++i) {
        const eng::Vec2 r = eng::Random::InsideUnitCircle();
        eng::Entity& crate = scene().Instantiate(*crateInst, start + r * kScatter);
        if (auto* c = crate.GetComponent<SingleFireCrate>()) c->Shoot(dir, target);
        Sfx::Play("fire crate");
        // The last crate is waited on too: three crates put Done about 1.02 s after the first
        // throw.
        co_await eng::WaitSeconds(crateDelay);
    }
    Done();
}

}  // namespace cd
