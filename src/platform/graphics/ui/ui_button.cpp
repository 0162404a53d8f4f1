/*
 * Keeps the list of fingers holding the button and derives its state from that list and the
 * interactable checks. Pointer calls change the list, refresh the look and then raise events, so
 * listeners find both up to date. ApplyLook records what it showed, and OnLateFrame compares
 * against that record to catch changes made elsewhere.
 */
#include "platform/graphics/ui/ui_button.h"

#include <algorithm>

#include "platform/graphics/ui/canvas.h"
#include "platform/graphics/ui/ui_feedback.h"
#include "platform/graphics/ui/ui_focus.h"
#include "platform/graphics/ui/ui_focusable.h"

namespace eng {

bool UIButton::IsInteractable() const {
    return interactable && UIGroup::AllowsInteraction(entity());
}

UIButton::State UIButton::CurrentState() const {
    // Disabled wins over a held finger, so locking a pressed button shows it disabled at once.
    if (!IsInteractable()) return State::Disabled;
    return IsPressed() ? State::Pressed : State::Normal;
}

void UIButton::Click() {
    if (IsActiveAndEnabled() && IsInteractable()) clickEvent.Raise();
}

void UIButton::OnCreate() {
    if (!targetGraphic) targetGraphic = GetComponent<UIImage>();
}

void UIButton::OnPointerDown(const PointerEventData& data) {
    if (!IsInteractable()) return;
    // A repeated down from the same finger is dropped; a second entry would outlast its single
    // release and leave the button pressed.
    if (std::find(fingers_.begin(), fingers_.end(), data.finger) != fingers_.end()) return;
    fingers_.push_back(data.finger);
    ApplyLook();
    if (fingers_.size() == 1) {
        pressedEvent.Raise();
        UIFeedback::ButtonPressed();
    }
}

void UIButton::OnPointerUp(const PointerEventData& data) {
    auto it = std::find(fingers_.begin(), fingers_.end(), data.finger);
    // A finger whose press was ignored is not in the list. Interactability is not checked here, so
    // a button locked while held still lets go.
    if (it == fingers_.end()) return;
    fingers_.erase(it);
    ApplyLook();
    if (fingers_.empty()) releasedEvent.Raise();
}

void UIButton::OnPointerClick(const PointerEventData&) {
    // Only a press that this button took counts (not one made while it was disabled).
    if (IsInteractable()) clickEvent.Raise();
}

void UIButton::OnDisable() {
    // Fingers on a button that goes away never lift on it: release now so nothing sticks.
    bool wasPressed = IsPressed();
    // Cleared before ApplyLook, which would otherwise still see a pressed button.
    fingers_.clear();
    ApplyLook();
    if (wasPressed) releasedEvent.Raise();
}

bool UIButton::Focused() const {
    // Only the focused widget's entity can have a focused focusable: most buttons are done
    // without searching their components.
    const UIFocusable* f = UIFocus::Current();
    return f && &f->entity() == &entity() && f == GetComponent<UIFocusable>();
}

void UIButton::OnLateFrame() {
    if (!targetGraphic) return;
    // Until the first ApplyLook the recorded state is only a default, so shown_ keeps it from
    // counting as a match.
    if (shown_ && CurrentState() == shownState_ && Focused() == shownFocused_) return;
    ApplyLook();
}

void UIButton::ApplyLook() {
    if (!targetGraphic) return;
    shownState_ = CurrentState();
    shownFocused_ = Focused();
    shown_ = true;
    const Color focus = UIFocusable::TintOf(entity());
    switch (shownState_) {
        case State::Normal:
            targetGraphic->tint = normalColor * focus;
            // Clears the picture left by a pressed or disabled state.
            targetGraphic->overrideSprite = nullptr;
            break;
        case State::Pressed:
            targetGraphic->tint = pressedColor * focus;
            targetGraphic->overrideSprite = pressedSprite;
            break;
        case State::Disabled:
            // The focus tint is left out here, so a disabled button looks the same with or without
            // focus.
            targetGraphic->tint = disabledColor;
            targetGraphic->overrideSprite = disabledSprite;
            break;
    }
}

}  // namespace eng
