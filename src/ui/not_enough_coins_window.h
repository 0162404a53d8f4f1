#pragma once
// The small window that tells the player the coins are short for a perk. A failed purchase
// opens it; its button, Escape or the pad's east button close it.
#include "platform/graphics/ui/ui_focusable.h"
#include "ui/animated_window.h"

namespace cd {

class NotEnoughtCoinsWindow : public AnimatedWindow, public eng::ICancelHandler {
  public:
    eng::UIFocusable* okButton = nullptr;  // focused as it opens
    void DeclareLinks(eng::Links& links) const override {
        AnimatedWindow::DeclareLinks(links);
        links.Need("okButton", okButton);
    }

    void Open() { TurnOn(); }
    void Close() { PlayClose(); }
    void TurnOn();
    void TurnOff() { HideContent(); }

    void OnCancel() override { Close(); }
    bool WantsCancel() const override { return IsShown(); }

  protected:
    void OnCreate() override;
};

}  // namespace cd
