#include "ui/main_menu_screen.h"

#include "core/match_setup.h"
#include "ui/animated_ui_screen.h"
#include "ui/menu_buttons.h"
#include "ui/mode_select_button.h"

namespace cd {

void MainMenuScreen::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("matchSetup", matchSetup);
    links.Need("modeButtons", modeButtons);
    links.Need("backButtons", backButtons);
}

void MainMenuScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    for (ModeSelectButton* mode : modeButtons)
        if (mode)
            Listen(mode->modeChosenEvent, [this](GameMode) {
                if (animationScreen) animationScreen->Close();
            });
    for (MainMenuButton* back : backButtons)
        if (back) Listen(back->clickEvent, [this] { ShowContent(); });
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
