/*
 * Keeps an on/off value and derives the look from it, the lock and the focus. ApplyLook runs again
 * each late frame, so a change to any of these shows without a call.
 */
#include "platform/graphics/ui/ui_toggle.h"

#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_focusable.h"

namespace eng {

void UIToggle::SetIsOn(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ApplyLook();
    // Raised last, so listeners find the value and look updated.
    if (notify) changedEvent.Raise(on);
}

bool UIToggle::IsInteractable() const {
    return interactable && UIGroup::AllowsInteraction(entity());
}

void UIToggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void UIToggle::ApplyLook() {
    if (graphic) graphic->SetEnabled(isOn_);
    if (auto* own = GetComponent<UIGraphic>(); own && own != graphic)
        own->tint = IsInteractable() ? UIFocusable::TintOf(entity()) : disabledTint;
}

}  // namespace eng
