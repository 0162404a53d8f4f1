/*
 * Runs the derived effect when the Supershot beside it is used; an OnDestroy override must call
 * this one to drop that subscription.
 */
#include "supershots/supershot_effect.h"

#include "supershots/supershot.h"

namespace cd {

void SupershotEffect::OnCreate() {
    supershot = GetComponent<Supershot>();
    if (supershot)
        usedSub_ = supershot->usedEvent.Subscribe([this](Fighter* f) { onUsedSupershot(f); });
}

void SupershotEffect::OnDestroy() {
    usedSub_.Reset();
}

}  // namespace cd
