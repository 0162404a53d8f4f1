/*
 * Use ties the effect's end to the copy's removal, then announces the shot and starts the effect
 * through usedEvent.
 */
#include "supershots/supershot.h"

#include "core/fighter.h"
#include "supershots/supershot_doneable.h"

namespace cd {

void Supershot::Use(Fighter* f) {
    fighter = f;
    doneSub_.Reset();
    doneable = entity().GetComponent<ISupershotDoneable>();
    // Must come before usedEvent: an effect may call Done inside it, as FireCrates does for a null
    // fighter.
    if (doneable) doneSub_ = doneable->doneEvent.Subscribe([this] { onSupershotDone(); });
    firedEvent().Raise(entity().name);
    usedEvent.Raise(f);
}

void Supershot::onSupershotDone() {
    selfDestroy();
}

void Supershot::selfDestroy() {
    entity().Destroy();
}

void Supershot::OnDestroy() {
    doneSub_.Reset();
}

}  // namespace cd
