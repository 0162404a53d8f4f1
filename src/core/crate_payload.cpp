/*
 * Subscribes to the Crate on the same entity and passes its destruction on to the derived payload.
 */
#include "core/crate_payload.h"

#include "core/crate.h"

namespace cd {

void CratePayload::OnCreate() {
    crate = GetComponent<Crate>();
    if (crate)
        destroyedSub_ =
            crate->destroyedEvent.Subscribe([this](eng::Entity* damager) { onDestoyed(damager); });
}

}  // namespace cd
