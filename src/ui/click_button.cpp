/*
 * Passes the button widget's click on to ON_CLICK, which raises the component's own event.
 */
#include "ui/click_button.h"

#include "platform/graphics/ui/ui_button.h"

namespace cd {

void ClickButton::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] { ON_CLICK(); });
}

}  // namespace cd
