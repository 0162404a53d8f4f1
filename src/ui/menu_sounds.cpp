/*
 * Plays one sound group when the focus moves and another when a button is pressed, on the scene's
 * UIFeedback events.
 */
#include "ui/menu_sounds.h"

#include "core/sfx.h"
#include "platform/graphics/ui/ui_feedback.h"
#include "platform/runtime.h"

namespace cd {

void MenuSounds::OnEnable() {
    auto& feedback = eng::SceneService<eng::UIFeedback>();
    Listen(feedback.focusMovedEvent, [] { Sfx::Play(kMoveGroup); });
    Listen(feedback.buttonPressedEvent, [] { Sfx::Play(kPressGroup); });
}

}  // namespace cd
