/*
 * Compares the runtime's single focus with this marker on demand, and passes changes on to the
 * frame and listeners.
 */
#include "platform/graphics/ui/ui_focusable.h"

#include "platform/graphics/ui/ui_focus.h"

namespace eng {

bool UIFocusable::IsFocused() const {
    return UIFocus::Current() == this;
}

Color UIFocusable::TintOf(const Entity& widget) {
    const auto* f = widget.GetComponent<UIFocusable>();
    return f && f->IsFocused() ? f->focusedTint : Color::White();
}

void UIFocusable::ShowFocus() {
    const bool focused = IsFocused();
    if (frame) frame->SetEnabled(focused);
    if (focused == shown_) return;
    // Stored before raising, so a handler that re-enters here does not repeat it.
    shown_ = focused;
    focusChangedEvent.Raise(focused);
}

}  // namespace eng
