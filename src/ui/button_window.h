#pragma once
// A window opened and closed by two buttons it is linked to (the settings, the credits): it
// starts hidden, shows its content on the open button, and hides it once the close animation
// has played. Escape and the pad's east button press its close button.
#include "platform/graphics/ui/ui_focusable.h"
#include "platform/links.h"
#include "ui/animated_window.h"

namespace cd {

template <class OpenButton, class CloseButton>
class ButtonWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    OpenButton* openButton = nullptr;  // on the screen the window opens over
    CloseButton* closeButton = nullptr;

    void OnCancel() override {
        if (IsShown() && closeButton) closeButton->ON_CLICK();
    }
    bool WantsCancel() const override { return IsShown(); }
    void DeclareLinks(eng::Links& links) const override {
        links.Need("openButton", openButton);
        links.Need("closeButton", closeButton);
    }

  protected:
    void OnCreate() override {
        AnimatedWindow::OnCreate();
        HideContent();
    }
    void OnEnable() override {
        AnimatedWindow::OnEnable();
        if (openButton) Listen(openButton->clickEvent, [this] { ShowContent(); });
        if (closeButton) Listen(closeButton->clickEvent, [this] { PlayClose(); });
    }
};

}  // namespace cd
