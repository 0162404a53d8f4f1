#pragma once
// The buttons of the road through the game, each with its global click event.
#include "ui/click_button.h"

namespace cd {

// Back to the title from a set-up screen, or to "MainMenu" from a result screen.
class MainMenuButton : public ClickButton<MainMenuButton> {};
// The result screen's play again.
class ReplayButton : public ClickButton<ReplayButton> {};

// The pause: enter (stop the game), exit (resume), replay the match at once, quit to the menu.
class PauseEnterButton : public ClickButton<PauseEnterButton> {};
class PauseExitButton : public ClickButton<PauseExitButton> {};
class QuickReplayBtn : public ClickButton<QuickReplayBtn> {};
class PauseQuitToMainMenuButton : public ClickButton<PauseQuitToMainMenuButton> {};

// The settings and credits windows' open and close buttons.
class SettingsWindowOpenButton : public ClickButton<SettingsWindowOpenButton> {};
class SettingsWindowCloseButton : public ClickButton<SettingsWindowCloseButton> {
  public:
    void ON_CLOSE() { ON_CLICK(); }
};
class CreditsWindowOpenButton : public ClickButton<CreditsWindowOpenButton> {};
class CreditsWindowCloseButton : public ClickButton<CreditsWindowCloseButton> {};

}  // namespace cd
