/*
 * Opens the window when the Player makes its offer and closes it on either linked outcome.
 */
#include "ui/save_me_screen.h"

#include "core/player.h"
#include "platform/graphics/ui/ui_focus.h"

namespace cd {

void SaveMeScreen::OnCreate() {
    AnimatedWindow::OnCreate();
    makeOff();
}

void SaveMeScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    Listen(Player::offerSaveMeEvent(), [this] {
        makeOn();
        // Raised after the content is shown, so listeners find the window already open.
        openedEvent.Raise();
    });
    if (savedEvent) Listen(*savedEvent, [this] { CloseWindow(); });
    if (notSavedEvent) Listen(*notSavedEvent, [this] { CloseWindow(); });
}

void SaveMeScreen::makeOn() {
    ShowContent();
}

}  // namespace cd
