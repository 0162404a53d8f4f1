/*
 * Forwards the clicks of its UIButton component to the switch's own ON_CLICK.
 */
#include "ui/on_off_switch.h"

#include "platform/graphics/ui/ui_button.h"

namespace cd {

void OnOffSwitch::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

}  // namespace cd
