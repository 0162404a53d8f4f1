#include "ui/mode_setup_menu_screen.h"

#include "core/match_setup.h"
#include "platform/links.h"
#include "ui/animated_ui_screen.h"
#include "ui/main_menu_screen.h"
#include "ui/menu_buttons.h"
#include "ui/mode_select_button.h"

namespace cd {

void ModeSetupMenuScreen::OnCreate() {
    AnimatedWindow::OnCreate();
    HideContent();
    // The pickers on the screen say again who can fight.
    if (matchSetup) matchSetup->leftCanFight = matchSetup->rightCanFight = false;
}

void ModeSetupMenuScreen::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("matchSetup", matchSetup);
    links.Need("wizzardBoss", wizzardBoss);
    links.Need("modeButton", modeButton);
    links.Need("mainMenuScreen", mainMenuScreen);
    links.Need("backButton", backButton);
}

void ModeSetupMenuScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    if (modeButton) Listen(modeButton->modeChosenEvent, [this](GameMode m) { onModeChosen(m); });
    if (mainMenuScreen)
        Listen(mainMenuScreen->forceModeChosenEvent, [this](GameMode m) { onModeChosen(m); });
    if (backButton)
        Listen(backButton->clickEvent, [this] {
            if (animationScreen) animationScreen->Close();
        });
}

void ModeSetupMenuScreen::OnCancel() {
    // Back works only from the screen in view; a hidden one leaves Escape to the others. It
    // presses the back button, so the title hears it too.
    if (IsShown() && backButton) backButton->ON_CLICK();
}

void ModeSetupMenuScreen::onModeChosen(GameMode mode) {
    if (mode != targetMode) return;
    TurnOn();
    if (!matchSetup) return;
    matchSetup->mode = targetMode;
    matchSetup->hadPreviousGame = true;
}

void ModeSetupMenuScreen::TurnOn() {
    if (targetMode == GameMode::story) {
        const bool beaten = wizzardBoss && wizzardBoss->IsDefeated();
        if (switchPrevTr) switchPrevTr->SetActive(beaten);
        if (switchNextTr) switchNextTr->SetActive(beaten);
        if (yourehereTr) yourehereTr->SetActive(!beaten);
    }
    ShowContent();
}

}  // namespace cd
