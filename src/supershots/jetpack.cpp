/*
 * One timer ends the effect; Done hides the non-virtual base version, so a call through the base
 * type skips the log.
 */
#include "supershots/jetpack.h"

#include "core/fighter.h"
#include "core/sfx.h"
#include "platform/log.h"

namespace cd {

void Jetpack::onUsedSupershot(Fighter* f) {
    fighter = f;
    Sfx::Play("jetpack");
    Invoke([this] { Done(); }, kSeconds);
}

void Jetpack::Done() {
    eng::Log::Info("supershot jetpack is done");
    ISupershotDoneable::Done();
}

}  // namespace cd
