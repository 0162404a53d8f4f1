/*
 * Forwards a button's click to action, which is read at click time and so may be assigned after
 * enabling.
 */
#include "ui/click_action.h"

#include "platform/graphics/ui/ui_button.h"

namespace cd {

void ClickAction::OnEnable() {
    if (auto* button = GetComponent<eng::UIButton>())
        Listen(button->clickEvent, [this] {
            if (action) action();
        });
}

}  // namespace cd
