/*
 * Hides the window on creation; opening it shows the content, then focuses the button.
 */
#include "ui/not_enough_coins_window.h"

#include "platform/graphics/ui/ui_focus.h"

namespace cd {

void NotEnoughtCoinsWindow::OnCreate() {
    AnimatedWindow::OnCreate();
    TurnOff();
}

void NotEnoughtCoinsWindow::TurnOn() {
    ShowContent();
    if (okButton) eng::UIFocus::Set(okButton);
}

}  // namespace cd
