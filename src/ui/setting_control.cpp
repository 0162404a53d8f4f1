/*
 * Routes the click of the button on the same entity to ON_CLICK.
 */
#include "ui/setting_control.h"

#include "platform/graphics/ui/ui_button.h"

namespace cd {

void SettingControl::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

}  // namespace cd
