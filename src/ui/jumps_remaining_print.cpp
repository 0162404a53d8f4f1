/*
 * Copies the jump count into the label every frame, and sets the animator's trigger when a jump
 * event names this side.
 */
#include "ui/jumps_remaining_print.h"

#include "core/fighter.h"
#include "platform/animation/animator.h"
#include "platform/graphics/ui/ui_label.h"
#include "ui/plain_number.h"

namespace cd {

void JumpsRemainingPrint::OnEnable() {
    Listen(Fighter::jumpUsedEvent(), [this](Side s) { onFighterJumpUsed(s); });
}

void JumpsRemainingPrint::OnFrame() {
    if (jumpRemainingText && jumpsRemainingRef)
        jumpRemainingText->text = WholeNumber(jumpsRemainingRef->value);
}

void JumpsRemainingPrint::onFighterJumpUsed(Side s) {
    // The event carries the side that jumped; the other side's jumps are ignored.
    if (s == side && anim) anim->SetTrigger(kUseTrigger);
}

}  // namespace cd
