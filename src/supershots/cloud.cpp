/*
 * Ends the supershot when the linked clouds report that they have stopped; Done is tied to that
 * event alone.
 */
#include "supershots/cloud.h"

#include "core/fighter.h"
#include "core/sfx.h"
#include "supershots/many_clouds.h"

namespace cd {

void Cloud::onUsedSupershot(Fighter* f) {
    fighter = f;
    Sfx::Play("clouds");
    if (manyClouds) cloudsSub_ = manyClouds->doneEvent.Subscribe([this] { Done(); });
}

void Cloud::OnDestroy() {
    SupershotEffect::OnDestroy();
    cloudsSub_.Reset();
}

}  // namespace cd
