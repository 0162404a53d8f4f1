#pragma once
// Leaving the game from the title, where the platform lets a game close itself (the desktop):
// the title's Quit button leaves at once; Escape on the title asks first, in this window.
// Keep playing has the focus, so a second Escape or a stray Enter never quits.
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"
#include "ui/click_button.h"

namespace cd {

// Whether the platform lets the game close itself; phones do not.
bool CanQuitGame();
void QuitGame();

// Quits when clicked.
class QuitButton : public ClickButton {
  protected:
    void OnEnable() override;
};

class QuitStayButton : public ClickButton {};

class QuitWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    QuitButton* quitButton = nullptr;
    QuitStayButton* stayButton = nullptr;
    void DeclareLinks(eng::Links& links) const override {
        AnimatedWindow::DeclareLinks(links);
        links.Need("quitButton", quitButton);
        links.Need("stayButton", stayButton);
    }

    void Ask();
    void OnCancel() override;
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
    void OnEnable() override;
};

}  // namespace cd
