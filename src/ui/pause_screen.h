#pragma once
// The pause window: the pause button, Escape or the pad's start button stop the match and
// open it; resume, restart at once, or quit to the menu. Losing the window's focus pauses too.
// PauseHandler stops and restarts game time on the same buttons' events.
#include "platform/component.h"
#include "platform/graphics/ui/ui_focusable.h"

namespace cd {

class AnimatedUIScreen;
struct MatchSetup;

class PauseScreen : public eng::Component, public eng::ICancelHandler {
  public:
    eng::Entity* contentTr = nullptr;
    MatchSetup* matchSetup = nullptr;
    AnimatedUIScreen* animationScreen = nullptr;  // its own entity's when left null
    eng::Entity* pauseButtonTr = nullptr;         // hidden once the match is over
    eng::UIFocusable* firstFocus = nullptr;       // resume, focused as the window opens

    bool IsShown() const { return contentTr && contentTr->activeSelf(); }
    // Escape and the pad's east button: pause a running match, resume a paused one.
    void OnCancel() override;

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

  private:
    void onEnterButtonClick();
    void onExitButtonClick();
    void OnQuickReplayButtonClick();
    void OnPauseQuitToMainMenuButtonClick();
    void Toggle();
    void makeOn();
    void makeOff();

    bool matchOver_ = false;
};

}  // namespace cd
