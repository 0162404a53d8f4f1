#pragma once
// The buttons of the road through the game. Each screen listens to the ones it is linked to.
#include "ui/click_button.h"

namespace cd {

// Back to the title from a set-up screen, or to "MainMenu" from a result screen.
class MainMenuButton : public ClickButton {};
// The result screen's play again, and its watch again (the match just played, as a replay).
class ReplayButton : public ClickButton {};
class WatchAgainButton : public ClickButton {};

// The pause: enter (stop the game), exit (resume), replay the match at once, quit to the menu.
class PauseEnterButton : public ClickButton {};
class PauseExitButton : public ClickButton {};
class QuickReplayBtn : public ClickButton {};
class PauseQuitToMainMenuButton : public ClickButton {};

// The settings and credits windows' open and close buttons.
class SettingsWindowOpenButton : public ClickButton {};
class SettingsWindowCloseButton : public ClickButton {
  public:
    void ON_CLOSE() { ON_CLICK(); }
};
class CreditsWindowOpenButton : public ClickButton {};
class CreditsWindowCloseButton : public ClickButton {};

}  // namespace cd
