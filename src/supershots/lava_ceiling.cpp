/*
 * Spawns the lava and turns its doneEvent into this effect's own Done.
 */
#include "supershots/lava_ceiling.h"

#include "core/fighter.h"
#include "supershots/lava.h"

namespace cd {

void LavaCeiling::OnDestroy() {
    SupershotEffect::OnDestroy();
    doneSub_.Reset();
}

void LavaCeiling::onUsedSupershot(Fighter* f) {
    fighter = f;
    lava = scene().Instantiate(*lavaInst, kSpawnPoint).GetComponent<Lava>();
    if (Lava* l = lava.Get()) {
        // Subscribed before Init, so the listener is in place when the lava's routine starts.
        doneSub_ = l->doneEvent.Subscribe([this] { onLavaDone(); });
        l->Init(kLowerEdge);
    }
}

void LavaCeiling::onLavaDone() {
    doneSub_.Reset();
    Done();
}

}  // namespace cd
