/*
 * Pointer events drive the shared base, which squeezes the button and raises its side; the use
 * button also refreshes its pictures from the slot each frame.
 */
#include "supershots/supershot_buttons.h"

#include "platform/graphics/ui/ui_image.h"
#include "platform/links.h"
#include "supershots/supershot_variable.h"

namespace cd {

void SupershotButtonBase::ON_CLICK() {
    clickEvent.Raise(side);
    if (command) command->Raise(side);
}

void SupershotButtonBase::DeclareLinks(eng::Links& links) const {
    links.Need("command", command);
}

void SupershotButtonBase::OnPointerDown(const eng::PointerEventData&) {
    // Scaled from the stored idle size, not the current one, so repeated presses do not shrink it
    // further.
    entity().localScale = idleScale_ * pressedScale;
    ON_CLICK();
}

void SupershotButtonBase::OnPointerUp(const eng::PointerEventData&) {
    entity().localScale = idleScale_;
}

void SupershotUseButton::OnFrame() {
    const bool empty = !current || current->Empty();
    if (bkgImg) bkgImg->sprite = empty ? bkgEmpty : bkgOccupied;
    if (iconImg) iconImg->sprite = empty ? iconEmpty : current->Icon();
}

}  // namespace cd
