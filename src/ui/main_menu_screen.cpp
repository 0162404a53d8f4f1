#include "ui/main_menu_screen.h"

#include "core/match_setup.h"
#include "ui/animated_ui_screen.h"
#include "ui/menu_buttons.h"
#include "ui/mode_select_button.h"

namespace cd {

void MainMenuScreen::OnCreate() {
    if (!animationScreen) animationScreen = GetComponent<AnimatedUIScreen>();
}

void MainMenuScreen::OnEnable() {
    if (animationScreen) Listen(animationScreen->closedEvent, [this] { makeOff(); });
    Listen(ModeSelectButton::modeChosenEvent, [this](GameMode) {
        if (animationScreen) animationScreen->Close();
    });
    Listen(MainMenuButton::clickEvent, [this] { makeOn(); });
}

void MainMenuScreen::OnStart() {
    if (!matchSetup || !matchSetup->hadPreviousGame) {
        makeOn();
        return;
    }
    forceModeChosenEvent.Raise(matchSetup->mode);
    makeOff();
}

void MainMenuScreen::makeOn() {
    if (contentTr) contentTr->SetActive(true);
    if (animationScreen) animationScreen->Open();
}

void MainMenuScreen::makeOff() {
    if (contentTr) contentTr->SetActive(false);
}

}  // namespace cd
