#include "ui/main_menu_screen.h"

#include "core/match_setup.h"
#include "ui/animated_ui_screen.h"
#include "ui/menu_buttons.h"
#include "ui/mode_select_button.h"

namespace cd {

void MainMenuScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    Listen(ModeSelectButton::modeChosenEvent, [this](GameMode) {
        if (animationScreen) animationScreen->Close();
    });
    Listen(MainMenuButton::clickEvent, [this] { ShowContent(); });
}

void MainMenuScreen::OnStart() {
    if (!matchSetup || !matchSetup->hadPreviousGame) {
        ShowContent();
        return;
    }
    forceModeChosenEvent.Raise(matchSetup->mode);
    HideContent();
}

}  // namespace cd
