#pragma once
// A window opened and closed by two buttons of its own (the settings, the credits): it starts
// hidden, shows its content on the open button, and hides it once the close animation has
// played. Escape and the pad's east button press its close button.
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/animated_window.h"

namespace cd {

template <class OpenButton, class CloseButton>
class ButtonWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    void OnCancel() override {
        if (IsShown()) CloseButton::clickEvent.Raise();
    }
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override {
        AnimatedWindow::OnCreate();
        HideContent();
    }
    void OnEnable() override {
        AnimatedWindow::OnEnable();
        Listen(OpenButton::clickEvent, [this] { ShowContent(); });
        Listen(CloseButton::clickEvent, [this] { PlayClose(); });
    }
};

}  // namespace cd
