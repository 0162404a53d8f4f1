#pragma once
// The pause window: the pause button, Escape or the pad's start button stop the match and
// open it; resume, restart at once, or quit to the menu. Losing the window's focus pauses too.
// PauseHandler stops and restarts game time on the same buttons' events, so the keys and the
// pad press the pause and resume buttons rather than open or close the window themselves.
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

class PauseEnterButton;
class PauseExitButton;
class PauseQuitToMainMenuButton;
class QuickReplayBtn;
struct MatchSetup;

class PauseScreen : public AnimatedWindow, public eng::ICancelHandler {
  public:
    MatchSetup* matchSetup = nullptr;
    eng::UIFocusable* firstFocus = nullptr;   // resume, focused as the window opens
    PauseEnterButton* enterButton = nullptr;  // the pause button, hidden once the match is over
    PauseExitButton* exitButton = nullptr;    // resume
    QuickReplayBtn* quickReplayButton = nullptr;
    PauseQuitToMainMenuButton* quitButton = nullptr;

    void DeclareLinks(eng::Links& links) const override;

    // Escape and the pad's east button: pause a running match, resume a paused one.
    void OnCancel() override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;
    // The match is played without the focus: the pad's south button jumps again.
    void HideContent() override;

  private:
    void onEnterButtonClick();
    void onExitButtonClick();
    void OnQuickReplayButtonClick();
    void OnPauseQuitToMainMenuButtonClick();
    void Toggle();
    void makeOn();

    bool matchOver_ = false;
};

}  // namespace cd
