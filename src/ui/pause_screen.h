#pragma once
// The pause window: the pause button, Escape or the pad's start button stop the match and
// open it; resume, restart at once, or quit to the menu. Losing the window's focus pauses too.
// PauseHandler stops and restarts game time on the same buttons' events.
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

struct MatchSetup;

class PauseScreen : public AnimatedWindow, public eng::ICancelHandler {
  public:
    MatchSetup* matchSetup = nullptr;
    eng::Entity* pauseButtonTr = nullptr;    // hidden once the match is over
    eng::UIFocusable* firstFocus = nullptr;  // resume, focused as the window opens
    void DeclareLinks(eng::Links& links) const override {
        AnimatedWindow::DeclareLinks(links);
        links.Need("matchSetup", matchSetup);
        links.Need("pauseButtonTr", pauseButtonTr);
        links.Need("firstFocus", firstFocus);
    }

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
