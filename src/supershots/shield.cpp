/*
 * Spawns the barrier, hands it its owner and reports done when its doneEvent fires.
 */
#include "supershots/shield.h"

#include "core/fighter.h"
#include "supershots/shield_itself.h"

namespace cd {

void Shield::OnDestroy() {
    SupershotEffect::OnDestroy();
    doneSub_.Reset();
}

void Shield::onUsedSupershot(Fighter* f) {
    fighter = f;
    if (!shieldInst) return;
    // With no fighter the barrier rises at the effect's own position, and Init then exempts nobody
    // from collisions.
    const eng::Vec2 at = f ? f->entity().Position() : entity().Position();
    barrier = scene().Instantiate(*shieldInst, at).GetComponent<ShieldItself>();
    if (ShieldItself* b = barrier.Get()) {
        b->Init(f);
        doneSub_ = b->doneEvent.Subscribe([this] { onShieldDone(); });
    }
}

void Shield::onShieldDone() {
    Done();
}

}  // namespace cd
