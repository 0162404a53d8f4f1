/*
 * Forwards the click of the button on the same entity to the static replay event, so listeners
 * need no pointer to this component.
 */
#include "ui/replay_button.h"

#include "platform/graphics/ui/ui_button.h"
#include "platform/input/devices.h"

namespace cd {

void ReplayButton::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>()) Listen(button->clickEvent, [this] { ON_CLICK(); });
}

void ReplayButton::OnFrame() {
    if (eng::Keyboard::WasPressed(eng::Key::Enter) || eng::Keyboard::WasPressed(eng::Key::Space))
        ON_CLICK();
}

}  // namespace cd
