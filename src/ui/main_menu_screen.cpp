/*
 * Moves the title screen in and out of view as the mode and back buttons are clicked. At start it
 * either shows itself or, when the match setup records a previous game, hands over to a set-up
 * screen through forceModeChosenEvent and hides.
 */
#include "ui/main_menu_screen.h"

#include "core/match_setup.h"
#include "platform/graphics/ui/ui_focus.h"
#include "ui/animated_ui_screen.h"
#include "ui/menu_buttons.h"
#include "ui/mode_select_button.h"
#include "ui/quit_window.h"

namespace cd {

void MainMenuScreen::DeclareLinks(eng::Links& links) const {
    AnimatedWindow::DeclareLinks(links);
    links.Need("matchSetup", matchSetup);
    links.Need("modeButtons", modeButtons);
    links.Need("backButtons", backButtons);
    links.Need("firstFocus", firstFocus);
    links.Need("quitWindow", quitWindow);
}

void MainMenuScreen::OnEnable() {
    AnimatedWindow::OnEnable();
    for (ModeSelectButton* mode : modeButtons)
        if (mode)
            Listen(mode->modeChosenEvent, [this](GameMode) {
                if (animationScreen) animationScreen->Close();
            });
    for (MainMenuButton* back : backButtons)
        if (back) Listen(back->clickEvent, [this] { Show(); });
}

void MainMenuScreen::Show() {
    ShowContent();
    if (firstFocus) eng::UIFocus::Set(firstFocus);
}

void MainMenuScreen::OnCancel() {
    if (IsShown() && quitWindow) quitWindow->Ask();
}

void MainMenuScreen::OnStart() {
    // A set-up screen sets hadPreviousGame as its mode is chosen, so without a setup or a choice
    // the title shows.
    if (!matchSetup || !matchSetup->hadPreviousGame) {
        Show();
        return;
    }
    // Each set-up screen compares this mode with its own targetMode, and opens only on a match.
    forceModeChosenEvent.Raise(matchSetup->mode);
    HideContent();
}

}  // namespace cd
