/*
 * Raises each event on the running scene's UIFeedback service, after checking that a runtime
 * exists to provide it.
 */
#include "platform/graphics/ui/ui_feedback.h"

#include "platform/runtime.h"

namespace eng {

void UIFeedback::FocusMoved() {
    if (Runtime::Exists()) SceneService<UIFeedback>().focusMovedEvent.Raise();
}

void UIFeedback::ButtonPressed() {
    if (Runtime::Exists()) SceneService<UIFeedback>().buttonPressedEvent.Raise();
}

}  // namespace eng
